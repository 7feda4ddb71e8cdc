// Draws the program's icon from its own picture: the five tracks of the example
// settings, traced by the beam tracer over the magnet with the rising field,
// with the target below, cut to a square and set on a rounded card.
// Usage: make_icon SIZE OUTPUT.png [SIZE OUTPUT.png ...]

#include "colour_image.h"
#include "drawing_surface.h"
#include "simulation/beam_tracer.h"
#include "simulation/field_map.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

using namespace umlenkmagnet;

namespace {

// The magnet, the bent tracks and the target lie between these columns; the square
// around them reaches past the map's right edge, where the map is white.
constexpr int kSceneLeft = 250;
constexpr int kSceneRight = kMapWidth;
constexpr int kCropSide = kMapHeight;
constexpr QRect kMapCrop{(kSceneLeft + kSceneRight - kCropSide) / 2, 0, kCropSide, kCropSide};

constexpr QColor kCardColour{255, 255, 255};
constexpr QColor kCardEdgeColour{0, 0, 0, 70};
constexpr QColor kTargetOutline{0, 0, 0};

// Fractions of the icon's side.
constexpr qreal kCardMargin = 1.0 / 32;
constexpr qreal kCardRadius = 0.16;
constexpr qreal kContentPadding = 0.05;
constexpr qreal kTrackWidth = 1.0 / 160;
constexpr qreal kEdgeWidth = 1.0 / 128;
constexpr qreal kMinimumLineWidth = 1.5;

constexpr int kMinimumSize = 16;
constexpr int kMaximumSize = 1024;

// Collects what a run draws as one path in map pixels, through the pixel centres.
class PathSurface : public art::DrawingSurface {
public:
    void refresh() override { m_path = QPainterPath(); }
    void setPen(int, ColourValue colour) override { m_colour = QColor::fromRgb(toQRgb(colour)); }
    void moveTo(int x, int y) override { m_path.moveTo(x + 0.5, y + 0.5); }
    void lineTo(int x, int y) override { m_path.lineTo(x + 0.5, y + 0.5); }

    /// The lines drawn since the last refresh.
    const QPainterPath& path() const { return m_path; }
    /// The colour of the last pen.
    QColor colour() const { return m_colour; }

private:
    QPainterPath m_path;
    QColor m_colour;
};

struct Scene {
    QImage map;
    QPainterPath tracks;
    QColor trackColour;
    QRectF target;
};

Scene traceExample()
{
    const QImage map = loadPicture(QStringLiteral(":/field_map_gradient.png"));
    const FieldMap fieldMap(toColourValues(map));
    const TracerSettings settings = exampleSettings();

    BeamTracer tracer(fieldMap);
    PathSurface surface;
    art::drawTracks(tracer.trace(settings), surface);

    const TargetRect& t = settings.target;
    const QRectF target(t.left - kDrawingAreaOffset, t.top - kDrawingAreaOffset, t.width, t.height);
    return {map, surface.path(), surface.colour(), target};
}

QImage cropMap(const QImage& map)
{
    QImage crop(kMapCrop.size(), QImage::Format_RGB32);
    crop.fill(Qt::white);
    QPainter painter(&crop);
    painter.drawImage(-kMapCrop.topLeft(), map);
    return crop;
}

qreal lineWidth(int size, qreal fraction)
{
    return std::max(kMinimumLineWidth, size * fraction);
}

QImage drawIcon(const Scene& scene, int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);

    const qreal margin = size * kCardMargin;
    const QRectF card = QRectF(0, 0, size, size).adjusted(margin, margin, -margin, -margin);
    const qreal padding = size * kContentPadding;
    const QRectF content = card.adjusted(padding, padding, -padding, -padding);

    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, size * kCardRadius, size * kCardRadius);
    painter.fillPath(cardPath, kCardColour);
    painter.setClipPath(cardPath);

    painter.drawImage(content.topLeft(), cropMap(scene.map).scaled(content.size().toSize(), Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation));

    const qreal scale = content.width() / kMapCrop.width();
    painter.setTransform(QTransform()
                             .translate(content.left(), content.top())
                             .scale(scale, scale)
                             .translate(-kMapCrop.left(), -kMapCrop.top()));
    QPen trackPen(scene.trackColour, lineWidth(size, kTrackWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    trackPen.setCosmetic(true);
    painter.strokePath(scene.tracks, trackPen);
    QPen targetPen(kTargetOutline, 1.0);
    targetPen.setCosmetic(true);
    painter.setPen(targetPen);
    painter.setBrush(QColor(toQRgb(kTargetFill)));
    painter.drawRect(scene.target);

    painter.resetTransform();
    painter.setClipping(false);
    const qreal edge = lineWidth(size, kEdgeWidth);
    painter.strokePath(cardPath, QPen(kCardEdgeColour, edge));
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: make_icon SIZE OUTPUT.png [SIZE OUTPUT.png ...]\n");
        return 2;
    }
    try {
        const Scene scene = traceExample();
        for (int i = 1; i < argc; i += 2) {
            const int size = std::atoi(argv[i]);
            if (size < kMinimumSize || size > kMaximumSize) {
                std::fprintf(stderr, "make_icon: size %s is not between %d and %d\n", argv[i], kMinimumSize,
                             kMaximumSize);
                return 2;
            }
            const QString path = QString::fromLocal8Bit(argv[i + 1]);
            if (!drawIcon(scene, size).save(path, "PNG")) {
                std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
