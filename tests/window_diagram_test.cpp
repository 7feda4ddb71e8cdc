// The diagram's panel: opened from the drawing area's menu, beside or below the tracks and
// the controls on the screens of a classroom (run on three offscreen screens, 1024 x 768,
// 1366 x 768 and 1920 x 1080), following the sliders without holding up the tracks,
// showing the last settings after a burst, and saving what --diagramm and
// --diagramm-daten write.

#include "diagram/diagram_curves.h"
#include "diagram_dialog.h"
#include "diagram_panel.h"
#include "diagram_picture.h"
#include "diagram_view.h"
#include "electrons_panel.h"
#include "electrons_view.h"
#include "form_control.h"
#include "layout_factor.h"
#include "physics_views.h"
#include "picture/colour.h"
#include "program_run.h"
#include "qt_text.h"
#include "settings_of.h"
#include "tform1.h"
#include "window_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace umlenkmagnet;

namespace {

// The layout's smallest text at 1:1, the form's own.
constexpr int kFormTextPixels = 11;

// Long enough for a curve along the field on a busy machine.
constexpr int kCurvesTimeout = 20000;

TracerSettings settingsOfForm(const TForm1& form)
{
    TracerSettings settings;
    settings.fieldScalePosition = control<QScrollBar>(form, "ScrollBar1")->value();
    settings.dispersionPosition = control<QScrollBar>(form, "ScrollBar2")->value();
    settings.gradientOn = control<QAbstractButton>(form, "RadioButton1")->isChecked();
    settings.target.top = control<QScrollBar>(form, "ScrollBar3")->value();
    return settings;
}

// The column of the ring that marks the settings of this colour; -1 where none does.
int markerColumn(const DiagramDrawing& drawing, ColourValue colour = kTrackBlue)
{
    for (const DiagramMark& mark : drawing.marks) {
        if (mark.colour == colour && mark.width == kMarkerWidth && mark.radius >= kMarkerRadius) {
            return mark.centre.x;
        }
    }
    return -1;
}

// Where a widget lies in the window.
QRect inWindow(const QWidget& window, const QWidget* widget)
{
    return {widget->mapTo(&window, QPoint()), widget->size()};
}

// The drawing area and every control of the layout that shows, the panels that hold them included.
QList<const QWidget*> layoutControls(const TForm1& form)
{
    QList<const QWidget*> controls{control(form, "PaintBox1")};
    for (const char* name : {"Panel1", "Panel2"}) {
        const QWidget* panel = control(form, name);
        controls << panel;
        for (const QWidget* child : panel->findChildren<QWidget*>()) {
            if (child->isVisible()) {
                controls << child;
            }
        }
    }
    return controls;
}

// What the view shows, pixel for pixel.
QImage shownBy(QWidget& view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The output of a tool of Debian's poppler-utils on the file, or nothing if it failed.
QString poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    const bool ran = process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    return ran ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// Every word of the PDF's text with its box, as pdftotext -bbox gives them, and whether each
// lies within its page.
struct PdfWords {
    QStringList words;
    bool allOnPage = true;
    bool withinMargins = true;  // every word at least 10 mm from the page's edges
};

constexpr double kLeastMarginPoints = 10 / 25.4 * 72;

PdfWords wordsOf(const QString& pdf)
{
    const QString boxes = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    PdfWords found;
    const QRegularExpressionMatch size = page.match(boxes);
    const QRectF onPage(0, 0, size.captured(1).toDouble(), size.captured(2).toDouble());
    for (const QRegularExpressionMatch& match : word.globalMatch(boxes)) {
        const QRectF box(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                         QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
        found.words << match.captured(5);
        found.allOnPage = found.allOnPage && onPage.contains(box);
        const double margin = kLeastMarginPoints;
        found.withinMargins = found.withinMargins && onPage.adjusted(margin, margin, -margin, -margin).contains(box);
    }
    return found;
}

// The part of the PDF's first page that holds anything printed, as a share of its width and
// height: the box around every pixel darker than white on a picture of the page at 20 dpi.
QRectF printedPart(const QString& pdf)
{
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("seite"));
    poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    const QImage page(base + QStringLiteral(".png"));
    if (page.isNull()) {
        return {};
    }
    QRect printed;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 0xF0) {
                printed |= QRect(x, y, 1, 1);
            }
        }
    }
    return {static_cast<double>(printed.left()) / page.width(), static_cast<double>(printed.top()) / page.height(),
            static_cast<double>(printed.width()) / page.width(), static_cast<double>(printed.height()) / page.height()};
}

