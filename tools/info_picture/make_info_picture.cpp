// Draws the explanatory info picture of Umlenkmagnet: a short German text on
// why and how a 270° bending magnet with rising field gradient is used, next
// to sketches of a homogeneous dipole and of a dipole with linearly rising
// flux density. The texts are the core's; the window shows the picture. The
// same four sketches are written as SVG too, each at its place in the picture,
// for the web page, which sets the texts around them itself.
// Usage: make_info_picture PICTURE.png SKETCHES.svg

#include "words/interface_texts.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSaveFile>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <cstdio>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

constexpr int kPictureWidth = 940;
constexpr int kPictureHeight = 615;
constexpr qreal kMargin = 20;

constexpr auto kFontFamily = "DejaVu Sans";
constexpr int kTitlePixelSize = 22;
constexpr int kBodyPixelSize = 15;
constexpr int kHeadingPixelSize = 15;
constexpr int kLabelPixelSize = 14;
constexpr int kPoleLetterPixelSize = 18;
constexpr qreal kBodyLineSpacing = 1.3;

constexpr qreal kTitleTop = kMargin;
constexpr qreal kBodyLeft = kMargin;
constexpr qreal kBodyTop = 70;
constexpr qreal kBodyWidth = 450;
constexpr qreal kParagraphGap = 14;

// The right column runs from 500 to 920: the 170 wide top view starts at its left, the 220 wide
// side view ends at its right, which leaves 30 pixels between them.
constexpr qreal kRightColumnLeft = 500;
constexpr qreal kRightColumnRight = kPictureWidth - kMargin;
constexpr qreal kHomogeneousHeadingTop = 70;
constexpr qreal kGradientHeadingTop = 350;
constexpr qreal kHeadingToDiagram = 34;
constexpr qreal kDiagramHeight = 170;
constexpr qreal kTopViewSize = kDiagramHeight;
constexpr qreal kSideViewWidth = 220;
constexpr qreal kLabelGap = 8;

constexpr qreal kPoleThickness = 44;
constexpr int kUniformArrowCount = 6;
constexpr qreal kArrowInset = 14;

// Half the pole gap at the left and right edge of the side view, so the gap shrinks from 124 to 26
// pixels. The left value must stay the larger one, as HyperbolicGap divides by the difference.
constexpr qreal kGapHalfHeightLeft = 62;
constexpr qreal kGapHalfHeightRight = 13;
constexpr qreal kFirstFieldLineX = 28;
// Multiplied by half the gap at the current line to give the step to the next one.
constexpr qreal kFieldLineSpacingPerGap = 0.62;
constexpr qreal kFieldLineBowPerGap = 0.2;
constexpr qreal kFieldLineEndGap = 10;
constexpr int kPoleOutlineSamples = 60;
constexpr qreal kGradientPoleLetterPosition = 0.78;

constexpr qreal kArrowPenWidth = 1.6;
constexpr qreal kArrowHeadLength = 8;
constexpr qreal kArrowHeadHalfWidth = 3.6;
constexpr int kArrowShaftSamples = 32;
constexpr qreal kOutlinePenWidth = 1.2;

const QColor kBackground(255, 255, 255);
const QColor kTextColour(0, 0, 0);
const QColor kOutlineColour(50, 50, 50);
const QColor kArrowColour(30, 30, 30);
const QColor kUniformFieldGrey(154, 154, 154);
const QColor kWeakFieldGrey(210, 210, 210);
const QColor kStrongFieldGrey(60, 60, 60);
const QColor kNorthPoleColour(176, 74, 74);
const QColor kSouthPoleColour(74, 108, 160);
const QColor kPoleLetterColour(255, 255, 255);

