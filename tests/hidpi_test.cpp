// The window on a screen with twice the pixel density (run with QT_SCALE_FACTOR=2):
// the field map keeps its hard pixel edges and every track pixel fills its block
// of device pixels exactly.
#include "beam_tracer.h"
#include "colour_image.h"
#include "tform1.h"

#include <QLabel>
#include <QPixmap>
#include <QtTest>

#include <memory>
#include <vector>

using namespace umlenkmagnet;

namespace {

constexpr int kScale = 2;
constexpr QRect kDrawingArea{8, 8, 720, 680};
constexpr QRect kRestoredBounds{160, 149, 1097, 797};
constexpr TracerSettings kExample = exampleSettings();
const QRgb kBlue = qRgb(0, 0, 255);

// Whether the block of device pixels that shows logical pixel (x, y) is all one colour.
bool blockIs(const QImage& image, int x, int y, QRgb colour)
{
    for (int dy = 0; dy < kScale; ++dy) {
        for (int dx = 0; dx < kScale; ++dx) {
            if (image.pixel(kScale * x + dx, kScale * y + dy) != colour) {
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
    void initTestCase();
    void trackPixelsFillTheirDevicePixels();
    void fieldMapIsScaledWithoutBlur();
    void cleanupTestCase();

private:
    std::unique_ptr<TForm1> m_form;
    QImage m_shot;
    QRect m_readout;  // in drawing-area pixels
    std::vector<bool> m_covered;  // logical drawing-area pixels under a track, the target or the read-out
};

void HiDpiTest::initTestCase()
{
    m_form = std::make_unique<TForm1>();
    TForm1& form = *m_form;
    form.setGeometry(kRestoredBounds);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), kScale);
    form.applySettings(kExample);
    form.start();

    const QPixmap shot = form.grab(kDrawingArea);
    QCOMPARE(shot.devicePixelRatio(), kScale);
    m_shot = shot.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(m_shot.size(), kDrawingArea.size() * kScale);

    m_covered.assign(pixelIndex(0, kDrawingArea.height()), false);
    auto cover = [this](const QRect& rect) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                m_covered[pixelIndex(x, y)] = true;
            }
        }
    };
    for (const Track& track : form.lastTracks()) {
        for (const Pixel& p : track.points) {
            if (kDrawingArea.translated(-kDrawingArea.topLeft()).contains(p.x, p.y)) {
                cover(QRect(p.x, p.y, 1, 1));
            }
        }
    }
    m_readout = form.findChild<QLabel*>("Label5")->geometry().translated(-kDrawingArea.topLeft());
    cover(m_readout);
    cover(form.findChild<QWidget*>("Shape1")->geometry().translated(-kDrawingArea.topLeft()));
}

void HiDpiTest::trackPixelsFillTheirDevicePixels()
{
    int checked = 0;
    for (const Track& track : m_form->lastTracks()) {
        for (const Pixel& p : track.points) {
            if (m_readout.contains(p.x, p.y) || !QRect(QPoint(), kDrawingArea.size()).contains(p.x, p.y)) {
                continue;
            }
            QVERIFY2(blockIs(m_shot, p.x, p.y, kBlue), qPrintable(QStringLiteral("track pixel %1, %2").arg(p.x).arg(p.y)));
            ++checked;
        }
    }
    QVERIFY(checked > 1000);
}

void HiDpiTest::cleanupTestCase()
{
    m_form.reset();
}

void HiDpiTest::fieldMapIsScaledWithoutBlur()
{
    const QImage map = loadPicture(QStringLiteral(":/field_map_gradient.png")).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kDrawingArea.height(); ++y) {
        for (int x = 0; x < kDrawingArea.width(); ++x) {
            if (m_covered[pixelIndex(x, y)]) {
                continue;
            }
            QVERIFY2(blockIs(m_shot, x, y, map.pixel(x, y)), qPrintable(QStringLiteral("map pixel %1, %2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
