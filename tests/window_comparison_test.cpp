// The comparison layer in the window: held beneath the live tracks through reruns, the
// info panel and repaints, in the saved picture and tracks, measured in "Am Target", made
// in one command with --vergleich, and named at the window's start.

#include "colour_image.h"
#include "form_control.h"
#include "picture/colour.h"
#include "program_run.h"
#include "settings_of.h"
#include "tform1.h"
#include "words/legend.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace umlenkmagnet;

Q_DECLARE_METATYPE(TracerSettings)

namespace {

const QRgb kOrange = qRgb(0xE6, 0x9F, 0x00);
const QRgb kBlue = qRgb(0, 0, 255);
// The legend and the dispersion read-out lie over the drawing area; tracks under them do not show.
const QRect kLegendCorner(0, 0, 460, 48);
const QRect kReadoutArea(0, 370, 220, 30);

bool covered(Pixel p)
{
    return kLegendCorner.contains(p.x, p.y) || kReadoutArea.contains(p.x, p.y);
}

// A few points of the held tracks that no live track passes through, inside the drawing area.
QList<QPoint> heldOnlyPoints(const Tracks& held, const Tracks& live)
{
    QList<QPoint> points;
    for (const Track& track : held) {
        for (std::size_t i = 0; i < track.points.size(); i += 97) {
            const Pixel p = track.points[i];
            const bool onLive = std::any_of(live.begin(), live.end(), [p](const Track& liveTrack) {
                return std::find(liveTrack.points.begin(), liveTrack.points.end(), p) != liveTrack.points.end();
            });
            if (!onLive && !covered(p) && p.x >= 0 && p.x < kMapWidth && p.y >= 0 && p.y < kMapHeight) {
                points << QPoint(p.x, p.y);
            }
        }
    }
    return points;
}

// Points of the live tracks that the legend and the read-out leave in view.
QList<QPoint> livePoints(const Tracks& live)
{
    QList<QPoint> points;
    for (const Track& track : live) {
        for (std::size_t i = 0; i + 1 < track.points.size(); i += 211) {
            const Pixel p = track.points[i];
            if (!covered(p)) {
                points << QPoint(p.x, p.y);
            }
        }
    }
    return points;
}

// The legend as a picture shows it: each line begins with a sample line in its tracks'
// colour, and its text, right of the sample, is grey on white, at its darkest as dark as the
// legend's text colour, which reads on white.
void checkLegend(const QImage& legend, QPoint topLeft)
{
    const QRgb samples[] = {kBlue, kOrange};
    for (int line = 0; line < 2; ++line) {
        const QPoint middle(kLegendSampleLength / 2, kLegendLineHeight * line + kLegendLineHeight / 2);
        QCOMPARE(legend.pixel(topLeft + middle), samples[line]);
    }
    const QRect text(topLeft + QPoint(kLegendSampleLength + kLegendSampleGap, 0), QSize(400, 2 * kLegendLineHeight));
    int darkest = 255;
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) {
            const QRgb pixel = legend.pixel(x, y);
            const int spread = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)})
                - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            QVERIFY2(spread <= 2, qPrintable(QStringLiteral("coloured text at %1, %2").arg(x).arg(y)));
            darkest = std::min(darkest, qGreen(pixel));
        }
    }
    QVERIFY2(contrastRatio(greyValue(darkest), kWhite) >= 4.5, qPrintable(QString::number(darkest)));
    // Fully covered pixels take the text colour, to within the rounding of the blend.
    QVERIFY2(std::abs(darkest - redOf(kLegendTextColour)) <= 2, qPrintable(QString::number(darkest)));
}

// The window as it looks while it is the active one; a null picture where it does not become active.
QImage activeLook(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window) ? window.grab().toImage() : QImage();
}

// Where the form shows a drawing-area pixel at 1:1.
QPoint onForm(const QWidget& form, QPoint p)
{
    return p + QPoint(kDrawingAreaOffset, kDrawingAreaOffset + menuBarHeight(form));
}

} // namespace

class WindowComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void holdsTheExampleBeneathTheUniformField();
    void staysThroughInfoAndRepaints();
    void clearsTheLayer();
    void legendReadsOnAProjector();
    void outlinesTheHeldTargetWhereItLayElsewhere();
    void makesTheSamePictureInOneCommand();
    void showsTheStartAsTheControlsWould_data();
    void showsTheStartAsTheControlsWould();

private:
    void holdExampleThenSwitchGradientOff();

    std::unique_ptr<TForm1> m_form;
};

void WindowComparisonTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// What a teacher does: the example, held, then the gradient switched off.
void WindowComparisonTest::holdExampleThenSwitchGradientOff()
{
    control<QAbstractButton>(*m_form, "Button4")->click();
    m_form->holdComparison();
    control<QAbstractButton>(*m_form, "RadioButton2")->click();
}