// Passes the length along, because a string_view need not end in a null character.
QString fromCore(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sizes are in pixels rather than points, so the layout does not depend on the resolution of the
// paint device.
QFont makeFont(int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// One shape of a sketch, drawn in its order: a path filled with a brush and outlined with a
// pen, or a pole's letter centred in its box.
struct SketchShape {
    QPainterPath path;
    QPen pen = Qt::NoPen;
    QBrush brush = Qt::NoBrush;
    // Decides the kind of shape: when it is not empty, both drawSketch and svgSketch draw the
    // letter and ignore path, pen and brush.
    QString letter;
    QRectF letterBox;
};

// A sketch: its name, under which the page takes it, its place in the picture, the label
// beneath it and its shapes.
struct Sketch {
    // Becomes the id of the SVG element and the stem of its gradient's id, so it must be unique
    // among the sketches.
    QString name;
    QRectF area;
    // Drawn in the picture but not written to the SVG. It is a view, so the text it refers to must
    // outlive the sketch.
    std::string_view label;
    std::vector<SketchShape> shapes;
};

// A heading at 70 puts the top view at (500, 104), 170 by 170 pixels.
QRectF topViewRect(qreal headingTop)
{
    return {kRightColumnLeft, headingTop + kHeadingToDiagram, kTopViewSize, kDiagramHeight};
}

QRectF sideViewRect(qreal headingTop)
{
    return {kRightColumnRight - kSideViewWidth, headingTop + kHeadingToDiagram, kSideViewWidth,
            kDiagramHeight};
}

void drawTitle(QPainter& painter)
{
    painter.setFont(makeFont(kTitlePixelSize, true));
    painter.setPen(kTextColour);
    const QRectF area(kMargin, kTitleTop, kPictureWidth - 2 * kMargin, kBodyTop - kTitleTop);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, fromCore(umlenkmagnet::kInfoTitleText.text));
}

// Breaks the lines itself instead of using drawText, so that the line spacing can be set. Returns
// the height used, with the spacing below the last line, from which drawBody finds the top of the
// next paragraph.
qreal drawParagraph(QPainter& painter, const QString& text, const QPointF& topLeft)
{
    const QFont font = makeFont(kBodyPixelSize, false);
    const qreal lineHeight = QFontMetricsF(font).height() * kBodyLineSpacing;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width is what breaks the text, so it must be set before the next line is created.
        line.setLineWidth(kBodyWidth);
        line.setPosition(QPointF(0, height));
        height += lineHeight;
    }
    layout.endLayout();
    painter.setPen(kTextColour);
    layout.draw(&painter, topLeft);
    return height;
}

void drawBody(QPainter& painter)
{
    qreal top = kBodyTop;
    for (const umlenkmagnet::InterfaceText& paragraph : umlenkmagnet::kInfoParagraphTexts) {
        // Paragraphs are stacked by their measured heights, so a longer text pushes the later ones
        // down; nothing stops the column at the picture's bottom edge.
        top += drawParagraph(painter, fromCore(paragraph.text), QPointF(kBodyLeft, top)) + kParagraphGap;
    }
}

void drawHeading(QPainter& painter, std::string_view text, qreal top)
{
    painter.setFont(makeFont(kHeadingPixelSize, true));
    painter.setPen(kTextColour);
    const QRectF area(kRightColumnLeft, top, kRightColumnRight - kRightColumnLeft,
                      kHeadingToDiagram);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, fromCore(text));
}

void drawLabel(QPainter& painter, std::string_view text, const QRectF& diagram)
{
    // The font has to be set first, since the height of the label's area is measured from the
    // painter's font.
    painter.setFont(makeFont(kLabelPixelSize, false));
    painter.setPen(kTextColour);
    const QRectF area(diagram.left(), diagram.bottom() + kLabelGap, diagram.width(),
                      QFontMetricsF(painter.font()).height());
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, fromCore(text));
}

QPen outlinePen()
{
    return {kOutlineColour, kOutlinePenWidth};
}

QPainterPath rectanglePath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// Adds a filled triangle with its point at tip and its base centred on base. The two points must
// differ, because the direction is divided by their distance.
void addArrowHead(std::vector<SketchShape>& shapes, const QPointF& base, const QPointF& tip)
{
    const QLineF axis(base, tip);
    const QPointF along = (tip - base) / axis.length();
    // The direction turned by a right angle: for an arrow pointing down, along is (0, 1) and
    // across is (-1, 0).
    const QPointF across(-along.y(), along.x());
    QPainterPath head(tip);
    head.lineTo(base + across * kArrowHeadHalfWidth);
    head.lineTo(base - across * kArrowHeadHalfWidth);
    head.closeSubpath();
    shapes.push_back({head, Qt::NoPen, kArrowColour});
}

