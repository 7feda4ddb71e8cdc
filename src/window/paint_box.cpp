#include "paint_box.h"

#include "picture/drawing_area_picture.h"
#include "simulation/field_map.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

namespace {

constexpr QRgb kTransparent = 0;
// Qt hands a fill of 96 lines or more out to threads, which costs far more than it saves
// on rectangles this small, so a tall changed area is repainted in bands of fewer lines.
constexpr int kRepaintBandRows = 64;

// Calls paint with each part of the rectangle, top to bottom, of at most kRepaintBandRows rows.
template <class Paint>
void forEachBand(const QRect& rect, Paint paint)
{
    for (int top = rect.top(); top <= rect.bottom(); top += kRepaintBandRows) {
        paint(QRect(rect.left(), top, rect.width(), std::min(kRepaintBandRows, rect.bottom() + 1 - top)));
    }
}

} // namespace

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
}

void PaintBox::showLayersOf(const DrawingAreaPicture& picture)
{
    m_picture = &picture;
    // The layers are 0xAARRGGBB values, opaque or wholly transparent: Qt's premultiplied ARGB.
    m_canvas = QImage(reinterpret_cast<const uchar*>(picture.layerPixels()), kMapWidth, kMapHeight,
                      QImage::Format_ARGB32_Premultiplied);
    m_whole = QImage();
    m_shrunkStale = true;
    updateOpacity();
}

void PaintBox::showPictureOf(const DrawingAreaPicture& picture)
{
    showLayersOf(picture);
    // Pixels in Qt's order are copied to the screen as they are; Qt converts the canvas's order.
    m_whole = QImage(reinterpret_cast<const uchar*>(picture.pixels()), kMapWidth, kMapHeight,
                     picture.pixelOrder() == PixelOrder::Argb ? QImage::Format_RGB32 : QImage::Format_RGBX8888);
    updateOpacity();
}

void PaintBox::repaintChanges(const std::vector<ChangedRect>& changes)
{
    m_shrunkStale = true;
    if (showsWholePicture()) {
        for (const ChangedRect& change : changes) {
            repaint(QRect(change.left, change.top, change.right - change.left, change.bottom - change.top));
        }
        return;
    }
    // One rectangle at a time: painting a region of many would make Qt clip every line
    // of the map beneath to it and hand the work out to threads.
    for (const ChangedRect& change : changes) {
        forEachBand(QRect(change.left, change.top, change.right - change.left, change.bottom - change.top),
                    [this](const QRect& band) { repaint(toWindow(band)); });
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
    updateOpacity();
    update();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    if (m_canvas.isNull()) {
        return;
    }
    QPainter painter(this);
    if (showsWholePicture()) {
        for (const QRect& rect : event->region()) {
            forEachBand(rect, [&](const QRect& band) { painter.drawImage(band.topLeft(), m_whole, band); });
        }
        return;
    }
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

double PaintBox::deviceScale() const
{
    return m_factor * devicePixelRatioF();
}

bool PaintBox::showsWholePicture() const
{
    return !m_whole.isNull() && deviceScale() == 1.0;
}

void PaintBox::updateOpacity()
{
    setAttribute(Qt::WA_OpaquePaintEvent, showsWholePicture());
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

// Only the layers' own pixels are moved, the comparison's first and the tracks over them,
// so that the work follows the length of the tracks, not the size of the picture.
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
    const std::uint32_t* layers = m_picture->layerPixels();
    for (const std::vector<Pixel>* pixels : {&m_picture->comparisonPixels(), &m_picture->trackPixels()}) {
        for (const Pixel& p : *pixels) {
            auto* shrunkRow = reinterpret_cast<QRgb*>(m_shrunk.scanLine(static_cast<int>((p.y + 0.5) * down)));
            shrunkRow[static_cast<int>((p.x + 0.5) * across)] =
                layers[static_cast<std::size_t>(p.y) * kMapWidth + static_cast<std::size_t>(p.x)];
        }
    }
    m_shrunkStale = false;
}

} // namespace umlenkmagnet