void WindowComparisonTest::holdsTheExampleBeneathTheUniformField()
{
    holdExampleThenSwitchGradientOff();

    QVERIFY(m_form->model().comparisonSettings().has_value());
    QCOMPARE(*m_form->model().comparisonSettings(), settingsOf(630, 239, true, 650));
    const QString readout = m_form->spotReadout();
    QVERIFY2(readout.startsWith(QStringLiteral("Am Target\n5 von 5 Teilchen\nx = 354 bis 384\nFleckbreite: 31 px")),
             qPrintable(readout));
    QVERIFY2(readout.endsWith(QStringLiteral("Vergleich\n5 von 5 Teilchen\nx = 368 bis 373\nFleckbreite: 6 px")),
             qPrintable(readout));
    const QString legend = control<QLabel>(*m_form, "Label6")->text();
    QVERIFY2(legend.contains(QStringLiteral("Bahnen: Feld 0.630 · Dispersion 8.0 % · Gradient aus")), qPrintable(legend));
    QVERIFY2(legend.contains(QStringLiteral("Vergleich: Feld 0.630 · Dispersion 8.0 % · Gradient ein")), qPrintable(legend));

    const QImage picture = m_form->drawingAreaImage();
    const QList<QPoint> held = heldOnlyPoints(m_form->model().comparisonTracks(), m_form->lastTracks());
    QVERIFY(held.size() >= 5);
    for (const QPoint p : held) {
        QCOMPARE(picture.pixel(p), kOrange);
    }
    for (const QPoint p : livePoints(m_form->lastTracks())) {
        QCOMPARE(picture.pixel(p), kBlue);
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("b.csv"));
    QCOMPARE(m_form->saveOutput(SavedOutput::Tracks, path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine(), QByteArray("teilchen,schritt,px,py,x,y,ebene\n"));
}

void WindowComparisonTest::legendReadsOnAProjector()
{
    holdExampleThenSwitchGradientOff();

    checkLegend(m_form->drawingAreaImage(), QPoint(kLegendLeft, kLegendTop));
    auto* label = control<QLabel>(*m_form, "Label6");
    QVERIFY(label->isVisible());
    checkLegend(label->grab().toImage().convertToFormat(QImage::Format_RGB32), QPoint(0, 0));
}

void WindowComparisonTest::staysThroughInfoAndRepaints()
{
    holdExampleThenSwitchGradientOff();
    const QList<QPoint> held = heldOnlyPoints(m_form->model().comparisonTracks(), m_form->lastTracks());
    QVERIFY(!held.isEmpty());

    control<QAbstractButton>(*m_form, "Button2")->click();
    control<QAbstractButton>(*m_form, "Button5")->click();
    control<QScrollBar>(*m_form, "ScrollBar1")->setValue(631);
    m_form->repaint();

    const QImage shown = m_form->grab().toImage();
    for (const QPoint p : held) {
        QCOMPARE(shown.pixel(onForm(*m_form, p)), kOrange);
    }
    QVERIFY(m_form->spotReadout().contains(QStringLiteral("Vergleich")));
}

void WindowComparisonTest::clearsTheLayer()
{
    holdExampleThenSwitchGradientOff();

    m_form->clearComparison();

    QVERIFY(!m_form->model().comparisonSettings().has_value());
    QVERIFY(!control<QLabel>(*m_form, "Label6")->isVisible());
    QVERIFY(!m_form->spotReadout().contains(QStringLiteral("Vergleich")));
    const QImage picture = m_form->drawingAreaImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            QVERIFY2(picture.pixel(x, y) != kOrange, qPrintable(QStringLiteral("orange at %1, %2").arg(x).arg(y)));
        }
    }
}

void WindowComparisonTest::outlinesTheHeldTargetWhereItLayElsewhere()
{
    control<QAbstractButton>(*m_form, "Button1")->click();
    m_form->holdComparison();
    const QPoint heldCorner(326 - kDrawingAreaOffset, 650 - kDrawingAreaOffset);
    QVERIFY(m_form->drawingAreaImage().pixel(heldCorner) != kOrange);

    control<QScrollBar>(*m_form, "ScrollBar3")->setValue(400);
    QCOMPARE(m_form->drawingAreaImage().pixel(heldCorner), kOrange);
    QCOMPARE(m_form->drawingAreaImage().pixel(heldCorner + QPoint(96, 11)), kOrange);

    control<QScrollBar>(*m_form, "ScrollBar3")->setValue(650);
    QVERIFY(m_form->drawingAreaImage().pixel(heldCorner) != kOrange);
}

