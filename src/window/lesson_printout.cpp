#include "lesson_printout.h"

#include "diagram/diagram_drawing.h"
#include "diagram_picture.h"
#include "simulation/field_map.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace umlenkmagnet {

namespace {

// The page in the drawing area's pixels, before it is scaled to the paper.
constexpr int kTitlePixels = 24;
constexpr int kTextPixels = 16;
constexpr double kGap = 24;
const QColor kOutline(0x80, 0x80, 0x80);

QFont titleFont()
{
    QFont font = pictureFont(kTitlePixels);
    font.setWeight(QFont::Bold);
    return font;
}

// The settings, a blank line and the read-out at the target, as a column of lines.
QStringList columnLines(const LessonPrintout& printout)
{
    return printout.settings + QStringList{QString()} + printout.atTarget;
}

double widestLine(const QStringList& lines, const QFont& font)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// Where the parts lie on the page before it is scaled: the drawing area with the column
// beside it, and the diagram either beneath both, for upright paper, or beneath the column,
// for paper held across.
struct Sheet {
    QRectF area;
    QRectF column;
    QRectF diagram;
    QSizeF size;
};

Sheet arrange(const LessonPrintout& printout, QSizeF titleSize, QSizeF columnSize, bool diagramBeneathAll)
{
    Sheet sheet;
    sheet.area = QRectF(0, titleSize.height() + kGap, kMapWidth, kMapHeight);
    sheet.column = QRectF(QPointF(sheet.area.right() + kGap, sheet.area.top()), columnSize);
    double width = std::max(sheet.column.right(), titleSize.width());
    double height = std::max(sheet.area.bottom(), sheet.column.bottom());
    if (printout.diagram != nullptr) {
        const double aspect = static_cast<double>(printout.diagram->height) / printout.diagram->width;
        if (diagramBeneathAll) {
            sheet.diagram = QRectF(0, height + kGap, width, width * aspect);
        } else {
            const double diagramHeight = std::max(sheet.area.bottom() - sheet.column.bottom() - kGap, kMapHeight / 2.0);
            sheet.diagram = QRectF(sheet.column.left(), sheet.column.bottom() + kGap, diagramHeight / aspect, diagramHeight);
        }
        width = std::max(width, sheet.diagram.right());
        height = std::max(height, sheet.diagram.bottom());
    }
    sheet.size = QSizeF(width, height);
    return sheet;
}

double scaleOnto(const QSizeF& sheet, const QSize& paper)
{
    return std::min(paper.width() / sheet.width(), paper.height() / sheet.height());
}

} // namespace

void printLesson(QPrinter& printer, const SimulationModel& model, const LessonPrintout& printout)
{
    const QFont title = titleFont();
    const QFont text = pictureFont(kTextPixels);
    const QStringList column = columnLines(printout);
    const double lineHeight = QFontMetricsF(text).lineSpacing();
    const QSizeF titleSize(QFontMetricsF(title).horizontalAdvance(printout.title), QFontMetricsF(title).height());
    const QSizeF columnSize(widestLine(column, text), lineHeight * static_cast<double>(column.size()));

    QPainter painter(&printer);
    const QRect paper = painter.viewport();
    const Sheet beneathAll = arrange(printout, titleSize, columnSize, true);
    const Sheet beneathColumn = arrange(printout, titleSize, columnSize, false);
    const Sheet& sheet =
        scaleOnto(beneathColumn.size, paper.size()) > scaleOnto(beneathAll.size, paper.size()) ? beneathColumn : beneathAll;
    const double scale = scaleOnto(sheet.size, paper.size());
    painter.translate((paper.width() - scale * sheet.size.width()) / 2, 0);
    painter.scale(scale, scale);
    painter.setPen(Qt::black);

    painter.setFont(title);
    painter.drawText(QRectF(QPointF(), titleSize), Qt::AlignLeft | Qt::AlignVCenter, printout.title);

    painter.save();
    painter.translate(sheet.area.topLeft());
    paintDrawingArea(painter, model, printout.drawingArea);
    painter.restore();

    painter.setFont(text);
    for (qsizetype i = 0; i < column.size(); ++i) {
        const QRectF line(sheet.column.left(), sheet.column.top() + static_cast<double>(i) * lineHeight, sheet.column.width(), lineHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, column.at(i));
    }

    if (printout.diagram != nullptr) {
        painter.save();
        painter.translate(sheet.diagram.topLeft());
        painter.scale(sheet.diagram.width() / printout.diagram->width, sheet.diagram.height() / printout.diagram->height);
        paintDiagram(painter, *printout.diagram);
        painter.restore();
    }

    // The white drawing area and diagram would fade into the paper without an edge.
    painter.setPen(QPen(kOutline, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(sheet.area);
    if (printout.diagram != nullptr) {
        painter.drawRect(sheet.diagram);
    }
}

} // namespace umlenkmagnet
