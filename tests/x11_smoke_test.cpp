// Drives the real program in a real X server: waits for its window, clicks
// "Start" through the X server and looks for the blue tracks on the target in
// a screenshot. Runs under xvfb-run; needs xdotool.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <optional>

namespace {

constexpr int kXdotoolTimeoutMs = 20000;
const QString kWindowTitle = QStringLiteral("Umlenkmagnet mit steigendem Gradienten");
// Client coordinates of the window's layout.
constexpr QPoint kStartButtonCentre{736 + 24 + 41, 584 + 16 + 12};
constexpr QRect kTargetRect{326, 650, 97, 12};
constexpr QRect kDrawingArea{8, 8, 720, 680};
const QColor kTrackBlue{0, 0, 255};

// Runs xdotool; its output, or nothing if it failed.
std::optional<QString> xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(kXdotoolTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

int countBlue(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == kTrackBlue ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class X11SmokeTest : public QObject {
    Q_OBJECT

private slots:
    void startDrawsTheTracksOntoTheTarget();
};

void X11SmokeTest::startDrawsTheTracksOntoTheTarget()
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(UMLENKMAGNET_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());

    const QString window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + kWindowTitle + "$"})
                               .value_or(QString())
                               .section('\n', 0, 0);
    QVERIFY2(!window.isEmpty(), "the window did not appear");
    QTest::qWait(500);

    const QString geometry = xdotool({"getwindowgeometry", "--shell", window}).value_or(QString());
    QPoint origin;
    for (const QString& line : geometry.split('\n')) {
        if (line.startsWith("X=")) {
            origin.setX(line.mid(2).toInt());
        }
        if (line.startsWith("Y=")) {
            origin.setY(line.mid(2).toInt());
        }
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    auto shot = [&] { return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32); };

    const QRect aboveTarget = kTargetRect.translated(origin).adjusted(0, -40, 0, 0);
    const QImage before = shot();
    QCOMPARE(countBlue(before, kDrawingArea.translated(origin).adjusted(60, 0, 0, 0)), 0);

    const QPoint click = kStartButtonCentre;
    QVERIFY(xdotool({"mousemove", "--window", window, QString::number(click.x()), QString::number(click.y()),
                     "click", "1"}).has_value());
    QTRY_VERIFY_WITH_TIMEOUT(countBlue(shot(), aboveTarget) > 20, 10000);

    const QImage after = shot();
    QVERIFY2(countBlue(after, kTargetRect.translated(origin)) > 0, "the tracks end on the target");
    QVERIFY2(countBlue(after, kDrawingArea.translated(origin).adjusted(300, 0, 0, -300)) > 200,
             "the tracks turn inside the magnet");

    program.terminate();
    QVERIFY(program.waitForFinished(5000));
}

QTEST_MAIN(X11SmokeTest)
#include "x11_smoke_test.moc"
