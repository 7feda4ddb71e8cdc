// The physics on top of the tracks in the window: the electrons' panel against the core's
// table, the probe against the core's probe, the motion's dots against the core's motion,
// the electrons' file, "Die Physik dahinter", and nothing of them over a control.
#include "dialog_answer.h"
#include "diagram_panel.h"
#include "electron_scales.h"
#include "electrons_panel.h"
#include "electrons_view.h"
#include "field_probe_view.h"
#include "form_control.h"
#include "motion_bar.h"
#include "motion_layer.h"
#include "motion_view.h"
#include "physics_help.h"
#include "physics_views.h"
#include "qt_text.h"
#include "settings_of.h"
#include "simulation/electron_motion.h"
#include "words/motion_text.h"
#include "simulation/field_colour_bar.h"
#include "simulation/field_probe.h"
#include "tform1.h"
#include "words/electron_table_text.h"
#include "words/field_probe_text.h"
#include "words/physics_text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

using namespace umlenkmagnet;

Q_DECLARE_METATYPE(TracerSettings)
Q_DECLARE_METATYPE(Pixel)

namespace {

QStringList qtLines(const std::vector<std::string>& lines)
{
    QStringList shown;
    for (const std::string& line : lines) {
        shown << qtText(line);
    }
    return shown;
}

// The rectangle of a widget in the form's coordinates.
QRect onForm(const QWidget& form, const QWidget& widget)
{
    return {widget.mapTo(&form, QPoint()), widget.size()};
}

} // namespace

class WindowPhysicsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void electronsPanelShowsTheCoresTable_data();
    void electronsPanelShowsTheCoresTable();
    void electronsPanelTakesTheDiagramsPlace();
    void screenReaderReadsATable();
    void electronsAreSavedInBothKindsOfCsv_data();
    void electronsAreSavedInBothKindsOfCsv();
    void probeShowsTheCoresLines_data();
    void probeShowsTheCoresLines();
    void probeFollowsThePointerAndTheArrowKeys();
    void probeLinesNeverCoverThePoint_data();
    void probeLinesNeverCoverThePoint();
    void motionDotsAreTheCoresDots();
    void motionPlaysAndARunStopsIt();
    void motionLeavesThePictureAsItIs();
    void physicsDialogShowsTheCoresSections();
    void nothingCoversAControl();

private:
    QTemporaryDir m_home;
    std::unique_ptr<TForm1> m_form;
};

void WindowPhysicsTest::initTestCase()
{
    // The save dialogs open in the home folder; this one is the test's own.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void WindowPhysicsTest::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    control<QAbstractButton>(*m_form, "Button4")->click();  // "Beispiel"
}

void WindowPhysicsTest::cleanup()
{
    m_form.reset();
    QLocale::setDefault(QLocale::c());
}

void WindowPhysicsTest::electronsPanelShowsTheCoresTable_data()
{
    QTest::addColumn<TracerSettings>("settings");
    QTest::newRow("Beispiel") << exampleSettings();
    QTest::newRow("ohne Gradient") << settingsOf(630, 239, false, 650);
    // At a weak field the fastest electron leaves the picture.
    QTest::newRow("verlässt das Bild") << settingsOf(400, 300, true, 650);
}

