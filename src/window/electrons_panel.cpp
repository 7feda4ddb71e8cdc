#include "electrons_panel.h"

#include "electron_scales.h"
#include "panel_look.h"
#include "qt_text.h"
#include "words/electron_table_text.h"
#include "words/interface_texts.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace umlenkmagnet {

namespace {

constexpr int kMargin = 8;

} // namespace

ElectronsPanel::ElectronsPanel(QWidget* parent)
    : QFrame(parent)
    , m_table(new QTableWidget(kParticleCount, kElectronColumnCount, this))
    , m_footer(new QLabel(this))
    , m_scales(new ElectronScales(this))
{
    setObjectName(QStringLiteral("ElectronsPanel"));
    // A raised panel like the window's own, whose colours the window gives it.
    lookLikeTheWindowsPanels(*this);
    setAccessibleName(qtText(kElectronsText.text));

    m_table->setObjectName(QStringLiteral("ElectronTable"));
    m_table->setAccessibleName(qtText(kElectronsText.text));
    QStringList headings;
    for (const std::string& heading : electronColumnHeadings()) {
        headings << qtText(heading);
    }
    m_table->setHorizontalHeaderLabels(headings);
    // The first column numbers the rows; the table is read, not edited.
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    // The table is as large as its cells; the panel is never smaller, so it needs no scroll bars.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_footer->setObjectName(QStringLiteral("ElectronFooter"));
    m_footer->setTextFormat(Qt::PlainText);
    m_footer->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(m_table);
    layout->addWidget(m_footer);
    layout->addWidget(m_scales);
    // In a larger room than the table needs, what stands under it follows it at the top.
    layout->addStretch(1);
    // The columns take the width of their widest cell: a track that leaves the picture
    // says so in the end's column.
    ElectronTable widest;
    for (ElectronRow& row : widest.rows) {
        row.number = kParticleCount;
    }
    fillRows(widest);
}

void ElectronsPanel::fillRows(const std::optional<ElectronTable>& table)
{
    const std::string separator = decimalSeparatorOf();
    for (int row = 0; row < kParticleCount; ++row) {
        const auto index = static_cast<std::size_t>(row);
        ElectronCells cells;
        if (table) {
            cells = electronCells(table->rows.at(index), separator);
        }
        for (int column = 0; column < static_cast<int>(kElectronColumnCount); ++column) {
            QTableWidgetItem* item = m_table->item(row, column);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                // Figures line up on the right, the number and a track's words as well.
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_table->setItem(row, column, item);
            }
            item->setText(qtText(cells.at(static_cast<std::size_t>(column))));
        }
    }
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
}

void ElectronsPanel::showTable(const std::optional<ElectronTable>& table, const FieldColourBar& bar,
                               double pixelsPerMapPixel)
{
    fillRows(table);
    QStringList lines;
    if (table) {
        for (const std::string& line : electronTableFooter(*table, decimalSeparatorOf())) {
            lines << qtText(line);
        }
    }
    m_footer->setText(lines.join(QLatin1Char('\n')));
    m_scales->setColourBar(bar);
    m_scales->setPixelsPerMapPixel(pixelsPerMapPixel);
}

QSize ElectronsPanel::tableSize() const
{
    int width = 2 * m_table->frameWidth();
    for (int column = 0; column < m_table->columnCount(); ++column) {
        width += m_table->columnWidth(column);
    }
    int height = 2 * m_table->frameWidth() + m_table->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        height += m_table->rowHeight(row);
    }
    return {width, height};
}

PanelNeeds ElectronsPanel::needs() const
{
    // The table's text does not scale as a drawing does: the panel needs the whole table with
    // the figures and the scales beneath it in either place, and takes whatever room the
    // layout leaves beyond that. Its drawing is a point, so that the layout keeps its zoom.
    const int footerHeight = 3 * m_footer->fontMetrics().height();
    const QSize scales = m_scales->sizeHint();
    const int spacing = layout()->spacing();
    const int frame = 2 * (kMargin + frameWidth());
    const QSize table = tableSize();
    const QSize minimum(std::max(scales.width(), table.width()) + frame,
                        table.height() + spacing + footerHeight + spacing + scales.height() + frame);
    const PanelShape shape{QSize(0, 0), minimum};
    return {QSize(1, 1), shape, shape, 0};
}

} // namespace umlenkmagnet
