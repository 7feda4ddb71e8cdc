#include "paint_box.h"

#include "colour_image.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace umlenkmagnet {

namespace {

constexpr QRgb kTransparent = 0;
// Each repaint of a rectangle costs about as much on its own as painting this many more
// pixels, so neighbouring rectangles are joined while that adds fewer.
constexpr int kRepaintSlackPixels = 16384;
// Qt hands a fill of 96 lines or more out to threads, which costs far more than it saves
// on rectangles this small. The read-out and the target lie over the drawing area and cut
// the lines they cross in two, 28 lines at most, so a rectangle spans at most 64 lines.
constexpr int kRepaintBandTiles = 4;

bool neighbours(QPoint a, QPoint b)
{
    return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1;
}

} // namespace

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
}

void PaintBox::refresh()
{
    if (fitCanvasToSize()) {
        return;
    }
    for (const QRect& rect : m_drawnTiles.rowRuns()) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto rowStart = m_pixels.begin() + y * static_cast<std::ptrdiff_t>(m_canvasWidth);
            std::fill(rowStart + rect.left(), rowStart + rect.right() + 1, kTransparent);
        }
    }
    m_wipedTiles.merge(m_drawnTiles);
    m_drawnTiles.clear();
}

void PaintBox::setPen(int width, ColourValue colour)
{
    m_pen = QPen(QColor(toQRgb(colour)), width);
    m_penPixel = qPremultiply(m_pen.color().rgba());
    m_thinPen = width <= 1;
}

void PaintBox::moveTo(int x, int y)
{
    fitCanvasToSize();
    m_current = QPoint(x, y);
    m_currentPlotted = false;
}

void PaintBox::plot(QPoint p)
{
    const auto x = static_cast<std::size_t>(static_cast<unsigned>(p.x()));
    const auto y = static_cast<std::size_t>(static_cast<unsigned>(p.y()));
    if (x < m_canvasWidth && y < m_canvasHeight) {
        m_pixels[y * m_canvasWidth + x] = m_penPixel;
        m_drawnTiles.mark(p);
    }
}

void PaintBox::drawLineTo(QPoint end)
{
    // Tracks step to a neighbouring pixel or stay put, and such a line one pixel wide
    // sets just its two end pixels. Setting a pixel again is cheaper than asking first.
    if (m_thinPen && neighbours(m_current, end)) {
        if (!m_currentPlotted) {
            plot(m_current);
        }
        plot(end);
    } else {
        paintLine(m_current, end);
    }
    m_current = end;
    m_currentPlotted = true;
}

void PaintBox::lineTo(int x, int y)
{
    drawLineTo(QPoint(x, y));
}

void PaintBox::polyline(std::span<const Pixel> points)
{
    if (points.empty()) {
        return;
    }
    moveTo(points.front().x, points.front().y);
    for (const Pixel& p : points.subspan(1)) {
        drawLineTo(QPoint(p.x, p.y));
    }
}

void PaintBox::repaintChanges()
{
    TileGrid changed = m_wipedTiles;
    changed.merge(m_drawnTiles);
    m_wipedTiles.clear();
    m_shrunkStale = true;
    // One rectangle at a time: painting a region of many would make Qt clip every line
    // to it and hand the work out to threads.
    for (const QRect& rect : changed.cover(kRepaintBandTiles, kRepaintSlackPixels)) {
        repaint(toWindow(rect));
    }
}

void PaintBox::setScale(QSize layoutSize, double factor)
{
    const double ratio = devicePixelRatioF();
    if (layoutSize == m_layoutSize && factor == m_factor && ratio == m_ratio) {
        return;
    }
    m_layoutSize = layoutSize;
    m_factor = factor;
    m_ratio = ratio;
    m_shrunkStale = true;
    fitCanvasToSize();
    update();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_factor == 1.0) {
        for (const QRect& rect : event->region()) {
            painter.drawImage(rect.topLeft(), m_canvas, rect);
        }
        return;
    }
    if (deviceScale() < 1.0) {
        if (m_shrunkStale) {
            shrinkLines();
        }
        const double ratio = m_shrunk.devicePixelRatio();
        for (const QRect& rect : event->region()) {
            const QRectF device(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
            painter.drawImage(QRectF(rect), m_shrunk, device);
        }
        return;
    }
    // Without smoothing, each map pixel fills the one or more device pixels whose centres it holds.
    painter.scale(m_factor, m_factor);
    for (const QRect& rect : event->region()) {
        const QRect source = QRectF(rect.x() / m_factor, rect.y() / m_factor, rect.width() / m_factor,
                                    rect.height() / m_factor)
                                 .toAlignedRect()
                                 .intersected(m_canvas.rect());
        painter.drawImage(source.topLeft(), m_canvas, source);
    }
}

QSize PaintBox::canvasSize() const
{
    return m_layoutSize.isValid() ? m_layoutSize : size();
}

double PaintBox::deviceScale() const
{
    return m_factor * devicePixelRatioF();
}

QRect PaintBox::toWindow(const QRect& mapPixels) const
{
    if (m_factor == 1.0) {
        return mapPixels;
    }
    return QRectF(mapPixels.x() * m_factor, mapPixels.y() * m_factor, mapPixels.width() * m_factor,
                  mapPixels.height() * m_factor)
        .toAlignedRect();
}

void PaintBox::shrinkLines()
{
    const double ratio = devicePixelRatioF();
    const QSize size(static_cast<int>(std::lround(m_canvas.width() * deviceScale())),
                     static_cast<int>(std::lround(m_canvas.height() * deviceScale())));
    if (m_shrunk.size() != size) {
        m_shrunk = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
    m_shrunk.fill(kTransparent);
    m_shrunk.setDevicePixelRatio(ratio);
    const double across = static_cast<double>(size.width()) / m_canvas.width();
    const double down = static_cast<double>(size.height()) / m_canvas.height();
    for (const QRect& run : m_drawnTiles.rowRuns()) {
        for (int y = run.top(); y <= run.bottom(); ++y) {
            const QRgb* row = m_pixels.data() + y * static_cast<std::ptrdiff_t>(m_canvasWidth);
            const int shrunkY = static_cast<int>((y + 0.5) * down);
            auto* shrunkRow = reinterpret_cast<QRgb*>(m_shrunk.scanLine(shrunkY));
            for (int x = run.left(); x <= run.right(); ++x) {
                if (row[x] != kTransparent) {
                    shrunkRow[static_cast<int>((x + 0.5) * across)] = row[x];
                }
            }
        }
    }
    m_shrunkStale = false;
}

void PaintBox::paintLine(QPoint from, QPoint to)
{
    if (m_canvas.isNull()) {
        return;
    }
    QPainter painter(&m_canvas);
    painter.setPen(m_pen);
    painter.drawLine(from, to);
    const int reach = m_pen.width() / 2 + 1;
    m_drawnTiles.mark(QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach));
}

bool PaintBox::fitCanvasToSize()
{
    const QSize size = canvasSize();
    if (m_canvas.size() == size) {
        return false;
    }
    m_pixels.assign(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()), kTransparent);
    m_canvas = QImage(reinterpret_cast<uchar*>(m_pixels.data()), size.width(), size.height(),
                      QImage::Format_ARGB32_Premultiplied);
    m_canvasWidth = static_cast<std::size_t>(size.width());
    m_canvasHeight = static_cast<std::size_t>(size.height());
    m_drawnTiles = TileGrid(size);
    m_wipedTiles = TileGrid(size);
    m_shrunkStale = true;
    update();
    return true;
}

} // namespace umlenkmagnet