// How many curves (lines through more than two points) are drawn in this colour.
long curvesOf(const DiagramDrawing& drawing, ColourValue colour)
{
    return std::count_if(drawing.lines.begin(), drawing.lines.end(), [&](const DiagramLine& line) {
        return line.colour == colour && line.points.size() > 2;
    });
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class WindowDiagramTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithCtrlDAndFollowsASlider();
    void opensAlongTheAxisAsked();
    void closesWhileTheDiagramComputes();
    void panelBesideTheLayout_data();
    void panelBesideTheLayout();
    void opensLargerWhereShownSmall_data();
    void opensLargerWhereShownSmall();
    void printsTheLessonOnOnePage_data();
    void printsTheLessonOnOnePage();
    void showsTheLastSettingsAfterABurst();
    void screenShowsTheLastMarkerAfterABurst();
    void showsTheHeldComparison();
    void savesWhatTheCommandLineWrites_data();
    void savesWhatTheCommandLineWrites();

private:
    // Fills the offscreen screen of this size with the form; finds no screen where there is none.
    void fillScreen(QSize screen, QScreen*& shownOn);

    // Waits until the diagram's curves are those of the form's settings along its axis.
    bool curvesFollowTheForm() const;

    std::unique_ptr<TForm1> m_form;
};

void WindowDiagramTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    control<QAbstractButton>(*m_form, "Button4")->click();  // "Beispiel"
}

void WindowDiagramTest::cleanup()
{
    m_form.reset();
}

void WindowDiagramTest::fillScreen(QSize screen, QScreen*& shownOn)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const QScreen* s) { return s->size() == screen; });
    QVERIFY(found != screens.end());
    // The offscreen platform has no window manager to maximise the window; its bounds are set as one would.
    m_form->setGeometry((*found)->availableGeometry());
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_COMPARE(m_form->screen(), *found);
    shownOn = *found;
}

bool WindowDiagramTest::curvesFollowTheForm() const
{
    const DiagramPanel* diagram = m_form->diagramPanel();
    const DiagramCurves expected = computeDiagram(m_form->fieldMap(), diagram->axis(), settingsOfForm(*m_form));
    return QTest::qWaitFor([&] { return diagram->curves().points == expected.points; }, kCurvesTimeout)
        && sameCurves(diagram->axis(), diagram->curves().settings, settingsOfForm(*m_form));
}

