/*
 * Paints a finished diagram description with Qt, either through a caller's painter or into a new
 * picture. The order of painting decides what covers what: marks lie over the lines, and texts
 * over both. Positions come from the drawing, and only a text's extent is measured here, from its
 * font.
 */
#include "diagram_picture.h"

#include "colour_image.h"
#include "picture_of_drawing_area.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace umlenkmagnet {

namespace {

QColor colourOf(ColourValue colour)
{
    return QColor(toQRgb(colour));
}

void paintText(QPainter& painter, const DiagramText& text)
{
    const QFont font = pictureFont(text.pixelSize);
    const QString words = QString::fromStdString(text.text);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(words);
    const int height = metrics.height();
    // Offset of the text's left edge from its anchor, along the writing direction: for a width of
    // 40 it is 0, -20 or -40.
    const int left = text.align == TextAlign::Left ? 0 : text.align == TextAlign::Centre ? -width / 2 : -width;
    painter.save();
    // With the origin moved to the anchor, the rotation turns the text about that point, and the
    // offsets below hold for level and upright texts alike. An upright text reads from bottom to
    // top.
    painter.translate(text.anchor.x, text.anchor.y);
    if (text.upright) {
        painter.rotate(-90);
    }
    painter.setFont(font);
    painter.setPen(colourOf(text.colour));
    painter.drawText(QRect(left, -height / 2, width, height), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     words);
    painter.restore();
}

} // namespace

void paintDiagram(QPainter& painter, const DiagramDrawing& drawing)
{
    // Saved and restored around everything, so the caller's painter gets back its own pen, brush,
    // render hints and transformation.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Pixel centres, so that a one-pixel line covers whole pixels as on the page's canvas.
    painter.translate(0.5, 0.5);
    painter.setBrush(Qt::NoBrush);
    for (const DiagramLine& line : drawing.lines) {
        QPolygon polygon;
        for (const Pixel& p : line.points) {
            polygon << QPoint(p.x, p.y);
        }
        painter.setPen(QPen(colourOf(line.colour), line.width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPolyline(polygon);
    }
    for (const DiagramMark& mark : drawing.marks) {
        const QColor colour = colourOf(mark.colour);
        if (mark.hollow) {
            painter.setPen(QPen(colour, mark.width));
            // The white filling hides the lines that run beneath a hollow mark, leaving its ring
            // clear.
            painter.setBrush(Qt::white);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
        }
        painter.drawEllipse(QPoint(mark.centre.x, mark.centre.y), mark.radius, mark.radius);
    }
    // The half-pixel shift is for lines and marks alone; texts are placed from the unshifted
    // anchor.
    painter.translate(-0.5, -0.5);
    for (const DiagramText& text : drawing.texts) {
        paintText(painter, text);
    }
    painter.restore();
}

QImage diagramPicture(const DiagramDrawing& drawing)
{
    QImage picture(drawing.width, drawing.height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, and paintDiagram paints no background of its own.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paintDiagram(painter, drawing);
    return picture;
}

} // namespace umlenkmagnet
