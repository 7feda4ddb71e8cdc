// Drives the real program in a real X server, as a user would see and click it; the layout
// lies in the window's client area below its menu bar. Runs under
// xvfb-run; needs xdotool, xprop and xwininfo, and openbox where a window manager is asked for.
//
// UMLENKMAGNET_WINDOW_MANAGER names a window manager to start first (the program then shows
// maximized within the manager's frame), UMLENKMAGNET_PROGRAM_SCALE the program's
// QT_SCALE_FACTOR. Whatever the screen, the screenshot must show the whole drawing area
// with the target and the button panel; a click on "Start" and then on "Beispiel", made
// through the X server, must draw one track and then the example's five. With
// UMLENKMAGNET_SHOW_DIAGRAM set, Ctrl+D must then show the diagram beside or below the
// layout, which shrinks for it and stays whole and uncovered, and a click on a slider must
// leave the diagram in view. With UMLENKMAGNET_FULL_SCREEN set, F11 must fill the screen with
// the layout, to 90 % of its width or height at least, and F11 again return the window.
// With UMLENKMAGNET_SHOW_PHYSICS set, the drawing area's menu, opened and chosen from the
// keyboard, must show the electrons' panel beside or below the layout, the motion's bar, whose
// "Abspielen" clicked moves the electrons' dots, and the probe under the pointer, none of them
// over the button panel or the target; UMLENKMAGNET_SCREENSHOT names a file to keep the screen in.
#include "picture/colour.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kToolTimeoutMs = 20000;
const QString kWindowTitle = QStringLiteral("Umlenkmagnet mit steigendem Gradienten");
// The layout at 1:1, in window client coordinates: its size with margins, and what the test looks at.
constexpr QSize kLayout{1009, 697};
constexpr double kSmallestFactor = 0.6;
constexpr QRect kDrawingArea{8, 8, 720, 680};
constexpr QRect kTarget{326, 650, 97, 12};
constexpr QRect kButtonPanel{736, 584, 265, 105};
constexpr QPoint kStartCentre{736 + 24 + 41, 584 + 16 + 12};
constexpr QPoint kExampleCentre{736 + 24 + 41, 584 + 56 + 12};
// A spot of the button panel between its buttons, and the panel's colour there.
constexpr QPoint kBetweenButtons{736 + 130, 584 + 48};
const QColor kPanelColour{0x3c, 0x3c, 0x3c};
// The form's background, in the margin left of the drawing area and below the menu bar.
const QColor kFormColour{0x41, 0x41, 0x41};
const QColor kTargetColour{umlenkmagnet::redOf(umlenkmagnet::kTargetFill), umlenkmagnet::greenOf(umlenkmagnet::kTargetFill),
                           umlenkmagnet::blueOf(umlenkmagnet::kTargetFill)};
const QColor kTrackBlue{0, 0, 255};
const QColor kMotionDot{umlenkmagnet::redOf(umlenkmagnet::kMotionDotColour), umlenkmagnet::greenOf(umlenkmagnet::kMotionDotColour),
                        umlenkmagnet::blueOf(umlenkmagnet::kMotionDotColour)};
// The middle of "Abspielen" on the motion's bar, which stands over the drawing area's lower left.
constexpr QPoint kPlayCentre{16 + 4 + 33, 620 + 4 + 12};
// The magnet's centre in window client coordinates, where the probe is tried.
constexpr QPoint kMagnetCentre{8 + 507, 8 + 212};
// How many entries from the end of the drawing area's menu each of the physics' entries stands.
constexpr int kElectronsFromEnd = 5;
constexpr int kProbeFromEnd = 4;
constexpr int kMotionFromEnd = 3;
// The magnet, where the tracks turn; the example's five tracks cover far more of it than one.
constexpr QRect kMagnet{8 + 300, 8, 420, 360};
// Blue pixels of the diagram's curves beside the layout, at the least: on a projector's
// 1024 x 768 the diagram gives way to the layout's readable text and is shown small.
constexpr int kDiagramBlue = 60;
// A point on the field's scroll bar right of its thumb, where a click pages the field up.
constexpr QPoint kFieldBarRight{736 + 16 + 200, 8 + 64 + 6};

// Runs a tool to its end; its output, or nothing if it failed.
std::optional<QString> run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

