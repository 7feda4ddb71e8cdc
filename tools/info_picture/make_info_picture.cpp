// Draws the explanatory info picture of Umlenkmagnet: a short German text on
// why and how a 270° bending magnet with rising field gradient is used, next
// to sketches of a homogeneous dipole and of a dipole with linearly rising
// flux density. Usage: make_info_picture OUTPUT.png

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
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <cstdio>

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
// The text column ends at 20 + 450 = 470, which leaves 30 pixels before the right column at 500.
constexpr qreal kBodyWidth = 450;
constexpr qreal kParagraphGap = 14;

constexpr qreal kRightColumnLeft = 500;
constexpr qreal kRightColumnRight = kPictureWidth - kMargin;
constexpr qreal kHomogeneousHeadingTop = 70;
// Leaves room for the first diagram and its label: that diagram runs from 70 + 34 = 104 to 274,
// and its label starts at 282. The second runs from 384 to 554 with its label at 562, inside the
// picture's height of 615.
constexpr qreal kGradientHeadingTop = 350;
constexpr qreal kHeadingToDiagram = 34;
constexpr qreal kDiagramHeight = 170;
constexpr qreal kTopViewSize = kDiagramHeight;
constexpr qreal kSideViewWidth = 220;
constexpr qreal kLabelGap = 8;

constexpr qreal kPoleThickness = 44;
// Must be at least 2, since the spacing is divided by one less than this.
constexpr int kUniformArrowCount = 6;
constexpr qreal kArrowInset = 14;

// Half the gap at the left and right edge of the side view. Both must stay below half the
// diagram's height, 85, for the poles to have any thickness, and the left must be the larger,
// because HyperbolicGap divides by their difference.
constexpr qreal kGapHalfHeightLeft = 62;
constexpr qreal kGapHalfHeightRight = 13;
constexpr qreal kFirstFieldLineX = 28;
// Multiplies half the gap, while kFieldLineBowPerGap below multiplies the whole gap.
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

const QString kTitle = QStringLiteral("Umlenkmagnet (270°) mit ansteigendem Feldgradienten");
const QString kHomogeneousHeading = QStringLiteral("Dipolmagnet mit homogenem Magnetfeld:");
const QString kGradientHeading = QStringLiteral("Dipolmagnet mit linear ansteigender Flussdichte");
const QString kTopViewLabel = QStringLiteral("Aufsicht");
const QString kSideViewLabel = QStringLiteral("Seitenansicht");

const QStringList kBodyParagraphs = {
    QStringLiteral(
        "Medizinische Linearbeschleuniger sind wegen ihrer Länge waagerecht im "
        "Bestrahlungsgerät eingebaut. Ihr Elektronenstrahl muss deshalb um 90° "
        "nach unten zur Patientenliege umgelenkt werden. Dort wird er entweder "
        "direkt zur Bestrahlung genutzt, oder er trifft auf ein Target und "
        "erzeugt harte Röntgenstrahlung."),
    QStringLiteral(
        "Die Elektronen verlassen den Beschleuniger jedoch nicht alle mit "
        "derselben Energie: Der Strahl besitzt eine gewisse Energieunschärfe. "
        "In einem einfachen 90°-Sektormagneten mit homogenem Feld laufen "
        "schnellere Elektronen auf größeren Kreisbahnen als langsamere. Der "
        "Strahl würde dadurch aufgefächert und verlöre seine Schärfe."),
    QStringLiteral(
        "Abhilfe schafft ein Magnetfeld, dessen Flussdichte quer zum Strahl "
        "linear ansteigt. Man erzeugt es mit hyperbolisch geformten Polschuhen, "
        "deren Abstand zur einen Seite hin abnimmt. Ein solches Feld sammelt "
        "die Teilchen wieder zu einem schmalen Bündel. Werden sie dabei um "
        "insgesamt 270° umgelenkt, so treffen sich Elektronen unterschiedlicher "
        "Geschwindigkeit wieder in einem Punkt. Steht dort ein Metalltarget im "
        "gebündelten Strahl, entsteht durch Bremsstrahlung harte, stark nach "
        "vorn gerichtete Röntgenstrahlung."),
};

