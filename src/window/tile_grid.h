#pragma once

#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace umlenkmagnet {

// Which square tiles of an area something was drawn on: a cheap record, made pixel by
// pixel, of the few parts of a large picture that need repainting.
class TileGrid {
public:
    static constexpr int kTileSize = 16;

    /// A grid over an area of the given size with no tile marked.
    explicit TileGrid(QSize area = QSize());

    /// Marks the tile that holds p; points outside the area are ignored.
    void mark(QPoint p)
    {
        const auto x = static_cast<std::size_t>(static_cast<unsigned>(p.x()));
        const auto y = static_cast<std::size_t>(static_cast<unsigned>(p.y()));
        if (x < m_width && y < m_height) {
            m_tiles[y / kTileSize * m_columns + x / kTileSize] = Tile::Marked;
        }
    }

    /// Marks every tile that the rectangle meets within the area.
    void mark(const QRect& rect);

    /// Marks every tile that the other grid, over the same area, has marked.
    void merge(const TileGrid& other);

    /// Unmarks all tiles.
    void clear();

    /// The marked tiles, clipped to the area, as one rectangle per run of marked tiles in a row.
    std::vector<QRect> rowRuns() const;

    /// A few rectangles, none taller than bandTiles rows of tiles, that together cover the marked
    /// tiles: in each band of rows, one per run of columns holding a marked tile, where runs
    /// are joined across gaps that would add at most slackPixels.
    std::vector<QRect> cover(int bandTiles, int slackPixels) const;

private:
    // Its own type, so that the compiler need not assume a mark overwrites other values.
    enum class Tile : std::uint8_t { Clear, Marked };

    bool isMarked(int column, int row) const
    {
        return m_tiles[static_cast<std::size_t>(row) * m_columns + static_cast<std::size_t>(column)] == Tile::Marked;
    }
    /// The marked tiles of one column between firstRow and endRow, as tiles; null if there are none.
    QRect markedInColumn(int column, int firstRow, int endRow) const;
    QRect area() const;
    QRect inPixels(const QRect& tiles) const;

    std::size_t m_width = 0;
    std::size_t m_height = 0;
    std::size_t m_columns = 0;
    std::size_t m_rows = 0;
    std::vector<Tile> m_tiles;
};

} // namespace umlenkmagnet