std::optional<QString> xdotool(const QStringList& arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

// The window's client area on the screen, in device pixels. xwininfo gives its absolute
// position also when a window manager has put a frame round it.
QRect clientArea(const QString& window)
{
    const QString info = run(QStringLiteral("xwininfo"), {"-id", window}).value_or(QString());
    QRect area;
    for (const QString& line : info.split('\n')) {
        const QString field = line.section(':', 0, 0).trimmed();
        const int value = line.section(':', 1).trimmed().toInt();
        if (field == QLatin1String("Absolute upper-left X")) {
            area.moveLeft(value);
        } else if (field == QLatin1String("Absolute upper-left Y")) {
            area.moveTop(value);
        } else if (field == QLatin1String("Width")) {
            area.setWidth(value);
        } else if (field == QLatin1String("Height")) {
            area.setHeight(value);
        }
    }
    return area;
}

int countColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// Pixels of a blue that a smoothly scaled blue line leaves: far more blue than red or green.
int countBluish(const QImage& image, const QRect& area)
{
    constexpr int kMargin = 100;
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qBlue(pixel) > qRed(pixel) + kMargin && qBlue(pixel) > qGreen(pixel) + kMargin ? 1 : 0;
        }
    }
    return count;
}

// The smallest rectangle holding every pixel of the colour.
QRect boundsOfColour(const QImage& image, const QColor& colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

} // namespace

class X11SmokeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeWindowShowsAndClicksDraw();
    void diagramBesideTheLayout();
    void physicsBesideAndOverTheLayout();
    void fullScreenOnAProjector();
    void cleanupTestCase();

private:
    void measureFactorFromTarget();
    QPoint onScreen(QPoint layoutPoint) const;
    QRect onScreen(const QRect& layoutRect) const;
    QImage shot() const;

    QProcess m_windowManager;
    QProcess m_program;
    QRect m_client;         // below the menu bar
    int m_barHeight = 0;
    double m_factor = 1.0;  // device pixels per layout pixel
};

void X11SmokeTest::initTestCase()
{
    const QString windowManager = qEnvironmentVariable("UMLENKMAGNET_WINDOW_MANAGER");
    if (!windowManager.isEmpty()) {
        m_windowManager.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        m_windowManager.setStandardErrorFile(QProcess::nullDevice());
        m_windowManager.start(windowManager, {});
        QVERIFY(m_windowManager.waitForStarted());
        // A window manager announces itself on the root window once it manages windows.
        QTRY_VERIFY_WITH_TIMEOUT(run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).value_or(QString()).contains("window id"),
                                 10000);
    }
    const QString scale = qEnvironmentVariable("UMLENKMAGNET_PROGRAM_SCALE", QStringLiteral("1"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(QStringLiteral(UMLENKMAGNET_EXECUTABLE), {});
    QVERIFY(m_program.waitForStarted());

    const QString window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + kWindowTitle + "$"})
                               .value_or(QString())
                               .section('\n', 0, 0);
    QVERIFY2(!window.isEmpty(), "the window did not appear");
    // The window manager maximizes the window after it appears; wait until it keeps its size.
    QRect previous;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QTest::qWait(300);
            const QRect now = clientArea(window);
            const bool settled = now == previous && now.isValid();
            previous = now;
            return settled;
        }(),
        10000);
    m_client = previous;
    QTest::qWait(500);
    // The layout's coordinates count from below the menu bar, where the form's background begins.
    const QImage windowShot = shot();
    int barBottom = m_client.top();
    while (barBottom <= m_client.bottom() && windowShot.pixelColor(m_client.left() + 1, barBottom) != kFormColour) {
        ++barBottom;
    }
    QVERIFY2(barBottom > m_client.top() && barBottom < m_client.top() + m_client.height() / 4, "no menu bar above the layout");
    m_barHeight = barBottom - m_client.top();
    qInfo("the menu bar is %d pixels high", m_barHeight);
    m_client.setTop(barBottom);

    const double logical = scale.toDouble();
    const double fits = std::min(m_client.width() / logical / kLayout.width(), m_client.height() / logical / kLayout.height());
    m_factor = std::clamp(fits, kSmallestFactor, 1.0) * logical;
    qInfo("client area %d, %d, %d x %d; %.3f device pixels per layout pixel", m_client.x(), m_client.y(),
          m_client.width(), m_client.height(), m_factor);
}