// Draws an arrow along any course, straight or curved. The shaft stops one head length before the
// end and is stored as short straight pieces, because svgPathData takes each path element for a
// point of a polyline. The course must be longer than the head: the uniform gap of 82 pixels
// leaves a shaft of 74.
void addArrow(std::vector<SketchShape>& shapes, const QPainterPath& course)
{
    const qreal shaftLength = course.length() - kArrowHeadLength;
    QPainterPath shaft(course.pointAtPercent(0));
    for (int sample = 1; sample <= kArrowShaftSamples; ++sample) {
        const qreal length = shaftLength * sample / kArrowShaftSamples;
        // On a curve the percentage is not proportional to the length, so percentAtLength converts
        // it; this keeps the samples evenly spaced along the course.
        shaft.lineTo(course.pointAtPercent(course.percentAtLength(length)));
    }
    // The flat cap ends the shaft at the base of the head instead of reaching into it.
    shapes.push_back({shaft, QPen(kArrowColour, kArrowPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin)});
    // The head points from the shaft's end to the course's end, so on a curved course it follows
    // the last bit of the curve.
    addArrowHead(shapes, shaft.currentPosition(), course.pointAtPercent(1));
}

void addStraightArrow(std::vector<SketchShape>& shapes, const QPointF& from, const QPointF& to)
{
    QPainterPath course(from);
    course.lineTo(to);
    addArrow(shapes, course);
}

// Adds the outline before the letter, since later shapes cover earlier ones. The letter gets a
// square box twice its pixel size, centred on the point given.
void addPole(std::vector<SketchShape>& shapes, const QPainterPath& outline, const QColor& colour,
             const QString& letter, const QPointF& letterCentre)
{
    shapes.push_back({outline, outlinePen(), colour});
    const qreal box = kPoleLetterPixelSize * 2;
    shapes.push_back({{}, Qt::NoPen, Qt::NoBrush, letter,
                      QRectF(letterCentre - QPointF(box / 2, box / 2), QSizeF(box, box))});
}

Sketch uniformTopView(const QRectF& area)
{
    return {QStringLiteral("uniformTopView"), area, umlenkmagnet::kTopViewText.text,
            {{rectanglePath(area), outlinePen(), kUniformFieldGrey}}};
}

Sketch uniformSideView(const QRectF& area)
{
    Sketch sketch{QStringLiteral("uniformSideView"), area, umlenkmagnet::kSideViewText.text, {}};
    const QRectF north(area.left(), area.top(), area.width(), kPoleThickness);
    const QRectF south(area.left(), area.bottom() - kPoleThickness, area.width(), kPoleThickness);
    addPole(sketch.shapes, rectanglePath(north), kNorthPoleColour, QStringLiteral("N"), north.center());
    addPole(sketch.shapes, rectanglePath(south), kSouthPoleColour, QStringLiteral("S"), south.center());
    // Six arrows have five spaces between them: (220 - 28) / 5 = 38.4, so the first stands at x =
    // 714 and the last at 906. Equal spacing stands for the uniform field.
    const qreal spacing = (area.width() - 2 * kArrowInset) / (kUniformArrowCount - 1);
    for (int index = 0; index < kUniformArrowCount; ++index) {
        const qreal x = area.left() + kArrowInset + index * spacing;
        addStraightArrow(sketch.shapes, QPointF(x, north.bottom()), QPointF(x, south.top()));
    }
    return sketch;
}

Sketch gradientTopView(const QRectF& area)
{
    // The shading must run exactly from the left to the right edge of the area: svgGradient writes
    // no coordinates and relies on SVG's default, which spans the shape's box in the same way.
    QLinearGradient shading(area.topLeft(), area.topRight());
    shading.setColorAt(0, kWeakFieldGrey);
    shading.setColorAt(1, kStrongFieldGrey);
    return {QStringLiteral("gradientTopView"), area, umlenkmagnet::kTopViewText.text,
            {{rectanglePath(area), outlinePen(), shading}}};
}

