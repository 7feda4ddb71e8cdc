// The drawing area shows the model's tracks exactly as drawing every segment with its own
// QPainter::drawLine shows them, the comparison layer beneath them, and repainting the
// changed areas the model hands out alone brings the screen up to date after each run,
// whether it shows the layers alone or the model's whole picture.
#include "colour_image.h"
#include "paint_box.h"
#include "picture/colour.h"
#include "picture/drawing_area_picture.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <vector>

using namespace umlenkmagnet;

using Walk = std::vector<Pixel>;
using Walks = std::vector<Walk>;
Q_DECLARE_METATYPE(Walks)
Q_DECLARE_METATYPE(PixelOrder)

namespace {

constexpr QSize kArea(kMapWidth, kMapHeight);
constexpr QRgb kBackground = qRgb(200, 210, 220);

QImage background()
{
    QImage image(kArea, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

void drawSegmentBySegment(QImage& image, const Walks& walks, ColourValue colour)
{
    QPainter painter(&image);
    painter.setPen(QPen(QColor(toQRgb(colour)), 1));
    for (const Walk& walk : walks) {
        for (std::size_t i = 1; i < walk.size(); ++i) {
            painter.drawLine(QPoint(walk[i - 1].x, walk[i - 1].y), QPoint(walk[i].x, walk[i].y));
        }
    }
}

QImage drawnSegmentBySegment(const Walks& walks, const Walks& held = {})
{
    QImage image = background();
    drawSegmentBySegment(image, held, kComparisonOrange);
    drawSegmentBySegment(image, walks, kTrackBlue);
    return image;
}

// Up to five walks as the tracks of a run.
Tracks tracksOf(const Walks& walks)
{
    Tracks tracks;
    for (std::size_t i = 0; i < walks.size(); ++i) {
        tracks.at(i).points = walks[i];
    }
    return tracks;
}

// A picture over a white map, whose layers alone the drawing area shows unless asked to
// show it whole.
DrawingAreaPicture whitePicture(PixelOrder order = PixelOrder::Canvas)
{
    static const std::vector<ColourValue> white(static_cast<std::size_t>(kMapWidth) * kMapHeight, kWhite);
    static const FieldMap whiteMap(white);
    return DrawingAreaPicture(whiteMap, [] { return white; }, TargetRect{}, order);
}

// The whole picture as the screen should show it.
QImage wholePicture(const DrawingAreaPicture& picture)
{
    const QImage::Format format =
        picture.pixelOrder() == PixelOrder::Argb ? QImage::Format_RGB32 : QImage::Format_RGBX8888;
    return QImage(reinterpret_cast<const uchar*>(picture.pixels()), kMapWidth, kMapHeight, format)
        .convertToFormat(QImage::Format_RGB32);
}

// What the box paints over the background, by itself.
QImage rendered(PaintBox& box)
{
    QImage image = background();
    box.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class PaintBoxTest : public QObject {
    Q_OBJECT

private slots:
    void drawsWhatDrawLineDraws_data();
    void drawsWhatDrawLineDraws();
    void newTracksWipeTheEarlierOnes();
    void repaintChangesBringsTheScreenUpToDate_data();
    void repaintChangesBringsTheScreenUpToDate();
};

void PaintBoxTest::drawsWhatDrawLineDraws_data()
{
    QTest::addColumn<Walks>("walks");
    QTest::addColumn<Walks>("held");

    const Walk allDirections{{40, 40}, {41, 40}, {42, 41}, {42, 42}, {41, 43}, {40, 43}, {39, 42}, {39, 41}, {40, 40}};
    QTest::newRow("a step to every neighbour") << Walks{allDirections} << Walks{};
    QTest::newRow("ending upwards") << Walks{{{10, 40}, {11, 40}, {12, 39}, {12, 38}}} << Walks{};
    QTest::newRow("ending to the left") << Walks{{{30, 20}, {30, 21}, {29, 22}, {28, 22}, {27, 22}}} << Walks{};
    QTest::newRow("ending diagonally up and left") << Walks{{{60, 60}, {61, 60}, {60, 59}}} << Walks{};
    QTest::newRow("staying put") << Walks{{{50, 10}, {50, 10}, {51, 10}, {51, 10}, {51, 10}}} << Walks{};
    QTest::newRow("a single point") << Walks{{{70, 70}, {70, 70}}} << Walks{};
    QTest::newRow("out over every edge") << Walks{{{1, 30}, {0, 30}, {-1, 30}},
                                                  {{718, 30}, {719, 31}, {720, 32}},
                                                  {{20, 1}, {21, 0}, {22, -1}},
                                                  {{20, 678}, {20, 679}, {20, 680}}}
                                           << Walks{};
    QTest::newRow("several tracks over one another")
        << Walks{allDirections, {{38, 40}, {39, 40}, {40, 40}, {41, 41}}} << Walks{};
    QTest::newRow("held tracks beneath the live ones")
        << Walks{allDirections} << Walks{{{36, 41}, {37, 41}, {38, 41}, {39, 41}, {40, 41}, {41, 41}, {42, 41}}};
}

void PaintBoxTest::drawsWhatDrawLineDraws()
{
    QFETCH(Walks, walks);
    QFETCH(Walks, held);
    DrawingAreaPicture picture = whitePicture();
    if (!held.empty()) {
        // The held target lies where the live one does, so that only the held tracks show.
        picture.showComparison(tracksOf(held), TargetRect{});
    }
    picture.drawTracks(tracksOf(walks));
    PaintBox box;
    box.resize(kArea);
    box.showLayersOf(picture);

    QCOMPARE(rendered(box), drawnSegmentBySegment(walks, held));
}

void PaintBoxTest::newTracksWipeTheEarlierOnes()
{
    const Walks first{{{5, 5}, {6, 6}, {7, 7}, {8, 8}}, {{60, 10}, {61, 10}}};
    const Walks second{{{30, 50}, {31, 50}, {32, 51}}};
    DrawingAreaPicture picture = whitePicture();
    PaintBox box;
    box.resize(kArea);
    box.showLayersOf(picture);
    picture.drawTracks(tracksOf(first));

    picture.drawTracks(tracksOf(second));

    QCOMPARE(rendered(box), drawnSegmentBySegment(second));
}

void PaintBoxTest::repaintChangesBringsTheScreenUpToDate_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<PixelOrder>("order");

    QTest::newRow("the layers over the background") << false << PixelOrder::Canvas;
    QTest::newRow("the whole picture, in Qt's order") << true << PixelOrder::Argb;
    QTest::newRow("the whole picture, in the canvas's order") << true << PixelOrder::Canvas;
}

void PaintBoxTest::repaintChangesBringsTheScreenUpToDate()
{
    QFETCH(bool, whole);
    QFETCH(PixelOrder, order);
    QWidget window;
    window.setFixedSize(kArea);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(kBackground));
    window.setPalette(palette);
    DrawingAreaPicture picture = whitePicture(order);
    auto* box = new PaintBox(&window);
    box->resize(kArea);
    if (whole) {
        box->showPictureOf(picture);
    } else {
        box->showLayersOf(picture);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Walk diagonal;
    for (int i = 0; i < 80; ++i) {
        diagonal.push_back({i, i});
    }
    Walk row;
    for (int x = 700; x >= 0; --x) {
        row.push_back({x, 70});
    }
    // Runs one after another, each wiping the one before: lines far apart, lines crossing
    // the old ones, and none at all.
    const std::vector<Walks> runs{{diagonal}, {{{600, 500}, {601, 501}, {602, 501}}}, {row, diagonal}, {}};
    for (const Walks& run : runs) {
        picture.drawTracks(tracksOf(run));
        box->repaintChanges(picture.takeChanges());

        const QImage screen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.copy(QRect(QPoint(0, 0), kArea)), whole ? wholePicture(picture) : drawnSegmentBySegment(run));
    }
}

QTEST_MAIN(PaintBoxTest)
#include "paint_box_test.moc"