QPoint X11SmokeTest::onScreen(QPoint layoutPoint) const
{
    return m_client.topLeft()
        + QPoint(static_cast<int>(std::lround(layoutPoint.x() * m_factor)),
                 static_cast<int>(std::lround(layoutPoint.y() * m_factor)));
}

QRect X11SmokeTest::onScreen(const QRect& layoutRect) const
{
    return {onScreen(layoutRect.topLeft()), onScreen(layoutRect.topLeft() + QPoint(layoutRect.width(), layoutRect.height()))
                                                - QPoint(1, 1)};
}

QImage X11SmokeTest::shot() const
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

void X11SmokeTest::wholeWindowShowsAndClicksDraw()
{
    const QImage before = shot();
    const QRect screen = before.rect();

    // The whole drawing area, the target and the button panel are on the screen.
    QVERIFY2(screen.contains(onScreen(kDrawingArea)), "the drawing area reaches off the screen");
    QVERIFY2(screen.contains(onScreen(kButtonPanel)), "the button panel reaches off the screen");
    // The target's fill lies inside its outline, give or take a rounded pixel.
    const QRect target = boundsOfColour(before, kTargetColour);
    const QRect expectedTarget = onScreen(kTarget);
    const int slack = 2 + static_cast<int>(std::ceil(m_factor));
    QVERIFY2(std::abs(target.left() - expectedTarget.left()) <= slack
                 && std::abs(target.right() - expectedTarget.right()) <= slack
                 && std::abs(target.top() - expectedTarget.top()) <= slack
                 && std::abs(target.bottom() - expectedTarget.bottom()) <= slack,
             qPrintable(QStringLiteral("the target lies at %1, %2 to %3, %4, not where the scaled layout puts it")
                            .arg(target.left())
                            .arg(target.top())
                            .arg(target.right())
                            .arg(target.bottom())));
    QCOMPARE(before.pixelColor(onScreen(kBetweenButtons)), kPanelColour);
    QVERIFY2(countColour(before, onScreen(kMagnet), kTrackBlue) == 0, "tracks before the first run");

    // "Start" draws the five tracks at the start settings, which coincide.
    const QPoint start = onScreen(kStartCentre);
    QVERIFY(xdotool({"mousemove", QString::number(start.x()), QString::number(start.y()), "click", "1"}).has_value());
    QTRY_VERIFY_WITH_TIMEOUT(countColour(shot(), onScreen(kMagnet), kTrackBlue) > 100, 10000);
    QTest::qWait(300);
    const QImage started = shot();
    const int oneTrack = countColour(started, onScreen(kMagnet), kTrackBlue);
    qInfo("one track covers %d pixels of the magnet", oneTrack);
    const QRect aboveTarget = onScreen(kTarget.adjusted(0, -40, 0, -kTarget.height()));
    QVERIFY2(countColour(started, aboveTarget, kTrackBlue) > 0, "the tracks end on the target");

    // "Beispiel" spreads the speeds: five separate tracks cover far more of the magnet.
    const QPoint example = onScreen(kExampleCentre);
    QVERIFY(xdotool({"mousemove", QString::number(example.x()), QString::number(example.y()), "click", "1"}).has_value());
    QTRY_VERIFY_WITH_TIMEOUT(countColour(shot(), onScreen(kMagnet), kTrackBlue) > 5 * oneTrack / 2, 10000);
    qInfo("the example's tracks cover %d", countColour(shot(), onScreen(kMagnet), kTrackBlue));
    QVERIFY2(countColour(shot(), aboveTarget, kTrackBlue) > 0, "the example's tracks end on the target");
}