// Sizes are in pixels rather than points, so the text does not change with the platform's screen
// resolution. Fonts are made on call because Qt wants a QGuiApplication to exist before a QFont;
// the constants above are built before main runs.
QFont makeFont(int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QRectF topViewRect(qreal headingTop)
{
    return {kRightColumnLeft, headingTop + kHeadingToDiagram, kTopViewSize, kDiagramHeight};
}

// Aligned to the right edge of the column, from 700 to 920. It has the same top and height as the
// top view, which ends at 670, so the two sketches stand level with a gap of 30.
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
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, kTitle);
}

// Returns the height used, which drawBody adds up to place the next paragraph. The height is
// counted in spaced lines, so it depends on where the text wraps.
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
    // QTextLayout leaves the placing of lines to the caller. Setting the width decides how much
    // text a line takes, so it has to happen before the next createLine, which returns an invalid
    // line once the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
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
    // The paragraphs flow down from here and the picture's height does not follow them, so longer
    // text may need a larger kPictureHeight.
    qreal top = kBodyTop;
    for (const QString& paragraph : kBodyParagraphs) {
        top += drawParagraph(painter, paragraph, QPointF(kBodyLeft, top)) + kParagraphGap;
    }
}

void drawHeading(QPainter& painter, const QString& text, qreal top)
{
    painter.setFont(makeFont(kHeadingPixelSize, true));
    painter.setPen(kTextColour);
    const QRectF area(kRightColumnLeft, top, kRightColumnRight - kRightColumnLeft,
                      kHeadingToDiagram);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
}

void drawLabel(QPainter& painter, const QString& text, const QRectF& diagram)
{
    painter.setFont(makeFont(kLabelPixelSize, false));
    painter.setPen(kTextColour);
    // The area's height comes from the painter's font, so the label font has to be set before
    // this.
    const QRectF area(diagram.left(), diagram.bottom() + kLabelGap, diagram.width(),
                      QFontMetricsF(painter.font()).height());
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, text);
}

void drawArrowHead(QPainter& painter, const QPointF& base, const QPointF& tip)
{
    const QLineF axis(base, tip);
    // A unit vector from base to tip; the two points must differ, or the length is zero. Turning
    // it by a right angle gives the direction in which the base corners are set off, 3.6 pixels to
    // each side.
    const QPointF along = (tip - base) / axis.length();
    const QPointF across(-along.y(), along.x());
    const QPointF corners[] = {tip, base + across * kArrowHeadHalfWidth,
                               base - across * kArrowHeadHalfWidth};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrowColour);
    painter.drawPolygon(corners, 3);
}