// Half the pole gap of the gradient magnet at a horizontal position measured
// from the left edge of the side view. The gap follows a hyperbola, so the
// flux density, which is inversely proportional to the gap, rises linearly.
class HyperbolicGap {
public:
    // Solves scale / (x + offset) for the two known half heights at x = 0 and x = width. A width
    // of 220 gives an offset of about 58.4 and a scale of about 3619, hence 62 at the left and 13
    // at the right.
    explicit HyperbolicGap(qreal width)
        : m_offset(kGapHalfHeightRight * width / (kGapHalfHeightLeft - kGapHalfHeightRight)),
          m_scale(kGapHalfHeightLeft * m_offset)
    {
    }

    // In the middle, at x = 110, this is about 21.5, well below the mean of 62 and 13, because it
    // is the reciprocal that changes linearly.
    qreal halfHeight(qreal x) const { return m_scale / (x + m_offset); }

    // The derivative of halfHeight, negative because the gap narrows to the right. fieldLineCourse
    // needs it for the direction at right angles to the pole face.
    qreal slope(qreal x) const { return -m_scale / ((x + m_offset) * (x + m_offset)); }

private:
    qreal m_offset;
    qreal m_scale;
};

// Outlines one pole from its flat back along the curved face and back again. A side of -1 gives
// the upper pole and 1 the lower one, mirrored at the middle line.
QPainterPath gradientPoleOutline(const QRectF& area, const HyperbolicGap& gap, qreal side)
{
    const qreal middle = area.center().y();
    const qreal back = side < 0 ? area.top() : area.bottom();
    QPainterPath outline(QPointF(area.left(), back));
    // Runs to the last sample inclusive, so that the face reaches both edges of the area.
    for (int sample = 0; sample <= kPoleOutlineSamples; ++sample) {
        const qreal x = area.width() * sample / kPoleOutlineSamples;
        outline.lineTo(area.left() + x, middle + side * gap.halfHeight(x));
    }
    outline.lineTo(area.right(), back);
    outline.closeSubpath();
    return outline;
}

// A field line from the upper pole face to the lower one at the same x. It leaves and meets the
// faces at right angles, which makes it bulge to the left, towards the wider gap.
QPainterPath fieldLineCourse(const QRectF& area, const HyperbolicGap& gap, qreal x)
{
    const qreal middle = area.center().y();
    const qreal halfHeight = gap.halfHeight(x);
    const QPointF start(area.left() + x, middle - halfHeight);
    const QPointF end(area.left() + x, middle + halfHeight);
    const qreal bow = kFieldLineBowPerGap * 2 * halfHeight;
    // The upper face has the tangent (1, -slope), so (slope, 1) is perpendicular to it and points
    // down into the gap. At x = 28 the slope is about -0.49 and the unit vector about (-0.44,
    // 0.90).
    const QPointF normal = QPointF(gap.slope(x), 1) / std::hypot(gap.slope(x), qreal(1));
    const QPointF mirroredNormal(normal.x(), -normal.y());
    QPainterPath course(start);
    // The control points lie on the two normals, a fifth of the gap away from the ends, and mirror
    // each other, so the line is symmetric about the middle.
    course.cubicTo(start + normal * bow, end + mirroredNormal * bow, end);
    return course;
}

Sketch gradientSideView(const QRectF& area)
{
    Sketch sketch{QStringLiteral("gradientSideView"), area, umlenkmagnet::kSideViewText.text, {}};
    const HyperbolicGap gap(area.width());
    const qreal middle = area.center().y();
    const qreal letterX = area.width() * kGradientPoleLetterPosition;
    // Puts the letter halfway between the pole's back and its face: at 78 percent of the width the
    // half gap is about 15.7, so the letter is (85 + 15.7) / 2, or about 50 pixels, from the
    // middle.
    const qreal letterOffset = (area.height() / 2 + gap.halfHeight(letterX)) / 2;
    addPole(sketch.shapes, gradientPoleOutline(area, gap, -1), kNorthPoleColour, QStringLiteral("N"),
            QPointF(area.left() + letterX, middle - letterOffset));
    addPole(sketch.shapes, gradientPoleOutline(area, gap, 1), kSouthPoleColour, QStringLiteral("S"),
            QPointF(area.left() + letterX, middle + letterOffset));
    // Each line is placed from the one before, closer together where the gap is narrow.
    qreal x = kFirstFieldLineX;
    // Ends because the half gap is positive and each step moves right. The limit keeps the last
    // line clear of the narrow edge.
    while (x < area.width() - kFieldLineEndGap) {
        addArrow(sketch.shapes, fieldLineCourse(area, gap, x));
        // A step in proportion to the gap makes the density of lines follow the flux density: from
        // x = 28 the half gap of about 41.9 gives a step of 26, the next one about 20.
        x += kFieldLineSpacingPerGap * gap.halfHeight(x);
    }
    return sketch;
}

