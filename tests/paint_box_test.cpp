// The drawing area shows exactly what drawing every segment with its own QPainter::drawLine
// shows, and repaintChanges() alone brings the screen up to date after each run.
#include "colour_image.h"
#include "paint_box.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <vector>

using namespace umlenkmagnet;

using Walk = std::vector<Pixel>;
using Walks = std::vector<Walk>;
Q_DECLARE_METATYPE(Walks)

namespace {

constexpr QSize kArea(96, 80);
constexpr QRgb kBackground = qRgb(200, 210, 220);

QImage background()
{
    QImage image(kArea, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

QImage drawnSegmentBySegment(const Walks& walks, int penWidth)
{
    QImage image = background();
    QPainter painter(&image);
    painter.setPen(QPen(QColor(toQRgb(kTrackBlue)), penWidth));
    for (const Walk& walk : walks) {
        for (std::size_t i = 1; i < walk.size(); ++i) {
            painter.drawLine(QPoint(walk[i - 1].x, walk[i - 1].y), QPoint(walk[i].x, walk[i].y));
        }
    }
    return image;
}

void drawAsPolylines(PaintBox& box, const Walks& walks, int penWidth)
{
    box.refresh();
    box.setPen(penWidth, kTrackBlue);
    for (const Walk& walk : walks) {
        box.polyline(walk);
    }
}

void drawLineByLine(PaintBox& box, const Walks& walks, int penWidth)
{
    box.refresh();
    box.setPen(penWidth, kTrackBlue);
    for (const Walk& walk : walks) {
        box.moveTo(walk.front().x, walk.front().y);
        for (std::size_t i = 1; i < walk.size(); ++i) {
            box.lineTo(walk[i].x, walk[i].y);
        }
    }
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
    void refreshWipesTheEarlierLines();
    void repaintChangesBringsTheScreenUpToDate();
};

void PaintBoxTest::drawsWhatDrawLineDraws_data()
{
    QTest::addColumn<Walks>("walks");
    QTest::addColumn<int>("penWidth");

    const Walk allDirections{{40, 40}, {41, 40}, {42, 41}, {42, 42}, {41, 43}, {40, 43}, {39, 42}, {39, 41}, {40, 40}};
    QTest::newRow("a step to every neighbour") << Walks{allDirections} << 1;
    QTest::newRow("ending upwards") << Walks{{{10, 40}, {11, 40}, {12, 39}, {12, 38}}} << 1;
    QTest::newRow("ending to the left") << Walks{{{30, 20}, {30, 21}, {29, 22}, {28, 22}, {27, 22}}} << 1;
    QTest::newRow("ending diagonally up and left") << Walks{{{60, 60}, {61, 60}, {60, 59}}} << 1;
    QTest::newRow("staying put") << Walks{{{50, 10}, {50, 10}, {51, 10}, {51, 10}, {51, 10}}} << 1;
    QTest::newRow("a single point") << Walks{{{70, 70}, {70, 70}}} << 1;
    QTest::newRow("out over every edge") << Walks{{{1, 30}, {0, 30}, {-1, 30}},
                                                  {{94, 30}, {95, 31}, {96, 32}},
                                                  {{20, 1}, {21, 0}, {22, -1}},
                                                  {{20, 78}, {20, 79}, {20, 80}}}
                                           << 1;
    QTest::newRow("several tracks over one another") << Walks{allDirections, {{38, 40}, {39, 40}, {40, 40}, {41, 41}}} << 1;
    QTest::newRow("long segments") << Walks{{{5, 5}, {60, 30}, {20, 70}, {90, 75}}} << 1;
    QTest::newRow("a wide pen") << Walks{allDirections} << 3;
}

void PaintBoxTest::drawsWhatDrawLineDraws()
{
    QFETCH(Walks, walks);
    QFETCH(int, penWidth);
    const QImage expected = drawnSegmentBySegment(walks, penWidth);
    PaintBox byPolyline;
    byPolyline.resize(kArea);
    PaintBox byLine;
    byLine.resize(kArea);

    drawAsPolylines(byPolyline, walks, penWidth);
    drawLineByLine(byLine, walks, penWidth);

    QCOMPARE(rendered(byPolyline), expected);
    QCOMPARE(rendered(byLine), expected);
}

void PaintBoxTest::refreshWipesTheEarlierLines()
{
    const Walks first{{{5, 5}, {6, 6}, {7, 7}, {8, 8}}, {{60, 10}, {61, 10}}};
    const Walks second{{{30, 50}, {31, 50}, {32, 51}}};
    PaintBox box;
    box.resize(kArea);
    drawAsPolylines(box, first, 1);

    drawAsPolylines(box, second, 1);

    QCOMPARE(rendered(box), drawnSegmentBySegment(second, 1));
}

void PaintBoxTest::repaintChangesBringsTheScreenUpToDate()
{
    QWidget window;
    window.setFixedSize(kArea);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(kBackground));
    window.setPalette(palette);
    auto* box = new PaintBox(&window);
    box->resize(kArea);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Walk diagonal;
    for (int i = 0; i < 80; ++i) {
        diagonal.push_back({i, i});
    }
    Walk row;
    for (int x = 90; x >= 0; --x) {
        row.push_back({x, 70});
    }
    // Runs one after another, each wiping the one before: lines far apart, lines crossing
    // the old ones, and none at all.
    const std::vector<Walks> runs{{diagonal}, {{{80, 5}, {81, 6}, {82, 6}}}, {row, diagonal}, {}};
    for (const Walks& run : runs) {
        drawAsPolylines(*box, run, 1);
        box->repaintChanges();

        const QImage screen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.copy(QRect(QPoint(0, 0), kArea)), drawnSegmentBySegment(run, 1));
    }
}

QTEST_MAIN(PaintBoxTest)
#include "paint_box_test.moc"
