/*
 * Draws the scene into images held in memory: sceneBackground combines a field map with the
 * target, PictureSurface draws tracks over such a background, and drawReadout puts the text on
 * top. The surface keeps an untouched background beside the working image, so a refresh wipes the
 * tracks without building the scene again. The pen and the current point carry over from call to
 * call, so setPen and moveTo come before the lines that depend on them.
 */
#include "scene_picture.h"

#include "colour_image.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace umlenkmagnet {

namespace {

const QString kGradientMap = QStringLiteral(":/field_map_gradient.png");
const QString kUniformMap = QStringLiteral(":/field_map_uniform.png");
const QColor kTargetFill(64, 128, 128);
constexpr int kTargetOutlineWidth = 1;
// The read-out label sits at client point (16, 384) of the window.
const QPoint kReadoutPosition(16 - kDrawingAreaOffset, 384 - kDrawingAreaOffset);
constexpr int kReadoutPixelSize = 13;

} // namespace

PictureSurface::PictureSurface(const QImage& background)
    : m_background(background.convertToFormat(QImage::Format_RGB32))
    , m_image(m_background)
{
}

void PictureSurface::refresh()
{
    // QImage shares its data until written to, so the pixels are copied only when the next line is
    // drawn.
    m_image = m_background;
}

void PictureSurface::setPen(int width, ColourValue colour)
{
    m_pen = QPen(QColor(toQRgb(colour)), width);
}

void PictureSurface::moveTo(int x, int y)
{
    m_current = QPoint(x, y);
}

void PictureSurface::lineTo(int x, int y)
{
    // A non-antialiased 1-pixel line includes both end pixels, even at length zero.
    const QPoint end(x, y);
    // The painter lives for one line only, so the image is free to be read or replaced between
    // calls.
    QPainter painter(&m_image);
    painter.setPen(m_pen);
    painter.drawLine(m_current, end);
    // The next line starts here, so successive calls draw a connected track.
    m_current = end;
}

QImage sceneBackground(bool gradientOn, const TargetRect& target)
{
    QImage background = loadPicture(gradientOn ? kGradientMap : kUniformMap).convertToFormat(QImage::Format_RGB32);
    // The target is given in window coordinates; subtracting the offset moves it into the
    // picture's own.
    const QRect outline(target.left - kDrawingAreaOffset, target.top - kDrawingAreaOffset, target.width,
                        target.height);
    QPainter painter(&background);
    painter.fillRect(outline, Qt::black);
    // The black rectangle stays visible as a border: a target of 10 x 10 gets a fill of 8 x 8.
    painter.fillRect(outline.adjusted(kTargetOutlineWidth, kTargetOutlineWidth, -kTargetOutlineWidth,
                                      -kTargetOutlineWidth),
                     kTargetFill);
    return background;
}

void drawReadout(QImage& picture, const QString& text)
{
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(kReadoutPixelSize);
    font.setWeight(QFont::Normal);
    const QRect box(kReadoutPosition, QFontMetrics(font).size(Qt::TextSingleLine, text));
    QPainter painter(&picture);
    painter.fillRect(box, Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace umlenkmagnet