// The one source for the PNG and the SVG, so a change to a sketch shows in both. The uniform
// dipole takes the upper row and the gradient dipole the lower.
std::vector<Sketch> sketches()
{
    return {uniformTopView(topViewRect(kHomogeneousHeadingTop)),
            uniformSideView(sideViewRect(kHomogeneousHeadingTop)),
            gradientTopView(topViewRect(kGradientHeadingTop)),
            gradientSideView(sideViewRect(kGradientHeadingTop))};
}

void drawSketch(QPainter& painter, const Sketch& sketch)
{
    for (const SketchShape& shape : sketch.shapes) {
        if (shape.letter.isEmpty()) {
            // Pen and brush are set for each path, even to none, so that nothing carries over from
            // the shape before.
            painter.setPen(shape.pen);
            painter.setBrush(shape.brush);
            painter.drawPath(shape.path);
        } else {
            painter.setFont(makeFont(kPoleLetterPixelSize, true));
            painter.setPen(kPoleLetterColour);
            painter.drawText(shape.letterBox, Qt::AlignCenter, shape.letter);
        }
    }
    drawLabel(painter, sketch.label, sketch.area);
}

void drawPicture(QPainter& painter)
{
    drawTitle(painter);
    drawBody(painter);
    drawHeading(painter, umlenkmagnet::kUniformDipoleHeadingText.text, kHomogeneousHeadingTop);
    drawHeading(painter, umlenkmagnet::kGradientDipoleHeadingText.text, kGradientHeadingTop);
    for (const Sketch& sketch : sketches()) {
        drawSketch(painter, sketch);
    }
}

// Needs a QGuiApplication to exist, since text is drawn. The picture is painted with an alpha
// channel for smooth blending, then stored without one; nothing is lost, as the background is
// filled opaque.
QImage renderPicture()
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawPicture(painter);
    // Painting has to be finished before the image is converted.
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// ---- The sketches as SVG ---------------------------------------------------------------

// A coordinate to a tenth of a pixel, which is finer than the screen shows the sketches.
QString svgNumber(qreal value)
{
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QLatin1String(".0"))) {
        text.chop(2);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString svgPoint(const QPointF& point)
{
    return svgNumber(point.x()) + u' ' + svgNumber(point.y());
}

// The least distance by which a point of a polyline may stand off the line through its
// neighbours and still be left out of the SVG: a tenth of a pixel, far below what the
// screen shows, so that straight runs take two points and curves a few.
constexpr qreal kSvgTolerance = 0.1;

qreal distanceFromLine(const QPointF& point, const QPointF& from, const QPointF& to)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    // Happens for a closed outline, whose first and last points coincide: there is no line then,
    // so the distance to that point is used.
    if (length == 0) {
        return std::hypot(point.x() - from.x(), point.y() - from.y());
    }
    return std::abs(along.x() * (from.y() - point.y()) - along.y() * (from.x() - point.x())) / length;
}

// The points of the polyline that its shape needs (Ramer, Douglas and Peucker), first and
// last always.
void keepNeeded(const std::vector<QPointF>& points, std::size_t first, std::size_t last, std::vector<bool>& kept)
{
    qreal farthest = 0;
    std::size_t found = first;
    for (std::size_t index = first + 1; index < last; ++index) {
        const qreal distance = distanceFromLine(points[index], points[first], points[last]);
        if (distance > farthest) {
            farthest = distance;
            found = index;
        }
    }
    if (farthest > kSvgTolerance) {
        kept[found] = true;
        keepNeeded(points, first, found, kept);
        keepNeeded(points, found, last, kept);
    }
}