void WindowDiagramTest::opensWithCtrlDAndFollowsASlider()
{
    QVERIFY(m_form->diagramPanel() == nullptr);
    QTest::keyClick(m_form.get(), Qt::Key_D, Qt::ControlModifier);
    DiagramPanel* diagram = m_form->diagramPanel();
    QVERIFY(diagram != nullptr);
    QVERIFY(diagram->isVisible());
    // A panel of the window, not a window of its own.
    QVERIFY(!diagram->isWindow());
    QCOMPARE(diagram->window(), m_form.get());
    QCOMPARE(diagram->axis(), Setting::Dispersion);
    QVERIFY(curvesFollowTheForm());
    QCOMPARE(diagram->drawing().sentence,
             diagramSentence(diagram->curves(), settingsOfForm(*m_form), std::nullopt, "."));
    QCOMPARE(control<QWidget>(*diagram, "DiagramView")->accessibleDescription(),
             QString::fromStdString(diagram->drawing().sentence));

    // Along the axis only the marker moves, at once, with the same curves.
    const int before = markerColumn(diagram->drawing());
    const int runs = m_form->runCount();
    control<QScrollBar>(*m_form, "ScrollBar2")->setValue(120);
    QCOMPARE(m_form->runCount(), runs + 1);
    QVERIFY(markerColumn(diagram->drawing()) < before);
    QVERIFY(diagram->curves().complete());

    // Another field reshapes both curves.
    const std::vector<DiagramPoint> old = diagram->curves().points;
    control<QScrollBar>(*m_form, "ScrollBar1")->setValue(700);
    QVERIFY(curvesFollowTheForm());
    QVERIFY(diagram->curves().points != old);

    // The axis switched to the field: the curves run along it.
    control<QComboBox>(*diagram, "AxisBox")->setCurrentIndex(1);
    QCOMPARE(diagram->axis(), Setting::FieldScale);
    QVERIFY(curvesFollowTheForm());
    QCOMPARE(diagram->curves().points.size(), std::size_t{2001});
}

// As --achse asks for it at the start.
void WindowDiagramTest::opensAlongTheAxisAsked()
{
    m_form->openDiagram(Setting::FieldScale);
    const DiagramPanel* diagram = m_form->diagramPanel();
    QVERIFY(diagram->isVisible());
    QCOMPARE(diagram->axis(), Setting::FieldScale);
    QCOMPARE(control<QComboBox>(*diagram, "AxisBox")->currentData().toInt(), static_cast<int>(Setting::FieldScale));
    QVERIFY(curvesFollowTheForm());
    QCOMPARE(diagram->curves().axis, Setting::FieldScale);
}

// "Ende" while the curves along the field are still being computed: the worker stops before
// the field map it traces through goes, and the window closes.
void WindowDiagramTest::closesWhileTheDiagramComputes()
{
    m_form->openDiagram(Setting::FieldScale);
    QVERIFY(!m_form->diagramPanel()->curves().complete());
    control<QAbstractButton>(*m_form, "Button3")->click();
    QVERIFY(!m_form->isVisible());
    m_form.reset();
}

void WindowDiagramTest::panelBesideTheLayout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("enlarged");  // how often "Größer" is chosen with the diagram shown
    QTest::addColumn<double>("zoom");   // the zoom it reaches
    QTest::newRow("1024 x 768") << QSize(1024, 768) << 0 << 1.0;
    QTest::newRow("1024 x 768, Größer nicht angeboten") << QSize(1024, 768) << 1 << 1.0;
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 0 << 1.0;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 0 << 1.0;
    QTest::newRow("1920 x 1080, zweimal Größer") << QSize(1920, 1080) << 2 << 1.5;
}