// The panel shows the core's headings and cells, and follows every run.
void WindowPhysicsTest::electronsPanelShowsTheCoresTable()
{
    QFETCH(TracerSettings, settings);
    m_form->physics().electrons().setShown(true);
    m_form->applySettings(settings);
    QVERIFY(m_form->physics().electrons().shown());
    QVERIFY(m_form->physics().electrons().showAction()->isChecked());
    const ElectronTable expected = m_form->model().shownElectronTable().value();
    const QTableWidget& table = m_form->physics().electrons().panel()->table();
    const ElectronCells headings = electronColumnHeadings();
    QCOMPARE(table.columnCount(), static_cast<int>(headings.size()));
    QCOMPARE(table.rowCount(), kParticleCount);
    for (int column = 0; column < table.columnCount(); ++column) {
        QCOMPARE(table.horizontalHeaderItem(column)->text(), qtText(headings.at(column)));
    }
    bool leaves = false;
    for (int row = 0; row < kParticleCount; ++row) {
        const ElectronCells cells = electronCells(expected.rows.at(row), ",");
        for (int column = 0; column < table.columnCount(); ++column) {
            QCOMPARE(table.item(row, column)->text(), qtText(cells.at(column)));
        }
        leaves = leaves || !expected.rows.at(row).endColumn;
    }
    QCOMPARE(leaves, QByteArray(QTest::currentDataTag()) == "verlässt das Bild");
    QCOMPARE(m_form->physics().electrons().panel()->footer().text(),
             qtLines(electronTableFooter(expected, ",")).join(QLatin1Char('\n')));
    // The grey bar shows the core's field of the map shown: from its lightest to its darkest
    // grey with the gradient, the one field without.
    const FieldColourBar bar = fieldColourBar(m_form->model().fieldMap(), settings);
    QStringList fields{qtText(teslaText(bar.lightestTesla, ","))};
    if (settings.gradientOn) {
        fields << qtText(teslaText(bar.darkestTesla, ","));
    }
    QCOMPARE(m_form->physics().electrons().panel()->scales().fieldLabels(), fields);
    // The centimetre is 20 map pixels, drawn at the drawing area's size.
    QCOMPARE(m_form->physics().electrons().panel()->scales().centimetrePixels(),
             qRound(20.0 * control<QWidget>(*m_form, "PaintBox1")->width() / kMapWidth));
}

// The electrons' panel and the diagram's take turns beside the layout, each entry's tick
// following its panel.
void WindowPhysicsTest::electronsPanelTakesTheDiagramsPlace()
{
    // On a wide screen both panels stand beside the layout, whose text stays readable.
    m_form->resize(1600, 900);
    QTest::qWait(50);
    m_form->openDiagram();
    QVERIFY(m_form->diagramShown());
    const QRect diagramPlace = m_form->diagramPanel()->geometry();
    m_form->physics().electrons().setShown(true);
    QVERIFY(!m_form->diagramShown());
    QVERIFY(m_form->physics().electrons().shown());
    QVERIFY(m_form->physics().electrons().panel()->geometry().intersects(diagramPlace));
    m_form->openDiagram();
    QVERIFY(!m_form->physics().electrons().shown());
    QVERIFY(!m_form->physics().electrons().showAction()->isChecked());
    m_form->physics().electrons().toggle();
    QVERIFY(m_form->physics().electrons().shown());
    m_form->physics().electrons().toggle();
    QVERIFY(!m_form->physics().electrons().shown());
    QVERIFY(!m_form->diagramShown());
}

void WindowPhysicsTest::screenReaderReadsATable()
{
    m_form->physics().electrons().setShown(true);
    QTableWidget& table = m_form->physics().electrons().panel()->table();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&table);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = accessible->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), kParticleCount);
    QCOMPARE(cells->columnCount(), static_cast<int>(kElectronColumnCount));
    QAccessibleInterface* cell = cells->cellAt(0, 3);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), table.item(0, 3)->text());
    // The columns' headers are the table's own, as a screen reader names each column.
    QStringList headers;
    for (int child = 0; child < accessible->childCount(); ++child) {
        QAccessibleInterface* part = accessible->child(child);
        if (part != nullptr && part->role() == QAccessible::ColumnHeader) {
            headers << part->text(QAccessible::Name);
        }
    }
    const ElectronCells headings = electronColumnHeadings();
    QCOMPARE(headers, qtLines({headings.begin(), headings.end()}));
}

void WindowPhysicsTest::electronsAreSavedInBothKindsOfCsv_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QByteArray>("beginning");
    QTest::newRow("Tabellenkalkulation") << 0 << QByteArray("teilchen;geschwindigkeit;impuls_mev;");
    QTest::newRow("Komma") << 1 << QByteArray("teilchen,geschwindigkeit,impuls_mev,");
}