// A polyline as SVG path data, closed where it returns to its start as a closed subpath of
// Qt's does.
QString svgPolyline(const std::vector<QPointF>& points)
{
    const bool closed = points.size() > 2 && points.front() == points.back();
    std::vector<bool> kept(points.size(), false);
    kept.front() = true;
    kept.back() = true;
    keepNeeded(points, 0, points.size() - 1, kept);
    QString data = u'M' + svgPoint(points.front()) + u'L';
    // A closed polyline leaves out its last point, because Z already draws the line back to the
    // start.
    const std::size_t end = closed ? points.size() - 1 : points.size();
    QString separator;
    for (std::size_t index = 1; index < end; ++index) {
        if (kept[index]) {
            data += separator + svgPoint(points[index]);
            separator = u' ';
        }
    }
    return closed ? data + u'Z' : data;
}

// The path's subpaths, which are polylines: the sketches draw their curves as points.
QString svgPathData(const QPainterPath& path)
{
    QString data;
    std::vector<QPointF> points;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        // A new start ends the polyline collected so far; the last one has no start after it and
        // is added on return.
        if (element.isMoveTo() && !points.empty()) {
            data += svgPolyline(points);
            points.clear();
        }
        points.emplace_back(element.x, element.y);
    }
    return points.empty() ? data : data + svgPolyline(points);
}

// Begins with a space so that calls can be chained. The value is written as it is, so it must not
// contain quotes or other characters special to XML.
QString svgAttribute(const char* name, const QString& value)
{
    return u' ' + QLatin1String(name) + QStringLiteral("=\"") + value + u'"';
}

// The paint of a shape: its fill (a horizontal gradient by the id given) and its outline,
// with the attributes that differ from SVG's defaults.
QString svgPaint(const SketchShape& shape, const QString& gradientId)
{
    QString attributes;
    switch (shape.brush.style()) {
    case Qt::SolidPattern:
        attributes += svgAttribute("fill", shape.brush.color().name());
        break;
    case Qt::LinearGradientPattern:
        attributes += svgAttribute("fill", QStringLiteral("url(#") + gradientId + u')');
        break;
    default:
        // Has to be written out, since SVG fills a path in black when no fill is given.
        attributes += svgAttribute("fill", QStringLiteral("none"));
        break;
    }
    if (shape.pen.style() != Qt::NoPen) {
        attributes += svgAttribute("stroke", shape.pen.color().name());
        attributes += svgAttribute("stroke-width", svgNumber(shape.pen.widthF()));
        // SVG's default is the mitre join, so that one is left out. Caps are not written either:
        // the flat cap of the arrow shafts is SVG's default.
        if (shape.pen.joinStyle() == Qt::RoundJoin) {
            attributes += svgAttribute("stroke-linejoin", QStringLiteral("round"));
        } else if (shape.pen.joinStyle() == Qt::BevelJoin) {
            attributes += svgAttribute("stroke-linejoin", QStringLiteral("bevel"));
        }
    }
    return attributes;
}

// A gradient across the shape's box from left to right, as the brush's stops give it.
QString svgGradient(const QBrush& brush, const QString& id)
{
    QString element = QStringLiteral("<linearGradient") + svgAttribute("id", id) + u'>';
    for (const QGradientStop& stop : brush.gradient()->stops()) {
        element += QStringLiteral("<stop") + svgAttribute("offset", svgNumber(stop.first))
            + svgAttribute("stop-color", stop.second.name()) + QStringLiteral("/>");
    }
    return element + QStringLiteral("</linearGradient>");
}

// Middle anchor and central baseline stand in for Qt's centred alignment in the letter box. The
// font family is inherited from the outermost element.
QString svgLetter(const SketchShape& shape)
{
    const QPointF centre = shape.letterBox.center();
    return QStringLiteral("<text") + svgAttribute("x", svgNumber(centre.x())) + svgAttribute("y", svgNumber(centre.y()))
        + svgAttribute("text-anchor", QStringLiteral("middle"))
        + svgAttribute("dominant-baseline", QStringLiteral("central"))
        + svgAttribute("font-size", QString::number(kPoleLetterPixelSize))
        + svgAttribute("font-weight", QStringLiteral("bold")) + svgAttribute("fill", kPoleLetterColour.name())
        + u'>' + shape.letter.toHtmlEscaped() + QStringLiteral("</text>");
}