// Filling each screen, as maximised, the window shows the drawing area, every control and the
// diagram side by side, none covering another, and a click on a control leaves the diagram
// in view; hidden again, it leaves the layout as it was.
void WindowDiagramTest::panelBesideTheLayout()
{
    QFETCH(QSize, screen);
    QFETCH(int, enlarged);
    QFETCH(double, zoom);
    QScreen* shownOn = nullptr;
    fillScreen(screen, shownOn);
    QVERIFY(shownOn != nullptr);
    const double alone = m_form->shownScale();

    QTest::keyClick(m_form.get(), Qt::Key_D, Qt::ControlModifier);
    const DiagramPanel* diagram = m_form->diagramPanel();
    QVERIFY(diagram != nullptr && diagram->isVisible());
    for (int step = 0; step < enlarged; ++step) {
        QTest::keyClick(m_form.get(), Qt::Key_Plus, Qt::ControlModifier);
    }
    QCOMPARE(m_form->zoom(), zoom);
    if (zoom > 1) {
        QCOMPARE(m_form->shownScale(), zoom);
    }
    const QRect panel = inWindow(*m_form, diagram);
    QVERIFY(shownOn->geometry().contains(m_form->geometry()));
    QVERIFY(m_form->rect().contains(panel));
    for (const QWidget* widget : layoutControls(*m_form)) {
        const QRect shown = inWindow(*m_form, widget);
        QVERIFY2(m_form->rect().contains(shown), qPrintable(widget->objectName()));
        QVERIFY2(!shown.intersects(panel), qPrintable(widget->objectName()));
    }
    for (const char* name : {"AxisBox", "SaveDiagramPicture", "SaveDiagramData", "DiagramView"}) {
        QVERIFY2(panel.contains(inWindow(*m_form, control(*diagram, name))), name);
    }
    QVERIFY(!control(*m_form, "WindowScrollBarH")->isVisible());
    QVERIFY(!control(*m_form, "WindowScrollBarV")->isVisible());
    // The layout shrinks no further than it must, and never so far that its text falls below
    // 10 pixels: the diagram gives way first. At its own size the diagram is shown at least
    // as large as the layout where the layout is larger than that, and enlarged, at least at
    // half its size.
    QVERIFY(m_form->shownScale() >= 0.6);
    for (const QWidget* widget : layoutControls(*m_form)) {
        if (qobject_cast<const QLabel*>(widget) != nullptr || qobject_cast<const QAbstractButton*>(widget) != nullptr) {
            QVERIFY2(widget->font().pixelSize() >= 10,
                     qPrintable(QStringLiteral("%1: %2 px").arg(widget->objectName()).arg(widget->font().pixelSize())));
        }
    }
    const QWidget* view = control(*diagram, "DiagramView");
    const double drawingScale = std::min(view->width() / double(kDiagramWidth), view->height() / double(kDiagramHeight));
    const bool layoutAtItsFloor = m_form->shownScale() <= readableFactor(kFormTextPixels) + 0.01;
    QVERIFY2(drawingScale >= (zoom > 1 ? 0.5 : layoutAtItsFloor ? 0.25 : m_form->shownScale() - 0.01),
             qPrintable(QString::number(drawingScale)));

    // A click on a control reruns and leaves the diagram where it is; the window stays the only one.
    auto* field = control<QScrollBar>(*m_form, "ScrollBar1");
    const int runs = m_form->runCount();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() * 3 / 4, field->height() / 2));
    QVERIFY(m_form->runCount() > runs);
    QVERIFY(diagram->isVisible());
    QCOMPARE(inWindow(*m_form, diagram), panel);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(window == m_form.get() || !window->isVisible(), qPrintable(window->objectName()));
    }

    // The info panel puts the diagram out of reach too; Escape still returns from it.
    control<QAbstractButton>(*m_form, "Button2")->click();
    QVERIFY(!diagram->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!control(*m_form, "Panel3")->isVisible());
    QVERIFY(diagram->isEnabled());

    QTest::keyClick(m_form.get(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!diagram->isVisible());
    if (zoom == 1.0) {
        QCOMPARE(m_form->shownScale(), alone);
    }
}

void WindowDiagramTest::opensLargerWhereShownSmall_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("way");  // how the picture is asked to open larger
    QTest::addColumn<bool>("offered");
    QTest::newRow("1024 x 768, Klick") << QSize(1024, 768) << QStringLiteral("click") << true;
    QTest::newRow("1024 x 768, Tippen") << QSize(1024, 768) << QStringLiteral("tap") << true;
    QTest::newRow("1024 x 768, Tab und Eingabetaste") << QSize(1024, 768) << QStringLiteral("enter") << true;
    QTest::newRow("1024 x 768, Tab und Leertaste") << QSize(1024, 768) << QStringLiteral("space") << true;
    QTest::newRow("1920 x 1080, Klick") << QSize(1920, 1080) << QStringLiteral("click") << false;
    QTest::newRow("1920 x 1080, Eingabetaste") << QSize(1920, 1080) << QStringLiteral("enter") << false;
}