// "Elektronen speichern …" asks as "Bahnen speichern …" does, with a name after the
// settings, and writes the core's CSV of the kind chosen.
void WindowPhysicsTest::electronsAreSavedInBothKindsOfCsv()
{
    QFETCH(int, chosen);
    QFETCH(QByteArray, beginning);
    QTemporaryDir folder;
    QString proposed;
    QString title;
    const auto fileDialog = whenShown<QFileDialog>([&](QFileDialog* dialog) {
        proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        title = dialog->windowTitle();
        dialog->selectNameFilter(dialog->nameFilters().value(chosen));
        type(dialog, folder.filePath(QStringLiteral("elektronen.csv")));
        accept(dialog);
    });
    QVERIFY(m_form->physics().electrons().saveAction()->isEnabled());
    m_form->physics().electrons().saveAction()->trigger();

    QCOMPARE(proposed, QStringLiteral("elektronen_magnetfeld630_dispersion239_gradient-ein_target650.csv"));
    QCOMPARE(title, QStringLiteral("Elektronen speichern"));
    const QByteArray saved = contentsOf(folder.filePath(QStringLiteral("elektronen.csv")));
    QVERIFY2(saved.startsWith(beginning), saved.left(80).constData());
    const CsvFormat format = chosen == 0 ? spreadsheetCsv(",") : kCommaCsv;
    QCOMPARE(saved, QByteArray::fromStdString(m_form->model().shownElectronsCsv(format)));
}

void WindowPhysicsTest::probeShowsTheCoresLines_data()
{
    QTest::addColumn<Pixel>("pixel");
    QTest::addColumn<bool>("gradientOn");
    for (const bool gradientOn : {true, false}) {
        const char* gradient = gradientOn ? "ein" : "aus";
        QTest::addRow("Mitte, %s", gradient) << Pixel{507, 212} << gradientOn;
        QTest::addRow("helle Seite, %s", gradient) << Pixel{354, 270} << gradientOn;
        QTest::addRow("dunkle Seite, %s", gradient) << Pixel{604, 100} << gradientOn;
        QTest::addRow("Pfeil, %s", gradient) << Pixel{20, 360} << gradientOn;
        QTest::addRow("weiß, %s", gradient) << Pixel{100, 100} << gradientOn;
    }
}

void WindowPhysicsTest::probeShowsTheCoresLines()
{
    QFETCH(Pixel, pixel);
    QFETCH(bool, gradientOn);
    control<QAbstractButton>(*m_form, gradientOn ? "RadioButton1" : "RadioButton2")->click();
    FieldProbeView& probe = m_form->physics().probe();
    probe.setOn(true);
    probe.probeAt(pixel);
    const FieldProbe expected = probeField(m_form->fieldMap(), pixel, *m_form->model().shownSettings());
    QCOMPARE(probe.lines(), qtLines(fieldProbeLines(expected, ",")));
    if (!expected.hasField()) {
        QCOMPARE(probe.lines(), QStringList{QStringLiteral("kein Feld")});
    }
    // A change of the field scale changes what the probe says at once.
    m_form->findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))->setValue(700);
    const FieldProbe stronger = probeField(m_form->fieldMap(), pixel, *m_form->model().shownSettings());
    QCOMPARE(probe.lines(), qtLines(fieldProbeLines(stronger, ",")));
}

