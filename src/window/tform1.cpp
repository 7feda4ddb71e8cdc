#include "tform1.h"

#include "colour_image.h"
#include "diagram_panel.h"
#include "layout_factor.h"
#include "layout_style.h"
#include "layout_zoom.h"
#include "lesson_printout.h"
#include "output_file.h"
#include "picture/colour.h"
#include "picture_of_drawing_area.h"
#include "picture_png.h"
#include "qt_text.h"
#include "scaled_layout.h"
#include "scroll_bar_accessible.h"
#include "simulation/spot.h"
#include "ui_tform1.h"
#include "window_bounds.h"
#include "window_texts.h"
#include "words/interface_texts.h"
#include "words/readout.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QToolTip>

#include <string_view>
#include <utility>

namespace umlenkmagnet {

namespace {

constexpr QRect kRestoredBounds(160, 149, 1097, 797);
// Room for the frame a window manager puts round the window, title bar included, so that
// restored bounds moved onto a small screen keep the title bar on it.
constexpr QMargins kWindowFrameAllowance(8, 32, 8, 8);
constexpr int kFormFontPixels = 11;
constexpr int kCaptionFontPixels = 13;

// The layout was drawn for a font narrower than the usual sans-serif; its semi-condensed
// form keeps every caption within the width the layout gives it.
QFont layoutFont(int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QString qString(const InterfaceText& text)
{
    return qtText(text.text);
}

// Puts a scroll bar at the start of its range with its steps; no handler is connected yet.
void setUpScrollBar(QScrollBar* bar, const SettingRange& range)
{
    bar->setRange(range.min, range.max);
    bar->setSingleStep(range.smallChange);
    bar->setPageStep(range.largeChange);
    bar->setValue(range.defaultValue);
}

// Where the legend can lie in the drawing area, whatever the width of its text: its
// lines, as far as the area reaches to the right.
ChangedRect legendReach(const TextBox& legend)
{
    return {legend.anchor.x, legend.anchor.y, kMapWidth,
            legend.anchor.y + static_cast<int>(legend.lines.size()) * legend.lineHeight};
}

// Puts a label over the drawing area where the model places its box.
void placeOverDrawingArea(QLabel* label, const TextBox& box)
{
    label->move(kDrawingAreaOffset + box.anchor.x, kDrawingAreaOffset + box.anchor.y);
}

// The keys of a scroll bar with the focus: left and up step towards the minimum,
// right and down towards the maximum, whichever way the bar lies.
QAbstractSlider::SliderAction scrollActionForKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
    default:
        return QAbstractSlider::SliderNoAction;
    }
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    // The model keeps its picture in the order in which Qt copies it to the screen as it is.
    , m_model(gradientMapColours(), uniformMapColours, PixelOrder::Argb)
    , m_saveFlow(this)
{
    // Screen readers hear the scroll bars' values as the labels beside them show them.
    ScrollBarAccessible::install();
    ui->setupUi(this);
    // The scroll bars' ranges and the target's rectangle are the simulation's own facts,
    // which the command line and the web page share.
    setUpScrollBar(ui->ScrollBar1, kFieldScaleRange);
    setUpScrollBar(ui->ScrollBar2, kDispersionRange);
    setUpScrollBar(ui->ScrollBar3, kTargetTopRange);
    const TargetRect target;
    ui->Shape1->setGeometry(target.left, target.top, target.width, target.height);
    ui->Shape1->setBrushColor(QColor(toQRgb(kTargetFill)));
    // The legend and the read-out stand where the model places them, as in every front end.
    placeOverDrawingArea(ui->Label6, m_model.legendBox(decimalSeparatorOf()));
    placeOverDrawingArea(ui->Label5, m_model.readoutBox(decimalSeparatorOf()));
    // The drawing area shows the model's layers over the map and the target that Image1,
    // Image2 and Shape1 show; where the layout shows at 1:1, the model's whole picture over them.
    ui->PaintBox1->showPictureOf(m_model.picture());
    applyFonts();
    for (QScrollBar* bar : {ui->ScrollBar1, ui->ScrollBar2, ui->ScrollBar3}) {
        bar->installEventFilter(this);
    }
    // Labels take the width of their text, as the read-out does after each change.
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}) {
        label->adjustSize();
    }
    m_layout = std::make_unique<ScaledLayout>(this);
    setGeometry(boundsWithin(kRestoredBounds, screen()->availableGeometry(), kWindowFrameAllowance));
    connectHandlers();
    setUpContextMenu();
    setUpZoom();
    setUpDiagram();
    setUpKeyboard();
    setUpValueTexts();
    setUpAccessibility();
}