// Where the panel shows the diagram too small to read, its picture says so and opens the
// diagram at its own size in a window beside the main one, which follows the scroll bars,
// leaves them in reach and closes with Escape or with the panel. Where the panel is large,
// the picture is only a picture.
void WindowDiagramTest::opensLargerWhereShownSmall()
{
    QFETCH(QSize, screen);
    QFETCH(QString, way);
    QFETCH(bool, offered);
    QScreen* shownOn = nullptr;
    fillScreen(screen, shownOn);
    QVERIFY(shownOn != nullptr);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::keyClick(m_form.get(), Qt::Key_D, Qt::ControlModifier);
    DiagramPanel* diagram = m_form->diagramPanel();
    QVERIFY(curvesFollowTheForm());
    auto* view = control<DiagramView>(*diagram, "DiagramView");
    const double scale = std::min(view->width() / double(kDiagramWidth), view->height() / double(kDiagramHeight));
    QVERIFY2(offered == (scale < 0.6), qPrintable(QString::number(scale)));
    QCOMPARE(view->offersEnlargement(), offered);
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(described->role(), QAccessible::Chart);
    QCOMPARE(described->text(QAccessible::Name), qtText(kDiagramViewName));
    const QString sentence = QString::fromStdString(diagram->drawing().sentence);
    QCOMPARE(described->text(QAccessible::Description),
             offered ? qtText(kEnlargeDiagramDescription).arg(sentence) : sentence);
    QCOMPARE(described->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), offered);
    if (offered) {
        // The hint takes the view's last line of text, beneath the drawing, which leaves it white.
        const QImage line = shownBy(*view).copy(
            QRect(0, view->height() - view->fontMetrics().height(), view->width(), view->fontMetrics().height()));
        int inked = 0;
        for (int y = 0; y < line.height(); ++y) {
            for (int x = 0; x < line.width(); ++x) {
                inked += qGray(line.pixel(x, y)) < 0x80 ? 1 : 0;
            }
        }
        QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
    }

    // The diagram never opens larger by itself, not at the panel's opening nor after a run.
    control<QScrollBar>(*m_form, "ScrollBar2")->setValue(200);
    QVERIFY(diagram->enlarged() == nullptr);

    if (way == QLatin1String("click")) {
        QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    } else if (way == QLatin1String("tap")) {
        // One finger for the whole run: Qt keeps a device registered until it goes.
        static QPointingDevice* const finger = QTest::createTouchDevice();
        const QPoint centre = view->rect().center();
        QTest::touchEvent(view, finger).press(0, centre, view);
        QTest::touchEvent(view, finger).release(0, centre, view);
    } else {
        // The picture is reached with Tab after the panel's last button.
        control<QWidget>(*diagram, "SaveDiagramData")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget() == view, offered);
        QTest::keyClick(view, way == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space);
    }
    DiagramDialog* enlarged = diagram->enlarged();
    if (!offered) {
        QVERIFY(enlarged == nullptr);
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(window == m_form.get() || !window->isVisible(), qPrintable(window->objectName()));
        }
        return;
    }
    QVERIFY(enlarged != nullptr);
    QVERIFY(enlarged->isVisible());
    QVERIFY(!enlarged->isModal());
    QCOMPARE(enlarged->windowTitle(), qtText(kDiagramPanelName));
    QCOMPARE(enlarged->view().size(), QSize(kDiagramWidth, kDiagramHeight));
    QVERIFY(!enlarged->view().offersEnlargement());
    QVERIFY2(shownOn->availableGeometry().contains(enlarged->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(enlarged->frameGeometry().width()).arg(enlarged->frameGeometry().height())));
    // At its own size the picture is the one --diagramm writes.
    QCOMPARE(shownBy(enlarged->view()), diagramPicture(diagram->drawing()).convertToFormat(QImage::Format_RGB32));

    // A click on the field's scroll bar reaches the main window and reruns; the window's
    // picture follows with the new curves.
    const QImage before = shownBy(enlarged->view());
    auto* field = control<QScrollBar>(*m_form, "ScrollBar1");
    const int runs = m_form->runCount();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() * 3 / 4, field->height() / 2));
    QVERIFY(m_form->runCount() > runs);
    QVERIFY(curvesFollowTheForm());
    const QImage after = shownBy(enlarged->view());
    QVERIFY(after != before);
    QCOMPARE(after, diagramPicture(diagram->drawing()).convertToFormat(QImage::Format_RGB32));
    QVERIFY(enlarged->isVisible());

    QTest::keyClick(enlarged, Qt::Key_Escape);
    QVERIFY(!enlarged->isVisible());
    QVERIFY(diagram->isVisible());

    // Opened again as a screen reader presses it, it closes with its panel.
    described->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(enlarged->isVisible());
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTest::keyClick(m_form.get(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!diagram->isVisible());
    QVERIFY(!enlarged->isVisible());
}

