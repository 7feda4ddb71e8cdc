// The window on a screen with twice the pixel density (run with QT_SCALE_FACTOR=2), at
// its own size and enlarged: wherever a map pixel covers a whole number of device pixels,
// the field map keeps its hard pixel edges and every track pixel fills its block of device
// pixels exactly. Saved and copied pictures stay those of the command line, byte for byte.
#include "colour_image.h"
#include "form_control.h"
#include "picture_png.h"
#include "program_run.h"
#include "simulation/beam_tracer.h"
#include "tform1.h"

#include <QClipboard>
#include <QLabel>
#include <QPixmap>
#include <QtTest>

#include <memory>
#include <vector>

using namespace umlenkmagnet;

namespace {

constexpr int kScreenScale = 2;
constexpr QRect kDrawingArea{8, 8, 720, 680};
constexpr QPoint kRestoredPosition{160, 149};
constexpr TracerSettings kExample = exampleSettings();
const QRgb kBlue = qRgb(0, 0, 255);

// Whether the block of scale x scale device pixels that shows map pixel (x, y) is all one colour.
bool blockIs(const QImage& image, int scale, int x, int y, QRgb colour)
{
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            if (image.pixel(scale * x + dx, scale * y + dy) != colour) {
                return false;
            }
        }
    }
    return true;
}

// Position of drawing-area pixel (x, y) in a row-by-row list of its pixels.
std::size_t pixelIndex(int x, int y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(kDrawingArea.width()) + static_cast<std::size_t>(x);
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pixelForPixel_data();
    void pixelForPixel();
    void picturesAsTheCommandLine_data();
    void picturesAsTheCommandLine();

private:
    std::unique_ptr<TForm1> m_form;
};

void HiDpiTest::init()
{
    m_form = std::make_unique<TForm1>();
}

void HiDpiTest::cleanup()
{
    m_form.reset();
}

void HiDpiTest::pixelForPixel_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("scale");

    QTest::newRow("100 %: 2 device pixels per map pixel") << 1.0 << 2;
    QTest::newRow("150 %: 3 device pixels per map pixel") << 1.5 << 3;
}

void HiDpiTest::pixelForPixel()
{
    QFETCH(double, zoom);
    QFETCH(int, scale);
    TForm1& form = *m_form;
    // Room for the layout at the zoom below the menu bar.
    form.setGeometry(QRect(kRestoredPosition, QSize(1009, 697) * zoom + QSize(0, menuBarHeight(form))));
    form.zoomTo(zoom);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), kScreenScale);
    QCOMPARE(form.shownScale(), zoom);
    form.applySettings(kExample);

    const QWidget* area = form.findChild<QWidget*>("PaintBox1");
    const QImage shot = form.grab(QRect(area->pos(), area->size())).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), kDrawingArea.size() * scale);

    // Map pixels under a track, the target or the read-out.
    std::vector<bool> covered(pixelIndex(0, kDrawingArea.height()), false);
    auto cover = [&covered](const QRect& rect) {
        for (int y = std::max(rect.top(), 0); y <= std::min(rect.bottom(), kDrawingArea.height() - 1); ++y) {
            for (int x = std::max(rect.left(), 0); x <= std::min(rect.right(), kDrawingArea.width() - 1); ++x) {
                covered[pixelIndex(x, y)] = true;
            }
        }
    };
    const QRect readout(QPoint(16, 384) - kDrawingArea.topLeft(),
                        form.findChild<QLabel*>("Label5")->size() / zoom + QSize(1, 1));
    cover(readout);
    // Widgets are placed in whole window pixels, so at 150 % the target's edges may move by
    // half a map pixel.
    cover(QRect(326, 650, 97, 12).translated(-kDrawingArea.topLeft()).adjusted(-1, -1, 1, 1));

    int trackPixels = 0;
    for (const Track& track : form.lastTracks()) {
        for (const Pixel& p : track.points) {
            if (!QRect(QPoint(), kDrawingArea.size()).contains(p.x, p.y)) {
                continue;
            }
            cover(QRect(p.x, p.y, 1, 1));
            if (readout.contains(p.x, p.y)) {
                continue;
            }
            QVERIFY2(blockIs(shot, scale, p.x, p.y, kBlue), qPrintable(QStringLiteral("track pixel %1, %2").arg(p.x).arg(p.y)));
            ++trackPixels;
        }
    }
    QVERIFY(trackPixels > 1000);

    const QImage map = loadPicture(QStringLiteral(":/field_map_gradient.png")).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kDrawingArea.height(); ++y) {
        for (int x = 0; x < kDrawingArea.width(); ++x) {
            if (!covered[pixelIndex(x, y)]) {
                QVERIFY2(blockIs(shot, scale, x, y, map.pixel(x, y)),
                         qPrintable(QStringLiteral("map pixel %1, %2").arg(x).arg(y)));
            }
        }
    }
}

void HiDpiTest::picturesAsTheCommandLine_data()
{
    QTest::addColumn<QString>("commandLineScale");

    QTest::newRow("Kommandozeile ohne Skalierung") << QString();
    QTest::newRow("Kommandozeile mit 150 %") << QStringLiteral("1.5");
    QTest::newRow("Kommandozeile mit 200 %") << QStringLiteral("2");
}

// The window here runs at 200 %; its saved and copied pictures are the bytes --bild writes
// at any scale.
void HiDpiTest::picturesAsTheCommandLine()
{
    QFETCH(QString, commandLineScale);
    TForm1& form = *m_form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.applySettings(kExample);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    QProcess commandLine;
    QProcessEnvironment environment = programEnvironment();
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    if (!commandLineScale.isEmpty()) {
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), commandLineScale);
    }
    commandLine.setProcessEnvironment(environment);
    const QString commandLinePicture = folder.filePath(QStringLiteral("kommandozeile.png"));
    QCOMPARE(runToEnd(commandLine, QStringLiteral(UMLENKMAGNET_EXECUTABLE),
                      argumentsOf(kExample) << QStringLiteral("--bild") << commandLinePicture)
                 .exitCode,
             0);
    QFile expected(commandLinePicture);
    QVERIFY(expected.open(QIODevice::ReadOnly));
    const QByteArray expectedBytes = expected.readAll();

    const QString saved = folder.filePath(QStringLiteral("gespeichert.png"));
    QCOMPARE(form.saveOutput(SavedOutput::Picture, saved), QString());
    QFile savedFile(saved);
    QVERIFY(savedFile.open(QIODevice::ReadOnly));
    QCOMPARE(savedFile.readAll(), expectedBytes);

    QGuiApplication::clipboard()->clear();
    form.copyPicture();
    QCOMPARE(pngBytes(QGuiApplication::clipboard()->image()), expectedBytes);
}

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