void WindowPhysicsTest::probeFollowsThePointerAndTheArrowKeys()
{
    FieldProbeView& probe = m_form->physics().probe();
    QVERIFY(!probe.isOn());
    probe.toggle();
    QVERIFY(probe.isOn());
    QVERIFY(probe.action()->isChecked());
    auto* drawingArea = control<QWidget>(*m_form, "PaintBox1");
    QTest::mouseMove(drawingArea, probe.pointOf(Pixel{400, 212}));
    QTRY_COMPARE(probe.pixel(), (Pixel{400, 212}));
    auto* cross = control<QWidget>(*m_form, "ProbeCross");
    QVERIFY(cross->hasFocus());
    QTest::keyClick(cross, Qt::Key_Right);
    QTest::keyClick(cross, Qt::Key_Down);
    QTest::keyClick(cross, Qt::Key_Down);
    QCOMPARE(probe.pixel(), (Pixel{401, 214}));
    QTest::keyClick(cross, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(probe.pixel(), (Pixel{391, 214}));
    QCOMPARE(cross->geometry().center(), probe.pointOf(probe.pixel()));
    // The screen reader hears the lines with the cross.
    QCOMPARE(cross->accessibleDescription(), probe.lines().join(QStringLiteral("; ")));
    // Off, the pointer moves nothing.
    probe.toggle();
    QVERIFY(!cross->isVisible());
    QTest::mouseMove(drawingArea, probe.pointOf(Pixel{100, 100}));
    QCOMPARE(probe.pixel(), (Pixel{391, 214}));
}

void WindowPhysicsTest::probeLinesNeverCoverThePoint_data()
{
    QTest::addColumn<Pixel>("pixel");
    QTest::newRow("oben links") << Pixel{0, 0};
    QTest::newRow("oben rechts") << Pixel{719, 0};
    QTest::newRow("unten links") << Pixel{0, 679};
    QTest::newRow("unten rechts") << Pixel{719, 679};
    QTest::newRow("Mitte") << Pixel{507, 212};
    QTest::newRow("jenseits") << Pixel{900, -40};
}

// The lines stand beside the point, inside the drawing area, and leave the cross free.
void WindowPhysicsTest::probeLinesNeverCoverThePoint()
{
    QFETCH(Pixel, pixel);
    FieldProbeView& probe = m_form->physics().probe();
    probe.setOn(true);
    probe.probeAt(pixel);
    const QRect area = control<QWidget>(*m_form, "PaintBox1")->rect();
    QVERIFY(area.contains(probe.pointOf(probe.pixel())));
    QVERIFY(!probe.linesRect().intersects(probe.crossRect()));
    QVERIFY2(area.contains(probe.linesRect()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                              .arg(probe.linesRect().x())
                                                              .arg(probe.linesRect().y())
                                                              .arg(probe.linesRect().width())
                                                              .arg(probe.linesRect().height())));
}

// The dots stand where the core's motion puts them, and a step moves by its time.
void WindowPhysicsTest::motionDotsAreTheCoresDots()
{
    MotionView& motion = m_form->physics().motion();
    motion.setShown(true);
    QVERIFY(motion.bar().isVisible());
    QVERIFY(!motion.playing());
    QCOMPARE(motion.time(), 0.0);
    const ElectronMotion expected(m_form->lastTracks(), *m_form->model().shownSettings());
    const auto sameDots = [](const MotionDots& shown, const MotionDots& wanted) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].pixel != wanted[i].pixel || shown[i].arrived != wanted[i].arrived) {
                return false;
            }
        }
        return true;
    };
    QVERIFY(sameDots(motion.layer().dots().value(), expected.dotsAt(0.0)));
    for (int step = 1; step <= 50; ++step) {
        motion.bar().stepForward().click();
        QCOMPARE(motion.time(), std::min(step * kMotionStepNanoseconds, expected.duration()));
        QVERIFY(sameDots(motion.layer().dots().value(), expected.dotsAt(motion.time())));
    }
    QCOMPARE(motion.bar().time().text(), QStringLiteral("1,00 ns"));
    motion.bar().stepBack().click();
    QVERIFY(qAbs(motion.time() - 0.98) < 1e-9);
    // At the end the dots stay at the tracks' ends, a step cannot pass it.
    for (int step = 0; step < 200; ++step) {
        motion.stepForward();
    }
    QCOMPARE(motion.time(), expected.duration());
    for (const MotionDot& dot : motion.layer().dots().value()) {
        QVERIFY(dot.arrived);
    }
    motion.setShown(false);
    QVERIFY(!motion.layer().isVisible());
}

// "Abspielen" moves the dots at the speed chosen; a change of a setting stops the motion
// and sets it back to the start of the new tracks.
void WindowPhysicsTest::motionPlaysAndARunStopsIt()
{
    MotionView& motion = m_form->physics().motion();
    motion.setShown(true);
    QCOMPARE(motion.speedFactor(), 1.0);
    motion.bar().speed().setCurrentIndex(0);
    QCOMPARE(motion.speedFactor(), kMotionSpeeds[0].factor);
    motion.bar().play().click();
    QVERIFY(motion.playing());
    QTRY_VERIFY(motion.time() > 0.0);
    motion.bar().pause().click();
    QVERIFY(!motion.playing());
    const double paused = motion.time();
    QTest::qWait(50);
    QCOMPARE(motion.time(), paused);
    motion.play();
    QVERIFY(motion.playing());
    const int runs = m_form->runCount();
    m_form->findChild<QScrollBar*>(QStringLiteral("ScrollBar2"))->setValue(150);
    QCOMPARE(m_form->runCount(), runs + 1);
    QVERIFY(!motion.playing());
    QCOMPARE(motion.time(), 0.0);
    const ElectronMotion expected(m_form->lastTracks(), *m_form->model().shownSettings());
    QCOMPARE(motion.motion()->duration(), expected.duration());
    // Played to its end it stops there by itself.
    motion.bar().speed().setCurrentIndex(2);
    for (int step = 0; step < 200; ++step) {
        motion.stepForward();
    }
    QCOMPARE(motion.time(), expected.duration());
    motion.play();
    QVERIFY(motion.time() == 0.0);
    motion.pause();
}