void X11SmokeTest::diagramBesideTheLayout()
{
    if (qEnvironmentVariableIsEmpty("UMLENKMAGNET_SHOW_DIAGRAM")) {
        QSKIP("the diagram is tried on one screen only");
    }
    const QRect targetBefore = boundsOfColour(shot(), kTargetColour);
    QVERIFY(xdotool({"key", "ctrl+d"}).has_value());
    // The layout shrinks to make room: the target moves up and to the left.
    QTRY_VERIFY_WITH_TIMEOUT(boundsOfColour(shot(), kTargetColour).bottom() < targetBefore.bottom() - 10, 10000);
    QTest::qWait(500);
    measureFactorFromTarget();
    qInfo("with the diagram the layout is shown at %.3f", m_factor);
    QVERIFY(m_factor >= kSmallestFactor - 0.01);
    const QRect layout = onScreen(QRect(QPoint(), kLayout));
    QVERIFY2(QRect(m_client.topLeft(), m_client.size()).contains(layout), "the layout reaches beyond the window");

    // The diagram's curves are drawn outside the layout; the layout's own tracks and
    // panels show uncovered.
    const auto blueBesideTheLayout = [&](const QImage& image) {
        return countBluish(image, m_client) - countBluish(image, layout);
    };
    QTRY_VERIFY_WITH_TIMEOUT(blueBesideTheLayout(shot()) > kDiagramBlue, 20000);
    const QImage shown = shot();
    qInfo("the diagram's curves cover %d pixels", blueBesideTheLayout(shown));
    QCOMPARE(shown.pixelColor(onScreen(kBetweenButtons)), kPanelColour);
    QVERIFY2(countColour(shown, onScreen(kMagnet), kTrackBlue) > 0, "the tracks are hidden");

    // A click on a slider reruns and leaves the diagram in view.
    const QPoint bar = onScreen(kFieldBarRight);
    QVERIFY(xdotool({"mousemove", QString::number(bar.x()), QString::number(bar.y()), "click", "1"}).has_value());
    QTest::qWait(1000);
    QVERIFY2(blueBesideTheLayout(shot()) > kDiagramBlue, "the click hid the diagram");
    QCOMPARE(shot().pixelColor(onScreen(kBetweenButtons)), kPanelColour);

    // Shown small below the layout, the diagram opens at its own size in a window of its
    // own when its picture is clicked, on the screen whole, and closes with Escape.
    const QImage small = shot();
    QRect curves;
    const QRect below(m_client.left(), layout.bottom() + 1, m_client.width(), m_client.bottom() - layout.bottom());
    for (int y = below.top(); y <= below.bottom(); ++y) {
        for (int x = below.left(); x <= below.right(); ++x) {
            const QRgb pixel = small.pixel(x, y);
            if (qBlue(pixel) > qRed(pixel) + 100 && qBlue(pixel) > qGreen(pixel) + 100) {
                curves |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(curves.isValid(), "no diagram below the layout");
    QVERIFY(xdotool({"mousemove", QString::number(curves.center().x()), QString::number(curves.center().y()), "click", "1"})
                .has_value());
    const QString enlarged = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Diagramm der Fleckbreite$"})
                                 .value_or(QString())
                                 .section('\n', 0, 0);
    QVERIFY2(!enlarged.isEmpty(), "the click opened no diagram");
    const QRect area = clientArea(enlarged);
    qInfo("the enlarged diagram's window: %d, %d, %d x %d", area.x(), area.y(), area.width(), area.height());
    QVERIFY(area.width() >= 640 && area.height() >= 400);
    QVERIFY(small.rect().contains(area));
    QVERIFY(xdotool({"key", "Escape"}).has_value());
    QTRY_VERIFY_WITH_TIMEOUT(!xdotool({"search", "--onlyvisible", "--name", "^Diagramm der Fleckbreite$"}).has_value(),
                             10000);
}

// The factor the layout is shown at now, from where its target's far corner lies.
void X11SmokeTest::measureFactorFromTarget()
{
    const QRect target = boundsOfColour(shot(), kTargetColour);
    m_factor = (static_cast<double>(target.right() + 1 - m_client.left()) / kTarget.right()
                + static_cast<double>(target.bottom() + 1 - m_client.top()) / kTarget.bottom())
        / 2;
}

// Opens the drawing area's menu with the menu key and chooses the entry that stands so many from its end.
void chooseFromMenuEnd(int fromEnd)
{
    QVERIFY(xdotool({"key", "Menu"}).has_value());
    QTest::qWait(500);
    for (int step = 0; step < fromEnd; ++step) {
        QVERIFY(xdotool({"key", "Up"}).has_value());
    }
    QVERIFY(xdotool({"key", "Return"}).has_value());
    QTest::qWait(500);
}

void X11SmokeTest::physicsBesideAndOverTheLayout()
{
    if (qEnvironmentVariableIsEmpty("UMLENKMAGNET_SHOW_PHYSICS")) {
        QSKIP("the physics is tried on one screen only");
    }
    chooseFromMenuEnd(kElectronsFromEnd);
    // The electrons' panel, of the panels' colour, stands beside or below the layout, which
    // shrinks where it must to make room for it.
    const auto panelBesideTheLayout = [&](const QImage& image) {
        measureFactorFromTarget();
        const QRect layout = onScreen(QRect(QPoint(), kLayout));
        return countColour(image, m_client, kPanelColour) - countColour(image, layout, kPanelColour);
    };
    QTRY_VERIFY_WITH_TIMEOUT(panelBesideTheLayout(shot()) > 20000, 10000);
    qInfo("with the electrons' panel the layout is shown at %.3f", m_factor);
    const QRect layout = onScreen(QRect(QPoint(), kLayout));
    QVERIFY2(QRect(m_client.topLeft(), m_client.size()).contains(layout), "the layout reaches beyond the window");
    const QRect targetShown = boundsOfColour(shot(), kTargetColour);

    chooseFromMenuEnd(kMotionFromEnd);
    QVERIFY2(countColour(shot(), onScreen(kDrawingArea), kMotionDot) > 0, "the bar shows no dots at the start");
    const QPoint play = onScreen(kPlayCentre);
    QVERIFY(xdotool({"mousemove", QString::number(play.x()), QString::number(play.y()), "click", "1"}).has_value());
    // The dots leave the start and reach the magnet, where no dot stood at the start.
    QTRY_VERIFY_WITH_TIMEOUT(countColour(shot(), onScreen(kMagnet), kMotionDot) > 20, 10000);

    chooseFromMenuEnd(kProbeFromEnd);
    const QPoint centre = onScreen(kMagnetCentre);
    QVERIFY(xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())}).has_value());
    QTest::qWait(1000);
    const QImage shown = shot();
    const QString path = qEnvironmentVariable("UMLENKMAGNET_SCREENSHOT");
    if (!path.isEmpty()) {
        QVERIFY(shown.save(path));
    }
    // The probe's lines, white boxes of black text, stand beside the point measured.
    QVERIFY2(countColour(shown, QRect(centre, QSize(60, 30)), Qt::white) > 200, "no probe beside the point");
    QCOMPARE(shown.pixelColor(onScreen(kBetweenButtons)), kPanelColour);
    QCOMPARE(boundsOfColour(shown, kTargetColour), targetShown);
}