void WindowDiagramTest::printsTheLessonOnOnePage_data()
{
    QTest::addColumn<bool>("diagram");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<bool>("electrons");
    QTest::newRow("hochkant") << false << QPageLayout::Portrait << false;
    QTest::newRow("hochkant, mit Diagramm") << true << QPageLayout::Portrait << false;
    QTest::newRow("quer") << false << QPageLayout::Landscape << false;
    QTest::newRow("quer, mit Diagramm") << true << QPageLayout::Landscape << false;
    QTest::newRow("hochkant, mit Elektronen") << false << QPageLayout::Portrait << true;
    QTest::newRow("quer, mit Elektronen") << false << QPageLayout::Landscape << true;
}

// The lesson printed to a PDF: the worksheet's title, the line for name and date, every
// setting with its value, the legend, "Am Target", the notes and the shown diagram's texts
// are in it as text, and so is the electrons' table while its panel shows, every heading and
// figure of the panel's table and the lines under it, on one A4 page, none within 10 mm of
// its edges, and what is printed covers at least 70 % of the sheet.
void WindowDiagramTest::printsTheLessonOnOnePage()
{
    QFETCH(bool, diagram);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(bool, electrons);
    m_form->holdComparison();
    control<QAbstractButton>(*m_form, "RadioButton2")->click();  // "aus"
    QStringList expected;
    for (const char* bar : {"ScrollBar1", "ScrollBar2", "ScrollBar3"}) {
        expected << m_form->shownValue(control<QScrollBar>(*m_form, bar));
    }
    expected << control<QAbstractButton>(*m_form, "RadioButton2")->text();
    expected << m_form->spotReadout().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    expected << control<QLabel>(*m_form, "Label6")->text().split(QLatin1Char('\n'));
    expected << m_form->windowTitle() << QStringLiteral("Name:") << QStringLiteral("Datum:") << QStringLiteral("Notizen");
    for (const char* caption : {"Label1", "Label2", "Label3", "Label4"}) {
        expected << control<QLabel>(*m_form, caption)->text() + QLatin1Char(':');
    }
    expected << control<QLabel>(*m_form, "Label1")->text() + QStringLiteral(": ") + m_form->shownValue(control<QScrollBar>(*m_form, "ScrollBar1"));
    if (diagram) {
        m_form->openDiagram();
        QVERIFY(curvesFollowTheForm());
        for (const DiagramText& text : m_form->diagramPanel()->drawing().texts) {
            expected << QString::fromStdString(text.text);
        }
    }
    if (electrons) {
        m_form->physics().electrons().setShown(true);
        const ElectronsPanel& panel = *m_form->physics().electrons().panel();
        const QTableWidget& table = panel.table();
        // A cell's words may stand on lines of their own in its column, between its
        // neighbours' figures.
        QStringList words;
        for (int column = 0; column < table.columnCount(); ++column) {
            words << table.horizontalHeaderItem(column)->text().split(QLatin1Char(' '));
            for (int row = 0; row < table.rowCount(); ++row) {
                words << table.item(row, column)->text().split(QLatin1Char(' '));
            }
        }
        QVERIFY(words.size() >= static_cast<qsizetype>(table.columnCount()) * (table.rowCount() + 1));
        expected << words << panel.footer().text().split(QLatin1Char('\n'));
        expected << QStringLiteral("Elektronen");
    }
    QVERIFY(expected.size() > 10);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("unterricht.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    m_form->printTo(printer);

    QVERIFY2(poppler(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))),
             "not one page");
    const PdfWords words = wordsOf(pdf);
    QVERIFY(words.allOnPage);
    QVERIFY2(words.withinMargins, "a word within 10 mm of the edge");
    const QRectF printed = printedPart(pdf);
    QVERIFY2(printed.width() * printed.height() >= 0.7, qPrintable(QStringLiteral("%1 x %2 of the sheet").arg(printed.width()).arg(printed.height())));
    // Words, whatever spaces the PDF's text puts between them.
    const QString text = words.words.join(QLatin1Char(' '));
    for (const QString& line : expected) {
        const QString spaced = line.simplified();
        QVERIFY2(text.contains(spaced), qPrintable(spaced));
    }
}