// The dots are the window's own layer: the picture saved and copied stays the model's.
void WindowPhysicsTest::motionLeavesThePictureAsItIs()
{
    const QImage before = m_form->drawingAreaImage();
    m_form->physics().motion().setShown(true);
    for (int step = 0; step < 30; ++step) {
        m_form->physics().motion().stepForward();
    }
    QVERIFY(m_form->physics().motion().layer().isVisible());
    QCOMPARE(m_form->drawingAreaImage(), before);
    // On the screen the dots show over the tracks.
    const QImage screen = control<QWidget>(*m_form, "PaintBox1")->grab().toImage();
    const MotionDot dot = m_form->physics().motion().layer().dots()->at(0);
    const double scale = static_cast<double>(screen.width()) / kMapWidth;
    const QColor shown = screen.pixelColor(static_cast<int>((dot.pixel.x + 0.5 - MotionLayer::kDotRadius / 2) * scale),
                                           static_cast<int>((dot.pixel.y + 0.5) * scale));
    QCOMPARE(shown, QColor(0x8B, 0x00, 0x8B));
}

void WindowPhysicsTest::physicsDialogShowsTheCoresSections()
{
    m_form->physics().help().action()->trigger();
    QDialog* dialog = m_form->physics().help().dialog();
    QVERIFY(dialog != nullptr && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Die Physik dahinter"));
    QStringList expected;
    for (const TextSection& section : physicsSections(m_form->fieldMap(), ",")) {
        expected << qtText(section.heading);
        for (const std::string& paragraph : section.paragraphs) {
            expected << qtText(paragraph);
        }
    }
    QTextBrowser* text = m_form->physics().help().text();
    QCOMPARE(text->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    QVERIFY(text->font().pixelSize() >= 14);
    // The text reflows to the dialog's width: no line runs beyond it.
    dialog->resize(360, 500);
    QTRY_COMPARE(text->horizontalScrollBar()->maximum(), 0);
    dialog->close();
}

// Neither the motion's bar, nor the electrons' panel, nor the probe's lines lie over the
// window's controls, at the layout's own size and smaller.
void WindowPhysicsTest::nothingCoversAControl()
{
    m_form->physics().motion().setShown(true);
    m_form->physics().probe().setOn(true);
    m_form->physics().electrons().setShown(true);
    for (const QSize size : {QSize(1400, 1000), QSize(1024, 768), QSize(900, 700)}) {
        m_form->resize(size);
        QTRY_COMPARE(m_form->size(), size);
        QCoreApplication::processEvents();
        const QRect bar = onForm(*m_form, m_form->physics().motion().bar());
        const QRect panel = onForm(*m_form, *m_form->physics().electrons().panel());
        QVERIFY(QRect(QPoint(), m_form->size()).contains(panel));
        for (const char* name : {"Panel1", "Panel2", "PaintBox1", "Shape1", "Label5"}) {
            const QRect controlRect = onForm(*m_form, *control<QWidget>(*m_form, name));
            QVERIFY2(!panel.intersects(controlRect), name);
            if (QByteArray(name) != "PaintBox1") {
                QVERIFY2(!bar.intersects(controlRect), name);
            }
        }
        // The bar lies inside the drawing area, below every track that reaches the target.
        QVERIFY(onForm(*m_form, *control<QWidget>(*m_form, "PaintBox1")).contains(bar));
        for (const Track& track : m_form->lastTracks()) {
            for (const Pixel point : track.points) {
                const QPoint inForm = onForm(*m_form, *control<QWidget>(*m_form, "PaintBox1")).topLeft()
                    + m_form->physics().probe().pointOf(point);
                QVERIFY(!bar.contains(inForm));
            }
        }
    }
}

QTEST_MAIN(WindowPhysicsTest)
#include "window_physics_test.moc"