// F11 shows the window on the whole screen with the layout as large as it fits below the
// menu bar; F11 again returns the window as it was.
void X11SmokeTest::fullScreenOnAProjector()
{
    if (qEnvironmentVariableIsEmpty("UMLENKMAGNET_FULL_SCREEN")) {
        QSKIP("the full screen is tried on a projector's screen only");
    }
    const QRect targetBefore = boundsOfColour(shot(), kTargetColour);
    QVERIFY(xdotool({"key", "F11"}).has_value());
    QTRY_VERIFY_WITH_TIMEOUT(boundsOfColour(shot(), kTargetColour).bottom() > targetBefore.bottom() + 50, 10000);
    QTest::qWait(500);
    const QImage full = shot();
    // The layout's factor from where the target's far corner lies below the bar.
    const QRect target = boundsOfColour(full, kTargetColour);
    const double factor = (static_cast<double>(target.right() + 1) / (kTarget.right() + 1)
                           + static_cast<double>(target.bottom() + 1 - m_barHeight) / (kTarget.bottom() + 1))
        / 2;
    const QSizeF layout = QSizeF(kLayout) * factor;
    qInfo("full screen: the layout is shown at %.3f, %.0f x %.0f of %d x %d", factor, layout.width(), layout.height(),
          full.width(), full.height());
    QVERIFY2(layout.width() >= 0.9 * full.width() || layout.height() >= 0.9 * full.height(), "the layout fills too little");
    QVERIFY2(layout.width() <= full.width() + 2 && layout.height() <= full.height() - m_barHeight + 2,
             "the layout reaches beyond the screen");
    QCOMPARE(full.pixelColor(QPoint(static_cast<int>(std::lround(kBetweenButtons.x() * factor)),
                                    m_barHeight + static_cast<int>(std::lround(kBetweenButtons.y() * factor)))),
             kPanelColour);

    QVERIFY(xdotool({"key", "F11"}).has_value());
    QTRY_VERIFY_WITH_TIMEOUT(boundsOfColour(shot(), kTargetColour) == targetBefore, 10000);
}

void X11SmokeTest::cleanupTestCase()
{
    m_program.terminate();
    QVERIFY(m_program.waitForFinished(5000));
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        m_windowManager.waitForFinished(5000);
    }
}

QTEST_MAIN(X11SmokeTest)
#include "x11_smoke_test.moc"
