#pragma once

#include "beam_tracer.h"
#include "tile_grid.h"

#include <QImage>
#include <QPen>
#include <QWidget>

#include <cstddef>
#include <span>
#include <vector>

namespace umlenkmagnet {

// The transparent drawing area over the field map. It keeps the lines of the last run
// in a picture of its own, transparent but for the lines, and paints that picture in
// every paint event, so that whatever repaints the area leaves the tracks in place until
// the next refresh. A run changes only the tiles its old and new lines pass through,
// and repaintChanges() repaints just those.
class PaintBox : public QWidget, public DrawingSurface {
    Q_OBJECT

public:
    /// An empty drawing area; it paints nothing until lines are drawn.
    explicit PaintBox(QWidget* parent = nullptr);

    /// Wipes the lines drawn so far; they leave the screen with the next repaintChanges() or paint.
    void refresh() override;
    /// Uses this pen for the lines that follow.
    void setPen(int width, ColourValue colour) override;
    /// Sets the current point.
    void moveTo(int x, int y) override;
    /// Draws a line from the current point to (x, y), both end pixels included, as QPainter::drawLine does.
    void lineTo(int x, int y) override;
    /// Moves to the first point and draws lines through the others.
    void polyline(std::span<const Pixel> points) override;

    /// Repaints at once, and only, where lines were wiped or drawn since the last call.
    void repaintChanges();

    /// Shows the drawing area, layoutSize pixels of the field map, at factor window pixels
    /// per map pixel. The lines stay in map pixels: where a map pixel covers a whole number
    /// of device pixels they are enlarged pixel for pixel, and every line stays unbroken.
    void setScale(QSize layoutSize, double factor);

    /// The lines of the last run in map pixels, transparent elsewhere.
    const QImage& lines() const { return m_canvas; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    inline void drawLineTo(QPoint end);
    inline void plot(QPoint p);
    void paintLine(QPoint from, QPoint to);
    /// Makes a new, empty picture if the size has changed; returns whether it did.
    bool fitCanvasToSize();
    QSize canvasSize() const;
    /// Device pixels per map pixel.
    double deviceScale() const;
    /// The lines made smaller for a screen with fewer device pixels than map pixels: each
    /// pixel of a line moves to the device pixel that holds its centre, so lines stay unbroken.
    void shrinkLines();
    /// Window pixels that show the map pixels of the rectangle.
    QRect toWindow(const QRect& mapPixels) const;

    std::vector<QRgb> m_pixels;
    QImage m_canvas;  // shares m_pixels
    std::size_t m_canvasWidth = 0;
    std::size_t m_canvasHeight = 0;
    TileGrid m_drawnTiles;
    TileGrid m_wipedTiles;
    QPen m_pen;
    QRgb m_penPixel = 0;
    bool m_thinPen = true;
    QPoint m_current;
    bool m_currentPlotted = false;
    QSize m_layoutSize;
    double m_factor = 1.0;
    double m_ratio = 1.0;  // device pixels per window pixel when the scale was last set
    QImage m_shrunk;
    bool m_shrunkStale = true;
};

} // namespace umlenkmagnet