// The worksheet picture in one command equals what the window saves for the same state.
void WindowComparisonTest::makesTheSamePictureInOneCommand()
{
    holdExampleThenSwitchGradientOff();
    QTemporaryDir folder;
    const QString windowPath = folder.filePath(QStringLiteral("fenster.png"));
    QCOMPARE(m_form->saveOutput(SavedOutput::Picture, windowPath), QString());

    const QString commandPath = folder.filePath(QStringLiteral("befehl.png"));
    const Outcome outcome = runProgram(argumentsOf(settingsOf(630, 239, false, 650))
                                       << QStringLiteral("--vergleich") << QStringLiteral("gradient:ein")
                                       << QStringLiteral("--bild") << commandPath);
    QCOMPARE(outcome.exitCode, 0);
    QFile window(windowPath);
    QFile command(commandPath);
    QVERIFY(window.open(QIODevice::ReadOnly) && command.open(QIODevice::ReadOnly));
    QVERIFY(window.readAll() == command.readAll());
}

void WindowComparisonTest::showsTheStartAsTheControlsWould_data()
{
    QTest::addColumn<TracerSettings>("settings");
    QTest::addColumn<bool>("settingsGiven");
    QTest::addColumn<QList<TracerSettings>>("comparison");  // none or one

    QTest::newRow("nichts angegeben") << TracerSettings{} << false << QList<TracerSettings>{};
    QTest::newRow("Einstellungen wie beim Start") << TracerSettings{} << true << QList<TracerSettings>{};
    QTest::newRow("Einstellungen") << settingsOf(700, 120, false, 420) << true << QList<TracerSettings>{};
    QTest::newRow("Target ganz oben") << settingsOf(615, 0, true, 400) << true << QList<TracerSettings>{};
    QTest::newRow("Vergleich allein") << TracerSettings{} << false << QList{settingsOf(630, 239, false, 650)};
    QTest::newRow("Einstellungen und Vergleich anderswo")
        << exampleSettings() << true << QList{settingsOf(640, 150, false, 500)};
}

// A start with settings and a comparison shows what the controls showed when each was set
// through its handler, the comparison held between, without running a handler for each.
void WindowComparisonTest::showsTheStartAsTheControlsWould()
{
    QFETCH(TracerSettings, settings);
    QFETCH(bool, settingsGiven);
    QFETCH(QList<TracerSettings>, comparison);
    TForm1 throughHandlers;
    throughHandlers.show();
    QVERIFY(QTest::qWaitForWindowExposed(&throughHandlers));
    if (settingsGiven || !comparison.isEmpty()) {
        for (const TracerSettings& held : comparison) {
            throughHandlers.applySettings(held);
            throughHandlers.holdComparison();
        }
        throughHandlers.applySettings(settings);
    }

    StartRequest request{settings, settingsGiven, std::nullopt};
    if (!comparison.isEmpty()) {
        request.comparison = comparison.constFirst();
    }
    TForm1& started = *m_form;
    started.showStart(request);

    QCOMPARE(started.runCount(), 0);
    QCOMPARE(started.model().shownSettings(), throughHandlers.model().shownSettings());
    QCOMPARE(started.model().comparisonSettings(), throughHandlers.model().comparisonSettings());
    QCOMPARE(started.readout(), throughHandlers.readout());
    QCOMPARE(started.spotReadout(), throughHandlers.spotReadout());
    for (const char* name : {"ScrollBar1", "ScrollBar2", "ScrollBar3"}) {
        const QScrollBar* bar = control<QScrollBar>(started, name);
        const QScrollBar* otherBar = control<QScrollBar>(throughHandlers, name);
        QCOMPARE(bar->value(), otherBar->value());
        QCOMPARE(started.shownValue(bar), throughHandlers.shownValue(otherBar));
        QCOMPARE(bar->toolTip(), otherBar->toolTip());
    }
    for (const char* name : {"RadioButton1", "RadioButton2", "Image1", "Image2", "Shape1", "Label5", "Label6"}) {
        QCOMPARE(control(started, name)->isVisible(), control(throughHandlers, name)->isVisible());
        QCOMPARE(control(started, name)->geometry(), control(throughHandlers, name)->geometry());
    }
    QCOMPARE(control<QAbstractButton>(started, "RadioButton1")->isChecked(),
             control<QAbstractButton>(throughHandlers, "RadioButton1")->isChecked());
    QCOMPARE(started.drawingAreaImage(), throughHandlers.drawingAreaImage());
    // Each as the active window, whose scroll bar with the focus shows it.
    QCOMPARE(activeLook(started), activeLook(throughHandlers));
}

QTEST_MAIN(WindowComparisonTest)

#include "window_comparison_test.moc"