void drawArrow(QPainter& painter, const QPainterPath& course)
{
    // The shaft stops short of the end by the head's length, so its line does not show beside the
    // narrowing tip. The course must therefore be longer than 8 pixels. A straight arrow across
    // the homogeneous gap is 170 - 2 * 44 = 82 long, and its shaft 74.
    const qreal shaftLength = course.length() - kArrowHeadLength;
    QPainterPath shaft(course.pointAtPercent(0));
    for (int sample = 1; sample <= kArrowShaftSamples; ++sample) {
        const qreal length = shaftLength * sample / kArrowShaftSamples;
        // On a Bézier curve the percentage does not grow evenly with length, so each length is
        // converted first. This keeps the samples evenly spaced and ends the shaft at the right
        // place.
        shaft.lineTo(course.pointAtPercent(course.percentAtLength(length)));
    }
    painter.setPen(QPen(kArrowColour, kArrowPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    // drawArrowHead leaves its brush set, and without this the next curved shaft would be filled
    // as an area.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shaft);
    // The head points from the shaft's end straight to the course's end, so on a bent course it
    // follows the direction of the last stretch.
    drawArrowHead(painter, shaft.currentPosition(), course.pointAtPercent(1));
}

void drawStraightArrow(QPainter& painter, const QPointF& from, const QPointF& to)
{
    QPainterPath course(from);
    course.lineTo(to);
    drawArrow(painter, course);
}

void drawPole(QPainter& painter, const QPainterPath& outline, const QColor& colour,
              const QString& letter, const QPointF& letterCentre)
{
    painter.setPen(QPen(kOutlineColour, kOutlinePenWidth));
    painter.setBrush(colour);
    painter.drawPath(outline);
    painter.setFont(makeFont(kPoleLetterPixelSize, true));
    painter.setPen(kPoleLetterColour);
    const qreal box = kPoleLetterPixelSize * 2;
    // A square twice the letter's pixel size around the given centre, which gives the centred
    // letter room on all sides.
    const QRectF letterArea(letterCentre - QPointF(box / 2, box / 2), QSizeF(box, box));
    painter.drawText(letterArea, Qt::AlignCenter, letter);
}

QPainterPath rectanglePath(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

void drawUniformTopView(QPainter& painter, const QRectF& area)
{
    painter.setPen(QPen(kOutlineColour, kOutlinePenWidth));
    painter.setBrush(kUniformFieldGrey);
    painter.drawRect(area);
    drawLabel(painter, kTopViewLabel, area);
}

void drawUniformSideView(QPainter& painter, const QRectF& area)
{
    const QRectF north(area.left(), area.top(), area.width(), kPoleThickness);
    const QRectF south(area.left(), area.bottom() - kPoleThickness, area.width(), kPoleThickness);
    drawPole(painter, rectanglePath(north), kNorthPoleColour, QStringLiteral("N"), north.center());
    drawPole(painter, rectanglePath(south), kSouthPoleColour, QStringLiteral("S"), south.center());
    // The first and last arrow keep the inset from the edges: (220 - 28) / 5 = 38.4 apart, at 14
    // to 206 from the left.
    const qreal spacing = (area.width() - 2 * kArrowInset) / (kUniformArrowCount - 1);
    for (int index = 0; index < kUniformArrowCount; ++index) {
        const qreal x = area.left() + kArrowInset + index * spacing;
        drawStraightArrow(painter, QPointF(x, north.bottom()), QPointF(x, south.top()));
    }
    drawLabel(painter, kSideViewLabel, area);
}

void drawGradientTopView(QPainter& painter, const QRectF& area)
{
    // The shading is fixed to this area's own coordinates and runs evenly from grey 210 at the
    // left to 60 at the right, 135 in the middle.
    QLinearGradient shading(area.topLeft(), area.topRight());
    shading.setColorAt(0, kWeakFieldGrey);
    shading.setColorAt(1, kStrongFieldGrey);
    painter.setPen(QPen(kOutlineColour, kOutlinePenWidth));
    painter.setBrush(shading);
    painter.drawRect(area);
    drawLabel(painter, kTopViewLabel, area);
}

// Half the pole gap of the gradient magnet at a horizontal position measured
// from the left edge of the side view. The gap follows a hyperbola, so the
// flux density, which is inversely proportional to the gap, rises linearly.
class HyperbolicGap {
public:
    // Solves scale / (x + offset) for the two given half heights at x = 0 and x = width. For a
    // width of 220 the offset is 13 * 220 / 49 = 58.4 and the scale 62 * 58.4 = 3619, which gives
    // 62 at the left and 3619 / 278.4 = 13 at the right. m_offset must stay declared before
    // m_scale, which is computed from it.
    explicit HyperbolicGap(qreal width)
        : m_offset(kGapHalfHeightRight * width / (kGapHalfHeightLeft - kGapHalfHeightRight)),
          m_scale(kGapHalfHeightLeft * m_offset)
    {
    }

    qreal halfHeight(qreal x) const { return m_scale / (x + m_offset); }

    // The derivative of halfHeight, negative throughout the side view because the gap narrows to
    // the right.
    qreal slope(qreal x) const { return -m_scale / ((x + m_offset) * (x + m_offset)); }

private:
    qreal m_offset;
    qreal m_scale;
};

// Side is -1 for the upper pole and 1 for the lower, as y grows downwards. The outline starts at
// the back's left corner, follows the curved face to the right and closes along the back. For the
// upper pole, with its middle at 469, the face runs from y = 407 at the left to 456 at the right.
QPainterPath gradientPoleOutline(const QRectF& area, const HyperbolicGap& gap, qreal side)
{
    const qreal middle = area.center().y();
    const qreal back = side < 0 ? area.top() : area.bottom();
    QPainterPath outline(QPointF(area.left(), back));
    for (int sample = 0; sample <= kPoleOutlineSamples; ++sample) {
        const qreal x = area.width() * sample / kPoleOutlineSamples;
        outline.lineTo(area.left() + x, middle + side * gap.halfHeight(x));
    }
    outline.lineTo(area.right(), back);
    outline.closeSubpath();
    return outline;
}

QPainterPath fieldLineCourse(const QRectF& area, const HyperbolicGap& gap, qreal x)
{
    const qreal middle = area.center().y();
    const qreal halfHeight = gap.halfHeight(x);
    const QPointF start(area.left() + x, middle - halfHeight);
    const QPointF end(area.left() + x, middle + halfHeight);
    const qreal bow = kFieldLineBowPerGap * 2 * halfHeight;
    // Perpendicular to the upper pole's face, whose tangent is (1, -slope), so the line leaves the
    // pole at a right angle. The slope is negative, so the normal also points left and the line
    // bows towards the wide side. Mirroring it in y gives the same right angle at the lower face.
    const QPointF normal = QPointF(gap.slope(x), 1) / std::hypot(gap.slope(x), qreal(1));
    const QPointF mirroredNormal(normal.x(), -normal.y());
    QPainterPath course(start);
    course.cubicTo(start + normal * bow, end + mirroredNormal * bow, end);
    return course;
}

void drawGradientSideView(QPainter& painter, const QRectF& area)
{
    const HyperbolicGap gap(area.width());
    const qreal middle = area.center().y();
    const qreal letterX = area.width() * kGradientPoleLetterPosition;
    // Halfway between the pole's face and its back. At letterX = 171.6 half the gap is about 15.7,
    // so the letter sits (85 + 15.7) / 2 = 50.4 from the middle.
    const qreal letterOffset = (area.height() / 2 + gap.halfHeight(letterX)) / 2;
    drawPole(painter, gradientPoleOutline(area, gap, -1), kNorthPoleColour, QStringLiteral("N"),
             QPointF(area.left() + letterX, middle - letterOffset));
    drawPole(painter, gradientPoleOutline(area, gap, 1), kSouthPoleColour, QStringLiteral("S"),
             QPointF(area.left() + letterX, middle + letterOffset));
    // Each line is placed from the one before, closer together where the gap is narrow.
    qreal x = kFirstFieldLineX;
    // The step uses the gap at the line just drawn. From x = 28 with half the gap at 41.9 it is
    // 26, which puts the second line at 54; there half the gap is 32.2 and the step 20. Steps are
    // positive, so the loop ends, and no line starts within 10 pixels of the right edge.
    while (x < area.width() - kFieldLineEndGap) {
        drawArrow(painter, fieldLineCourse(area, gap, x));
        x += kFieldLineSpacingPerGap * gap.halfHeight(x);
    }
    drawLabel(painter, kSideViewLabel, area);
}

// The parts do not depend on each other's painter state: each helper sets the pen, brush and font
// it needs.
void drawPicture(QPainter& painter)
{
    drawTitle(painter);
    drawBody(painter);
    drawHeading(painter, kHomogeneousHeading, kHomogeneousHeadingTop);
    drawUniformTopView(painter, topViewRect(kHomogeneousHeadingTop));
    drawUniformSideView(painter, sideViewRect(kHomogeneousHeadingTop));
    drawHeading(painter, kGradientHeading, kGradientHeadingTop);
    drawGradientTopView(painter, topViewRect(kGradientHeadingTop));
    drawGradientSideView(painter, sideViewRect(kGradientHeadingTop));
}

QImage renderPicture()
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawPicture(painter);
    // The painter has to let go of the image before it is converted.
    painter.end();
    // The background is opaque and covers everything, so dropping the alpha channel loses nothing.
    return image.convertToFormat(QImage::Format_RGB888);
}

}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s OUTPUT.png\n", argc > 0 ? argv[0] : "make_info_picture");
        return 2;
    }
    // The platform plugin is chosen when QGuiApplication is constructed, so this has to come
    // first. Offscreen lets the tool run without a display, and a platform set by the caller is
    // kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QString outputPath = QString::fromLocal8Bit(argv[1]);
    // The web page carries the picture inside its single file, so it is stored with the
    // strongest compression (quality 0 is zlib's level 9 for PNG); its pixels stay the same.
    constexpr int kSmallestFile = 0;
    // The format is named, so the output is PNG whatever the file's suffix. A failed save ends
    // with 1, wrong usage with 2, so a calling script can tell them apart.
    if (!renderPicture().save(outputPath, "PNG", kSmallestFile)) {
        std::fprintf(stderr, "Could not save the info picture to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
