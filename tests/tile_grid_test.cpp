/*
 * Checks how marked points and rectangles turn into the tile-aligned rectangles that cover them.
 * Marks are gathered in a grid, which is then read either as runs of tiles per row or as a cover
 * of joined rectangles. The area of 700 by 680 is no multiple of the tile size in either
 * direction, so cut-off tiles at the right and bottom edges are part of the tests.
 */
#include "tile_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace umlenkmagnet;

namespace {

constexpr QSize kArea(700, 680);
constexpr int kBandTiles = 4;
constexpr int kSlackPixels = 16384;

bool covered(const std::vector<QRect>& rects, QPoint p)
{
    return std::any_of(rects.begin(), rects.end(), [p](const QRect& r) { return r.contains(p); });
}

} // namespace

TEST(TileGrid, CoverHoldsEveryMarkedPointInLowRectanglesWithinTheArea)
{
    TileGrid grid(kArea);
    // The fixed seed repeats the same points on every run of a build, and the range reaches 20
    // pixels past the area on all sides.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> column(-20, kArea.width() + 20);
    std::uniform_int_distribution<int> row(-20, kArea.height() + 20);
    std::vector<QPoint> points;
    for (int i = 0; i < 300; ++i) {
        points.emplace_back(column(random), row(random));
        grid.mark(points.back());
    }
    grid.mark(QRect(650, 600, 200, 200));

    const std::vector<QRect> rects = grid.cover(kBandTiles, kSlackPixels);

    const QRect area(QPoint(0, 0), kArea);
    for (const QPoint& p : points) {
        // Works both ways: points inside must be covered, and points outside must not be.
        EXPECT_EQ(covered(rects, p), area.contains(p)) << p.x() << ", " << p.y();
    }
    EXPECT_TRUE(covered(rects, QPoint(kArea.width() - 1, kArea.height() - 1)));
    for (const QRect& r : rects) {
        EXPECT_TRUE(area.contains(r));
        EXPECT_LE(r.height(), kBandTiles * TileGrid::kTileSize);
    }
}

TEST(TileGrid, CoverJoinsNearTilesAndKeepsDistantOnesApart)
{
    TileGrid grid(kArea);
    grid.mark(QPoint(5, 5));
    grid.mark(QPoint(100, 3));
    grid.mark(QPoint(690, 10));

    const std::vector<QRect> rects = grid.cover(kBandTiles, kSlackPixels);

    ASSERT_EQ(rects.size(), 2u);
    // Columns 5 and 100 lie in the tiles starting at 0 and 96, so the joined rectangle ends at
    // 112.
    EXPECT_EQ(rects[0], QRect(0, 0, 112, 16));
    // The last column of tiles is cut off at the area's edge.
    EXPECT_EQ(rects[1], QRect(688, 0, 12, 16));
}

TEST(TileGrid, MergeAndClear)
{
    TileGrid first(kArea);
    TileGrid second(kArea);
    first.mark(QPoint(20, 20));
    second.mark(QPoint(20, 300));

    first.merge(second);

    EXPECT_EQ(first.rowRuns(), (std::vector<QRect>{QRect(16, 16, 16, 16), QRect(16, 288, 16, 16)}));
    first.clear();
    EXPECT_TRUE(first.rowRuns().empty());
    // Merging copies the marks; clearing the first grid must leave the second as it was.
    EXPECT_EQ(second.rowRuns(), std::vector<QRect>{QRect(16, 288, 16, 16)});
}
