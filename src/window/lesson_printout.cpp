#include "lesson_printout.h"

#include "diagram/diagram_drawing.h"
#include "diagram_picture.h"
#include "qt_text.h"
#include "simulation/field_map.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace umlenkmagnet {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// The outline of the picture and the diagram, whose white would fade into the paper, and
// the notes' ruled lines: grey enough to stay behind the texts, dark enough for a copier.
const QColor kOutline(0x70, 0x70, 0x70);
constexpr double kOutlineMillimetres = 0.25;

// The sheet in the printer's dots: the painter's origin lies at the margins' corner.
class SheetDots {
public:
    SheetDots(const QPrinter& printer, const Worksheet& sheet)
        : m_perMillimetre(printer.resolution() / kMillimetresPerInch), m_margin(sheet.margin)
    {
    }

    double length(double millimetres) const { return millimetres * m_perMillimetre; }

    QRectF rect(const SheetBox& box) const
    {
        return {length(box.left - m_margin), length(box.top - m_margin), length(box.width), length(box.height)};
    }

private:
    double m_perMillimetre;
    double m_margin;
};

// The block's font, made smaller where a line would be wider than its room.
QFont fontFor(const WorksheetBlock& block, const WorksheetLine& line, double roomMillimetres, const SheetDots& dots)
{
    QFont font = pictureFont(static_cast<int>(std::lround(dots.length(block.fontSize))));
    font.setStretch(QFont::Unstretched);
    font.setBold(line.heading);
    const double width = QFontMetricsF(font).horizontalAdvance(qtText(line.text));
    const double room = dots.length(roomMillimetres);
    if (width > room) {
        font.setPixelSize(static_cast<int>(std::floor(font.pixelSize() * room / width)));
    }
    return font;
}

// The lines one below the other from the box's top, in the block's font and rows.
void paintLines(QPainter& painter, const WorksheetBlock& block, const std::vector<WorksheetLine>& lines,
                const SheetBox& box, Qt::Alignment alignment, const SheetDots& dots)
{
    const QRectF shown = dots.rect(box);
    const double lineHeight = dots.length(block.lineHeight);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const WorksheetLine& line = lines[i];
        painter.setFont(fontFor(block, line, box.width, dots));
        const QRectF row(shown.left(), shown.top() + static_cast<double>(i) * lineHeight, shown.width(), lineHeight);
        painter.drawText(row, static_cast<int>((alignment | Qt::AlignVCenter).toInt()), qtText(line.text));
    }
}

// A table's cells, each in its box from the block's corner.
void paintCells(QPainter& painter, const WorksheetBlock& block, const SheetDots& dots)
{
    for (const WorksheetCell& cell : block.cells) {
        const SheetBox box{block.box.left + cell.box.left, block.box.top + cell.box.top, cell.box.width, cell.box.height};
        paintLines(painter, block, cell.lines, box, cell.alignRight ? Qt::AlignRight : Qt::AlignLeft, dots);
    }
}

void paintRules(QPainter& painter, const WorksheetBlock& block, const SheetDots& dots)
{
    const QRectF box = dots.rect(block.box);
    painter.setPen(QPen(kOutline, dots.length(kOutlineMillimetres)));
    for (int i = 1; i <= block.ruledLines; ++i) {
        const double y = box.top() + dots.length(block.lineHeight + i * block.ruleSpacing);
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
}

// Paints in the picture's own units, width by height, scaled onto the block, and outlines it.
template<typename Paint>
void paintScaled(QPainter& painter, const QRectF& box, QSizeF size, Paint paint)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / size.width(), box.height() / size.height());
    paint();
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

} // namespace

QPageLayout worksheetPageLayout(QPageLayout::Orientation orientation)
{
    const QMarginsF margins(kSheetMargin, kSheetMargin, kSheetMargin, kSheetMargin);
    return {QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Millimeter};
}

void printLesson(QPrinter& printer, const SimulationModel& model, const LessonPrintout& printout)
{
    const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
    printer.setPageLayout(worksheetPageLayout(orientation));
    const Worksheet sheet = describeWorksheet(
        printout.content, orientation == QPageLayout::Landscape ? SheetOrientation::Across : SheetOrientation::Upright);
    const SheetDots dots(printer, sheet);

    QPainter painter(&printer);
    for (const WorksheetBlock& block : sheet.blocks) {
        painter.setPen(QPen(kOutline, dots.length(kOutlineMillimetres)));
        const QRectF box = dots.rect(block.box);
        if (block.kind == WorksheetBlockKind::Picture) {
            paintScaled(painter, box, QSizeF(kMapWidth, kMapHeight),
                        [&] { paintDrawingArea(painter, model, printout.drawingArea); });
        } else if (block.kind == WorksheetBlockKind::Diagram && printout.diagram != nullptr) {
            const DiagramDrawing& diagram = *printout.diagram;
            paintScaled(painter, box, QSizeF(diagram.width, diagram.height), [&] { paintDiagram(painter, diagram); });
        }
        paintRules(painter, block, dots);
        painter.setPen(Qt::black);
        paintLines(painter, block, block.lines, block.box, Qt::AlignLeft, dots);
        paintCells(painter, block, dots);
    }
}

} // namespace umlenkmagnet
