/*
 * Keeps one flag per square tile in a row-major vector and turns the marked tiles back into pixel
 * rectangles. A rectangle to mark is clipped to the area before it is divided into tiles, so the
 * indices stay within the vector. rowRuns and cover search in tile coordinates and hand their
 * results to inPixels, which scales them and trims the last column and row to the area.
 */
#include "tile_grid.h"

#include <algorithm>

namespace umlenkmagnet {

namespace {

std::size_t tilesOver(int length)
{
    // Rounds up so that a partly filled last tile counts: 17 pixels give (17 + 15) / 16 = 2 tiles,
    // and a negative length gives 0.
    return static_cast<std::size_t>((std::max(length, 0) + TileGrid::kTileSize - 1) / TileGrid::kTileSize);
}

} // namespace

TileGrid::TileGrid(QSize area)
    : m_width(static_cast<std::size_t>(std::max(area.width(), 0)))
    , m_height(static_cast<std::size_t>(std::max(area.height(), 0)))
    , m_columns(tilesOver(area.width()))
    , m_rows(tilesOver(area.height()))
    , m_tiles(m_columns * m_rows, Tile::Clear)
{
}

void TileGrid::mark(const QRect& rect)
{
    const QRect inside = rect.intersected(area());
    // The null rectangle has bottom -1, and -1 / 16 is 0, so without this return the loop would
    // run for row 0.
    if (inside.isEmpty()) {
        return;
    }
    for (int row = inside.top() / kTileSize; row <= inside.bottom() / kTileSize; ++row) {
        const auto rowStart = m_tiles.begin() + row * static_cast<std::ptrdiff_t>(m_columns);
        // right() is the last pixel inside, while std::fill stops before its end, hence the + 1.
        std::fill(rowStart + inside.left() / kTileSize, rowStart + inside.right() / kTileSize + 1, Tile::Marked);
    }
}

void TileGrid::merge(const TileGrid& other)
{
    Q_ASSERT(other.m_tiles.size() == m_tiles.size());
    std::transform(m_tiles.begin(), m_tiles.end(), other.m_tiles.begin(), m_tiles.begin(),
                   [](Tile a, Tile b) { return a == Tile::Marked ? a : b; });
}

void TileGrid::clear()
{
    std::fill(m_tiles.begin(), m_tiles.end(), Tile::Clear);
}

std::vector<QRect> TileGrid::rowRuns() const
{
    std::vector<QRect> runs;
    const int columns = static_cast<int>(m_columns);
    for (int row = 0; row < static_cast<int>(m_rows); ++row) {
        for (int column = 0; column < columns;) {
            if (!isMarked(column, row)) {
                ++column;
                continue;
            }
            const int runStart = column;
            while (column < columns && isMarked(column, row)) {
                ++column;
            }
            runs.push_back(inPixels(QRect(runStart, row, column - runStart, 1)));
        }
    }
    return runs;
}

std::vector<QRect> TileGrid::cover(int bandTiles, int slackPixels) const
{
    std::vector<QRect> rects;
    const int gapPixelsPerColumn = kTileSize * kTileSize * bandTiles;
    // bandTiles must be positive, or bandTop would not advance.
    for (int bandTop = 0; bandTop < static_cast<int>(m_rows); bandTop += bandTiles) {
        const int bandEnd = std::min(bandTop + bandTiles, static_cast<int>(m_rows));
        QRect growing;  // in tiles
        for (int column = 0; column < static_cast<int>(m_columns); ++column) {
            const QRect marked = markedInColumn(column, bandTop, bandEnd);
            if (marked.isNull()) {
                continue;
            }
            // Marked columns 3 and 6 leave a gap of 6 - 3 - 1 = 2 columns, which in bands of one
            // row costs 2 * 256 = 512 pixels; a slack of 512 still joins them.
            if (!growing.isNull() && (column - growing.right() - 1) * gapPixelsPerColumn > slackPixels) {
                rects.push_back(inPixels(growing));
                growing = QRect();
            }
            growing |= marked;
        }
        if (!growing.isNull()) {
            rects.push_back(inPixels(growing));
        }
    }
    return rects;
}

QRect TileGrid::markedInColumn(int column, int firstRow, int endRow) const
{
    // The limits start crossed, so bottom < top holds until a marked tile is found.
    int top = endRow;
    int bottom = firstRow - 1;
    for (int row = firstRow; row < endRow; ++row) {
        if (isMarked(column, row)) {
            top = std::min(top, row);
            bottom = row;
        }
    }
    return bottom < top ? QRect() : QRect(column, top, 1, bottom - top + 1);
}

QRect TileGrid::inPixels(const QRect& tiles) const
{
    return QRect(tiles.x() * kTileSize, tiles.y() * kTileSize, tiles.width() * kTileSize, tiles.height() * kTileSize)
        .intersected(area());
}

QRect TileGrid::area() const
{
    return QRect(0, 0, static_cast<int>(m_width), static_cast<int>(m_height));
}

} // namespace umlenkmagnet