// One sketch as an SVG element of its own, on one line, in the picture's coordinates and at
// its place in it, a pixel larger on each side for its outline.
QString svgSketch(const Sketch& sketch)
{
    const QRectF box = sketch.area.adjusted(-1, -1, 1, 1);
    // The viewBox repeats position and size, so the sketch is neither scaled nor shifted. The
    // first top view gives 499 103 172 172; the outline, 1.2 wide, reaches 0.6 beyond the area and
    // fits in the added pixel.
    QString element = QStringLiteral("<svg") + svgAttribute("id", sketch.name) + svgAttribute("x", svgNumber(box.x()))
        + svgAttribute("y", svgNumber(box.y())) + svgAttribute("width", svgNumber(box.width()))
        + svgAttribute("height", svgNumber(box.height()))
        + svgAttribute("viewBox", svgPoint(box.topLeft()) + u' ' + svgPoint(QPointF(box.width(), box.height())))
        + u'>';
    // Ids are shared across the whole document, so the sketch's name keeps them apart. This works
    // for one gradient shape per sketch.
    const QString gradientId = sketch.name + QStringLiteral("Shading");
    for (const SketchShape& shape : sketch.shapes) {
        if (!shape.letter.isEmpty()) {
            element += svgLetter(shape);
            continue;
        }
        if (shape.brush.style() == Qt::LinearGradientPattern) {
            element += svgGradient(shape.brush, gradientId);
        }
        element += QStringLiteral("<path") + svgAttribute("d", svgPathData(shape.path)) + svgPaint(shape, gradientId)
            + QStringLiteral("/>");
    }
    return element + QStringLiteral("</svg>");
}

// Writes each sketch on a line of its own inside a root element with the picture's size and font.
// Title, paragraphs, headings and labels are not included.
QByteArray sketchesSvg()
{
    QString document = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"")
        + svgAttribute("width", QString::number(kPictureWidth)) + svgAttribute("height", QString::number(kPictureHeight))
        + svgAttribute("viewBox", QStringLiteral("0 0 %1 %2").arg(kPictureWidth).arg(kPictureHeight))
        + svgAttribute("font-family", QString::fromLatin1(kFontFamily)) + QStringLiteral(">\n");
    for (const Sketch& sketch : sketches()) {
        document += svgSketch(sketch) + u'\n';
    }
    return (document + QStringLiteral("</svg>\n")).toUtf8();
}

// QSaveFile replaces the target at commit, so after a failed or short write the earlier file is
// still there.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}

// Returns 0 on success, 1 when a file could not be saved and 2 on a wrong number of arguments. The
// picture is committed before the sketches are written, so a failure there leaves the new picture
// in place.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: %s PICTURE.png SKETCHES.svg\n", argc > 0 ? argv[0] : "make_info_picture");
        return 2;
    }
    // The platform is chosen while the application object is built, so this must come first. It
    // lets the tool run without a display and respects a value already set.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QString picturePath = QString::fromLocal8Bit(argv[1]);
    // The picture is stored with the strongest compression (quality 0 is zlib's level 9 for
    // PNG); its pixels stay the same.
    constexpr int kSmallestFile = 0;
    QSaveFile picture(picturePath);
    // The checks run in order and stop at the first failure, so the picture is rendered once the
    // file is open and replaces the old one when it was encoded in full.
    if (!picture.open(QIODevice::WriteOnly) || !renderPicture().save(&picture, "PNG", kSmallestFile)
        || !picture.commit()) {
        std::fprintf(stderr, "Could not save the info picture to %s\n", argv[1]);
        return 1;
    }
    if (!writeWhole(QString::fromLocal8Bit(argv[2]), sketchesSvg())) {
        std::fprintf(stderr, "Could not save the info sketches to %s\n", argv[2]);
        return 1;
    }
    return 0;
}
