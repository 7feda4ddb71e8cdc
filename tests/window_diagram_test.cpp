// The diagram's window: opened from the drawing area's menu, following the sliders without
// holding up the tracks, showing the last settings after a burst, and saving what
// --diagramm and --diagramm-daten write.

#include "diagram_curves.h"
#include "diagram_window.h"
#include "form_control.h"
#include "program_run.h"
#include "settings_of.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace umlenkmagnet;

namespace {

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

// The marker's ring, the one black mark of the drawing.
int markerColumn(const DiagramDrawing& drawing)
{
    for (const DiagramMark& mark : drawing.marks) {
        if (mark.colour == kDiagramInk) {
            return mark.centre.x;
        }
    }
    return -1;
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
    void showsTheLastSettingsAfterABurst();
    void savesWhatTheCommandLineWrites();

private:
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

bool WindowDiagramTest::curvesFollowTheForm() const
{
    const DiagramWindow* diagram = m_form->diagramWindow();
    const DiagramCurves expected = computeDiagram(m_form->fieldMap(), diagram->axis(), settingsOfForm(*m_form));
    return QTest::qWaitFor([&] { return diagram->curves().points == expected.points; }, kCurvesTimeout)
        && sameCurves(diagram->axis(), diagram->curves().settings, settingsOfForm(*m_form));
}

void WindowDiagramTest::opensWithCtrlDAndFollowsASlider()
{
    QVERIFY(m_form->diagramWindow() == nullptr);
    QTest::keyClick(m_form.get(), Qt::Key_D, Qt::ControlModifier);
    DiagramWindow* diagram = m_form->diagramWindow();
    QVERIFY(diagram != nullptr);
    QVERIFY(diagram->isVisible());
    QVERIFY(diagram->isWindow());
    QCOMPARE(diagram->windowModality(), Qt::NonModal);
    QCOMPARE(diagram->axis(), Setting::Dispersion);
    QVERIFY(curvesFollowTheForm());
    QCOMPARE(diagram->drawing().sentence, diagramSentence(diagram->curves(), settingsOfForm(*m_form), "."));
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
    QCOMPARE(m_form->diagramWindow()->curves().settings.target.top, 529);
    QCOMPARE(m_form->diagramWindow()->curves().settings.fieldScalePosition, 687);
}

void WindowDiagramTest::savesWhatTheCommandLineWrites()
{
    m_form->applySettings(settingsOf(640, 200, false, 620));
    m_form->openDiagram();
    DiagramWindow* diagram = m_form->diagramWindow();
    diagram->setAxis(Setting::FieldScale);
    QVERIFY(curvesFollowTheForm());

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
                                       << QStringLiteral("--achse") << QStringLiteral("magnetfeld")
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