void WindowDiagramTest::showsTheLastSettingsAfterABurst()
{
    m_form->openDiagram();
    QVERIFY(curvesFollowTheForm());
    for (int step = 0; step < 30; ++step) {
        control<QScrollBar>(*m_form, "ScrollBar1")->setValue(600 + 3 * step);
        control<QScrollBar>(*m_form, "ScrollBar3")->setValue(500 + step);
        if (step % 7 == 0) {
            QCoreApplication::processEvents();
        }
    }
    control<QAbstractButton>(*m_form, "RadioButton2")->click();
    QVERIFY(curvesFollowTheForm());
    QCOMPARE(m_form->diagramPanel()->curves().settings.target.top, 529);
    QCOMPARE(m_form->diagramPanel()->curves().settings.fieldScalePosition, 687);
}

// A drag along the diagram's axis moves only its marker, faster than the view repaints: once
// the drag stops, the screen shows the marker where the last run put it.
void WindowDiagramTest::screenShowsTheLastMarkerAfterABurst()
{
    m_form->openDiagram();
    QVERIFY(curvesFollowTheForm());
    QWidget* view = control<QWidget>(*m_form->diagramPanel(), "DiagramView");
    const auto screenShowsTheDrawing = [&] {
        const QImage screen = m_form->screen()->grabWindow(m_form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QRect place(view->mapTo(m_form.get(), QPoint(0, 0)), view->size());
        return screen.copy(place) == view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QVERIFY(QTest::qWaitFor(screenShowsTheDrawing));
    const int before = markerColumn(m_form->diagramPanel()->drawing());
    for (int dispersion = 200; dispersion <= 260; dispersion += 20) {
        control<QScrollBar>(*m_form, "ScrollBar2")->setValue(dispersion);
    }
    QVERIFY(markerColumn(m_form->diagramPanel()->drawing()) != before);
    QVERIFY(QTest::qWaitFor(screenShowsTheDrawing));
}

// The lesson: "Beispiel" held, the gradient switched off. The diagram shows the held
// curve and its ring in orange from the model's comparison, follows when the comparison is
// cleared, and says which setting is held.
void WindowDiagramTest::showsTheHeldComparison()
{
    m_form->holdComparison();
    control<QAbstractButton>(*m_form, "RadioButton2")->click();
    m_form->openDiagram();
    DiagramPanel* diagram = m_form->diagramPanel();
    QVERIFY(curvesFollowTheForm());
    QVERIFY(m_form->model().comparisonSettings().has_value());
    QCOMPARE(curvesOf(diagram->drawing(), kComparisonOrange), 1);
    QCOMPARE(curvesOf(diagram->drawing(), kTrackBlue), 1);
    QCOMPARE(markerColumn(diagram->drawing(), kComparisonOrange), markerColumn(diagram->drawing()));
    QCOMPARE(diagram->drawing().sentence, diagramSentence(diagram->curves(), settingsOfForm(*m_form),
                                                          m_form->model().comparisonSettings(), "."));
    QVERIFY(diagram->drawing().sentence.ends_with("Vergleich: Fleckbreite bei Geschwindigkeitsdispersion 8.0 % mit "
                                                  "Gradient 6 Pixel."));

    // Along the axis, the held ring stays where it was held.
    const int held = markerColumn(diagram->drawing(), kComparisonOrange);
    control<QScrollBar>(*m_form, "ScrollBar2")->setValue(120);
    QCOMPARE(markerColumn(diagram->drawing(), kComparisonOrange), held);
    QVERIFY(markerColumn(diagram->drawing()) < held);

    m_form->clearComparison();
    QCOMPARE(curvesOf(diagram->drawing(), kComparisonOrange), 0);
    QCOMPARE(curvesOf(diagram->drawing(), kOtherCurveGrey), 1);
    QCOMPARE(markerColumn(diagram->drawing(), kComparisonOrange), -1);
}

void WindowDiagramTest::savesWhatTheCommandLineWrites_data()
{
    QTest::addColumn<QStringList>("comparison");
    QTest::newRow("ohne Vergleich") << QStringList{};
    QTest::newRow("Vergleich mit Gradient") << QStringList{QStringLiteral("--vergleich"), QStringLiteral("gradient:ein")};
}

void WindowDiagramTest::savesWhatTheCommandLineWrites()
{
    QFETCH(QStringList, comparison);
    if (!comparison.isEmpty()) {
        m_form->applySettings(settingsOf(640, 200, true, 620));
        m_form->holdComparison();
    }
    m_form->applySettings(settingsOf(640, 200, false, 620));
    m_form->openDiagram();
    DiagramPanel* diagram = m_form->diagramPanel();
    diagram->setAxis(Setting::FieldScale);
    QVERIFY(curvesFollowTheForm());
    QCOMPARE(curvesOf(diagram->drawing(), kComparisonOrange), comparison.isEmpty() ? 0 : 1);

    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("fenster.png"));
    const QString table = folder.filePath(QStringLiteral("fenster.csv"));
    const QString spreadsheet = folder.filePath(QStringLiteral("tabelle.csv"));
    QCOMPARE(diagram->saveOutput(SavedDiagram::Picture, picture), QString());
    QCOMPARE(diagram->saveOutput(SavedDiagram::Data, table), QString());
    QCOMPARE(diagram->saveOutput(SavedDiagram::Data, spreadsheet, spreadsheetCsv(",")), QString());

    const QString commandPicture = folder.filePath(QStringLiteral("befehl.png"));
    const QString commandTable = folder.filePath(QStringLiteral("befehl.csv"));
    const Outcome outcome = runProgram(argumentsOf(settingsOf(640, 200, false, 620))
                                       << comparison << QStringLiteral("--achse") << QStringLiteral("magnetfeld")
                                       << QStringLiteral("--diagramm") << commandPicture
                                       << QStringLiteral("--diagramm-daten") << commandTable);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(contentsOf(picture), contentsOf(commandPicture));
    QCOMPARE(contentsOf(table), contentsOf(commandTable));
    const QByteArray semicolons = contentsOf(spreadsheet);
    QVERIFY(semicolons.startsWith("magnetfeld;wert;treffer_gradient_ein;"));
    QVERIFY2(semicolons.contains("\n640;0,640;"), semicolons.left(200).constData());
}

QTEST_MAIN(WindowDiagramTest)
#include "window_diagram_test.moc"