TForm1::~TForm1()
{
    // The diagram's worker traces through the model's field map: it stops before the model,
    // a member, goes, where the widget's children would go only after it.
    delete m_diagram;
}

void TForm1::applyFonts()
{
    setFont(layoutFont(kFormFontPixels, QFont::Normal));
    const QFont caption = layoutFont(kCaptionFontPixels, QFont::Bold);
    ui->Panel1->setFont(caption);
    ui->Panel2->setFont(caption);
    ui->Button5->setFont(caption);
    // The read-out and the legend are set at the sizes the model gives them.
    ui->Label5->setFont(layoutFont(m_model.readoutBox(decimalSeparatorOf()).fontPixels, QFont::Normal));
    ui->Label6->setFont(layoutFont(m_model.legendBox(decimalSeparatorOf()).fontPixels, QFont::Normal));
}

void TForm1::connectHandlers()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ui->ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ui->ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    // A radio button's click counts when it becomes checked, by the user or by the program;
    // clicking the one already checked changes nothing.
    connect(ui->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            RadioButton1Click();
        }
    });
    connect(ui->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            RadioButton2Click();
        }
    });
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
}

void TForm1::applySettings(const TracerSettings& settings)
{
    // Every control that takes a new value reruns through its handler, so only when none
    // did are the tracks still missing.
    const TracerSettings before = settingsFromControls();
    ui->ScrollBar1->setValue(settings.fieldScalePosition);
    ui->ScrollBar2->setValue(settings.dispersionPosition);
    (settings.gradientOn ? ui->RadioButton1 : ui->RadioButton2)->setChecked(true);
    ui->ScrollBar3->setValue(settings.target.top);
    if (settingsFromControls() == before) {
        ui->Button1->click();
    }
}

void TForm1::start()
{
    ui->Button1->click();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // QScrollBar turns left and right round on horizontal bars; the keys are mapped here instead.
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (bar && bar->isEnabled() && event->type() == QEvent::KeyPress) {
        const QAbstractSlider::SliderAction action = scrollActionForKey(static_cast<QKeyEvent*>(event)->key());
        if (action != QAbstractSlider::SliderNoAction) {
            bar->triggerAction(action);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString TForm1::readout() const
{
    return ui->Label5->text();
}

DrawingAreaTexts TForm1::drawingAreaTexts() const
{
    // The read-out's text is Label5's, which follows the dispersion's scroll bar.
    TextBox readout = m_model.readoutBox(decimalSeparatorOf());
    readout.lines = {ui->Label5->text().toStdString()};
    return {m_model.legendBox(decimalSeparatorOf()), readout};
}

QImage TForm1::drawingAreaImage() const
{
    return pictureOfDrawingArea(m_model, drawingAreaTexts());
}

void TForm1::printTo(QPrinter& printer) const
{
    const QAbstractButton* gradient = ui->RadioButton1->isChecked() ? ui->RadioButton1 : ui->RadioButton2;
    const LessonPrintout printout{
        windowTitle(),
        drawingAreaTexts(),
        {settingText(ui->ScrollBar1), settingText(ui->ScrollBar2),
         QStringLiteral("%1: %2").arg(ui->Label3->text(), gradient->text()), settingText(ui->ScrollBar3)},
        spotReadout().split(QLatin1Char('\n')),
        diagramShown() ? &m_diagram->drawing() : nullptr,
    };
    printLesson(printer, m_model, printout);
}

void TForm1::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(qtText(kPrintTitle));
    if (dialog.exec() == QDialog::Accepted) {
        printTo(printer);
    }
}

double TForm1::zoom() const
{
    return m_zoom->zoom();
}

double TForm1::shownScale() const
{
    return m_zoom->factor();
}

TracerSettings TForm1::settingsFromControls() const
{
    // The target is placed in layout pixels, which are the map's, whatever the window's scale.
    const QRect target = m_layout->geometry(ui->Shape1);
    return TracerSettings{
        ui->ScrollBar1->value(),
        ui->ScrollBar2->value(),
        ui->RadioButton1->isChecked(),
        TargetRect{target.left(), target.top(), target.width(), target.height()},
    };
}

void TForm1::Button1Click()
{
    ++m_runCount;
    ui->PaintBox1->repaintChanges(m_model.run(settingsFromControls()));
    showMeasurements();
    followInDiagram();
}

// The diagram computes on its own thread; the tracks are shown before it starts. It shows
// the comparison held too, so it follows when that is held or cleared as well.
void TForm1::followInDiagram()
{
    if (diagramShown()) {
        m_diagram->follow(m_model.shownSettings().value_or(settingsFromControls()), m_model.comparisonSettings());
    }
}

// The diagram's entry comes last in the drawing area's menu, after the zoom; it shows and
// hides the diagram, and its tick says which.
void TForm1::setUpDiagram()
{
    m_diagramAction = new QAction(qString(kOpenDiagramText), this);
    m_diagramAction->setCheckable(true);
    m_diagramAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(m_diagramAction, &QAction::triggered, this, &TForm1::toggleDiagram);
    m_drawingAreaMenu->addSeparator();
    m_drawingAreaMenu->addAction(m_diagramAction);
    addAction(m_diagramAction);
}

void TForm1::toggleDiagram()
{
    // While the info panel covers the layout, the diagram stays as it is, as the drawing area's menu does.
    if (!ui->Panel3->isVisibleTo(this)) {
        diagramShown() ? closeDiagram() : openDiagram();
    }
    m_diagramAction->setChecked(diagramShown());
}

void TForm1::openDiagram()
{
    if (m_diagram == nullptr) {
        // The axes are named by their scroll bars' captions.
        m_diagram = new DiagramPanel(
            m_model.fieldMap(), {{Setting::Dispersion, ui->Label2->text()}, {Setting::FieldScale, ui->Label1->text()}},
            m_saveFlow, this);
        // The panel takes the colours of the settings panel, its caption those of the settings' captions.
        QPalette colours = ui->Panel1->palette();
        colours.setBrush(QPalette::WindowText, ui->Label1->palette().windowText());
        m_diagram->setPalette(colours);
        m_diagram->hide();
        m_zoom->setPanel(m_diagram, m_diagram->needs());
    }
    m_diagram->show();
    followInDiagram();
    m_diagramAction->setChecked(true);
}

void TForm1::openDiagram(Setting axis)
{
    openDiagram();
    m_diagram->setAxis(axis);
}

void TForm1::closeDiagram()
{
    if (m_diagram != nullptr) {
        m_diagram->hide();
    }
    m_diagramAction->setChecked(false);
}

bool TForm1::diagramShown() const
{
    return m_diagram != nullptr && m_diagram->isVisibleTo(this);
}

void TForm1::holdComparison()
{
    ui->PaintBox1->repaintChanges(m_model.holdShownTracks());
    showMeasurements();
    followInDiagram();
}

void TForm1::clearComparison()
{
    ui->PaintBox1->repaintChanges(m_model.clearComparison());
    showMeasurements();
    followInDiagram();
}

// The read-out "Am Target", the legend and the menu's states, after every run and change of the layer.
void TForm1::showMeasurements()
{
    const auto lines = [](const std::vector<std::string>& spotLines) {
        QStringList text;
        for (const std::string& line : spotLines) {
            text << QString::fromStdString(line).toHtmlEscaped();
        }
        return text.join(QStringLiteral("<br>"));
    };
    const SpotReadout spot = m_model.spotReadout();
    QString readout = QStringLiteral("%1<br>%2").arg(QString::fromStdString(spot.heading), lines(spot.lines));
    if (!spot.comparisonHeading.empty()) {
        const QString orange = QColor(toQRgb(kComparisonOrange)).name();
        readout += QStringLiteral("<br><br><span style=\"color:%1\">%2<br>%3</span>")
                       .arg(orange, QString::fromStdString(spot.comparisonHeading), lines(spot.comparisonLines));
    }
    ui->Label7->setText(readout);

    const TextBox legend = m_model.legendBox(decimalSeparatorOf());
    ui->Label6->setVisible(!legend.lines.empty());
    ui->Label6->setBox(legend);
    if (!legend.lines.empty()) {
        // The live tracks lie over the legend; it puts back those that cross it.
        ui->Label6->setTrackPixels(m_model.trackPixelsIn(legendReach(legend)));
    }

    const MenuStates menus = m_model.menuStates();
    m_saveTracksAction->setEnabled(menus.saveTracks);
    m_holdAction->setEnabled(menus.holdComparison);
    m_clearAction->setEnabled(menus.clearComparison);
}

QString TForm1::spotReadout() const
{
    QTextDocument document;
    document.setHtml(ui->Label7->text());
    return document.toPlainText();
}

void TForm1::ScrollBar1Change()
{
    ui->Button1->click();
}

void TForm1::ScrollBar2Change()
{
    ui->Button1->click();
    ui->Label5->setText(QString::fromStdString(m_model.readout(decimalSeparatorOf())));
    ui->Label5->adjustSize();
}

void TForm1::ScrollBar3Change()
{
    QRect target = m_layout->geometry(ui->Shape1);
    target.moveTop(ui->ScrollBar3->value());
    m_layout->setGeometry(ui->Shape1, target);
    ui->Button1->click();
}

void TForm1::RadioButton1Click()
{
    ui->Image1->show();
    ui->Image2->hide();
    ui->Button1->click();
}

void TForm1::RadioButton2Click()
{
    ui->Image2->show();
    ui->Image1->hide();
    ui->Button1->click();
}

void TForm1::Button4Click()
{
    ui->ScrollBar1->setValue(kExampleFieldScale);
    ui->ScrollBar2->setValue(kExampleDispersion);
    ui->Button1->click();
}

void TForm1::Button3Click()
{
    close();
}

void TForm1::Button2Click()
{
    ui->Panel3->show();
    shieldCoveredControls(true);
    ui->Button5->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button5Click()
{
    ui->Panel3->hide();
    // "Start" takes the click made by the program only once it is enabled again.
    shieldCoveredControls(false);
    ui->Button2->setFocus(Qt::OtherFocusReason);
    // The uncovered window paints its map, target and read-out before the tracks are drawn
    // again, and input that arrived meanwhile is handled first, as the rerun would otherwise
    // hold it back.
    QCoreApplication::processEvents();
    ui->Button1->click();
}

// The info panel hides the controls beneath it from the mouse; disabled, they also leave
// the tab order and take no keys.
void TForm1::shieldCoveredControls(bool shielded)
{
    ui->Panel1->setEnabled(!shielded);
    ui->Panel2->setEnabled(!shielded);
    // The diagram beside the info panel is out of reach as well, so that Escape and the
    // keys go to the info panel alone.
    if (m_diagram != nullptr) {
        m_diagram->setEnabled(!shielded);
    }
}

namespace {

// Where the keyboard opens a widget's menu.
QPoint centreOnScreen(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

} // namespace

void TForm1::setUpContextMenu()
{
    auto* copy = new QAction(qString(kCopyPictureText), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &TForm1::copyPicture);
    auto* savePicture = new QAction(qString(kSavePictureText), this);
    savePicture->setShortcut(QKeySequence::Save);
    connect(savePicture, &QAction::triggered, this, [this] { askAndSave(SavedOutput::Picture); });
    m_saveTracksAction = new QAction(qString(kSaveTracksText), this);
    connect(m_saveTracksAction, &QAction::triggered, this, [this] { askAndSave(SavedOutput::Tracks); });
    auto* print = new QAction(qtText(kPrintText), this);
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &TForm1::print);
    // There are no tracks to save before the first run; every run sets the menu's states anew.
    m_saveTracksAction->setEnabled(false);

    m_holdAction = new QAction(qString(kHoldComparisonText), this);
    connect(m_holdAction, &QAction::triggered, this, &TForm1::holdComparison);
    m_holdAction->setEnabled(false);
    m_clearAction = new QAction(qString(kClearComparisonText), this);
    connect(m_clearAction, &QAction::triggered, this, &TForm1::clearComparison);
    m_clearAction->setEnabled(false);

    m_drawingAreaMenu = std::make_unique<QMenu>();
    m_drawingAreaMenu->setObjectName(QStringLiteral("drawingAreaMenu"));
    m_drawingAreaMenu->addActions({copy, savePicture, m_saveTracksAction, print});
    m_drawingAreaMenu->addSeparator();
    m_drawingAreaMenu->addActions({m_holdAction, m_clearAction});
    // The shortcuts work while the menu is closed too.
    addActions({copy, savePicture, print});
    for (const QKeySequence& menuKey : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        new QShortcut(menuKey, this, [this] { showDrawingAreaMenu(centreOnScreen(ui->PaintBox1)); });
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    // Right clicks on the controls and on the info panel are not meant for the drawing area.
    const QWidget* underMouse = childAt(event->pos());
    const bool onDrawingArea = underMouse == ui->PaintBox1 || underMouse == ui->Label5;
    if (event->reason() == QContextMenuEvent::Mouse && !onDrawingArea) {
        event->ignore();
        return;
    }
    showDrawingAreaMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                    : centreOnScreen(ui->PaintBox1));
}

void TForm1::showDrawingAreaMenu(const QPoint& globalPosition)
{
    // While the info panel covers the drawing area, its menu is out of reach like the area itself.
    if (ui->Panel3->isVisibleTo(this)) {
        return;
    }
    m_drawingAreaMenu->popup(globalPosition);
}

void TForm1::copyPicture() const
{
    QGuiApplication::clipboard()->setImage(drawingAreaImage());
}

QByteArray TForm1::tracksTable(const CsvFormat& format) const
{
    return QByteArray::fromStdString(m_model.shownTracksCsv(format));
}

QString TForm1::saveOutput(SavedOutput kind, const QString& path, const CsvFormat& format) const
{
    const QByteArray contents = kind == SavedOutput::Picture ? pngBytes(drawingAreaImage()) : tracksTable(format);
    return writeAllOrNone({OutputFile{QString(), path, contents}});
}

void TForm1::askAndSave(SavedOutput kind)
{
    const TracerSettings* comparison = m_model.comparisonSettings() ? &*m_model.comparisonSettings() : nullptr;
    const QString proposed = QString::fromStdString(proposedFileName(kind, settingsFromControls(), comparison));
    const bool picture = kind == SavedOutput::Picture;
    m_saveFlow.save(picture ? SavedFileType::Picture : SavedFileType::Table,
                    picture ? qtText(kSavePictureTitle) : qString(kSaveTracksTitleText), proposed,
                    [this, kind](const QString& path, const CsvFormat& format) { return saveOutput(kind, path, format); });
}

void TForm1::setUpZoom()
{
    m_zoom = new LayoutZoom(this, *m_layout);
    // The circles of the radio buttons and the thumbs of the scroll bars grow and shrink with the layout.
    m_style = new LayoutStyle;
    m_style->setParent(this);
    for (QWidget* control : std::initializer_list<QWidget*>{ui->RadioButton1, ui->RadioButton2, ui->ScrollBar1,
                                                             ui->ScrollBar2, ui->ScrollBar3}) {
        control->setStyle(m_style);
    }
    connect(m_zoom, &LayoutZoom::factorChanged, this, [this](double factor) {
        m_style->setFactor(factor);
        ui->PaintBox1->setScale(m_layout->geometry(ui->PaintBox1).size(), factor);
        updateZoomActions();
    });
    m_largerAction = new QAction(qString(kLargerText), this);
    m_largerAction->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_largerAction, &QAction::triggered, this,
            [this] { zoomTo(visibleLargerZoom(shownFactors(), zoom())); });
    m_smallerAction = new QAction(qString(kSmallerText), this);
    m_smallerAction->setShortcut(QKeySequence::ZoomOut);
    connect(m_smallerAction, &QAction::triggered, this,
            [this] { zoomTo(visibleSmallerZoom(shownFactors(), zoom())); });
    m_originalSizeAction = new QAction(qString(kOriginalSizeText), this);
    m_originalSizeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(m_originalSizeAction, &QAction::triggered, this, [this] { zoomTo(kZoomSteps.front()); });
    const QList<QAction*> actions{m_largerAction, m_smallerAction, m_originalSizeAction};
    m_drawingAreaMenu->addSeparator();
    m_drawingAreaMenu->addActions(actions);
    addActions(actions);
    zoomTo(kZoomSteps.front());
}

ShownFactor TForm1::shownFactors() const
{
    return [this](double zoom) { return m_zoom->factorAt(zoom); };
}

void TForm1::zoomTo(double zoom)
{
    m_zoom->setZoom(zoom);
    updateZoomActions();
}

// Enlarging is offered while a larger step would show, shrinking above the smallest step;
// a new size of the window changes what shows.
void TForm1::updateZoomActions()
{
    m_largerAction->setEnabled(visibleLargerZoom(shownFactors(), zoom()) != zoom());
    m_smallerAction->setEnabled(zoom() > kZoomSteps.front());
    m_originalSizeAction->setEnabled(zoom() != kZoomSteps.front());
}

void TForm1::setUpKeyboard()
{
    // Return and Enter click a button with the focus, as Space does.
    for (QPushButton* button : {ui->Button1, ui->Button2, ui->Button3, ui->Button4, ui->Button5}) {
        button->setAutoDefault(true);
    }
    // Escape leaves the info panel as "Zurück" does; the shortcut acts only while the panel shows.
    new QShortcut(QKeySequence(Qt::Key_Escape), ui->Panel3, [this] { ui->Button5->click(); });
}

void TForm1::setUpValueTexts()
{
    for (QScrollBar* bar : {ui->ScrollBar1, ui->ScrollBar2, ui->ScrollBar3}) {
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { showValue(bar); });
        showValue(bar);
    }
}

// The scroll bar's value as the core writes it, in the user's number format.
QString TForm1::valueText(const QScrollBar* bar) const
{
    const Setting setting = bar == ui->ScrollBar1 ? Setting::FieldScale
        : bar == ui->ScrollBar2                   ? Setting::Dispersion
                                                  : Setting::TargetTop;
    return QString::fromStdString(scrollBarValueText(setting, bar->value(), decimalSeparatorOf()));
}

QString TForm1::settingText(const QScrollBar* bar) const
{
    if (bar == ui->ScrollBar1) {
        return qtText(kFieldScaleToolTip).arg(ui->Label1->text(), valueText(bar));
    }
    return QStringLiteral("%1: %2").arg((bar == ui->ScrollBar2 ? ui->Label2 : ui->Label4)->text(), valueText(bar));
}

QLabel* TForm1::valueLabel(const QScrollBar* bar) const
{
    return bar == ui->ScrollBar1 ? ui->Label8 : bar == ui->ScrollBar2 ? ui->Label9 : ui->Label10;
}

QString TForm1::shownValue(const QScrollBar* bar) const
{
    return valueLabel(bar)->text();
}

// The value beside the caption, the screen reader's value and the tooltip follow every
// change, a drag's included.
void TForm1::showValue(QScrollBar* bar)
{
    const QString value = valueText(bar);
    valueLabel(bar)->setText(value);
    ScrollBarAccessible::setValueText(bar, value);
    bar->setToolTip(settingText(bar));
    // A tooltip already shown, or one beside a dragged thumb, follows the value.
    if (bar->isSliderDown() || (QToolTip::isVisible() && bar->underMouse())) {
        QToolTip::showText(QCursor::pos(), bar->toolTip(), bar);
    }
}

void TForm1::setUpAccessibility()
{
    // The menu is a window of its own, not one of the form's children.
    const auto control = [this](const QString& name) -> QWidget* {
        if (name == objectName()) {
            return this;
        }
        if (name == m_drawingAreaMenu->objectName()) {
            return m_drawingAreaMenu.get();
        }
        return findChild<QWidget*>(name);
    };
    for (const AccessibleText& text : kAccessibleTexts) {
        QWidget* widget = control(qtText(text.control));
        if (widget == nullptr) {
            continue;
        }
        if (!text.name.empty()) {
            widget->setAccessibleName(qtText(text.name));
        }
        if (!text.description.empty()) {
            widget->setAccessibleDescription(qtText(text.description));
        }
    }
    // A scroll bar is named by its caption.
    for (const auto& [caption, bar] : {std::pair{ui->Label1, ui->ScrollBar1}, std::pair{ui->Label2, ui->ScrollBar2},
                                       std::pair{ui->Label4, ui->ScrollBar3}}) {
        caption->setBuddy(bar);
        bar->setAccessibleName(caption->text());
    }
}

} // namespace umlenkmagnet
