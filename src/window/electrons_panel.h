#pragma once

#include "panel_placement.h"
#include "simulation/electron_table.h"
#include "simulation/field_colour_bar.h"

#include <QFrame>

#include <optional>

class QLabel;
class QTableWidget;

namespace umlenkmagnet {

class ElectronScales;

// The panel "Elektronen": the five electrons of the tracks shown in a table, the core's
// headings over the core's cells, and under it the figures that stand under the table, the
// centimetre's bar and the bar of the map's greys in tesla.
class ElectronsPanel : public QFrame {
    Q_OBJECT

public:
    explicit ElectronsPanel(QWidget* parent = nullptr);

    /// Shows the table of the tracks shown, or an empty one while none are, with the map's
    /// greys and the drawing area's screen pixels per map pixel.
    void showTable(const std::optional<ElectronTable>& table, const FieldColourBar& bar,
                   double pixelsPerMapPixel);

    /// What the panel needs of the window: room for the whole table with what stands under it.
    PanelNeeds needs() const;

    QTableWidget& table() const { return *m_table; }
    const QLabel& footer() const { return *m_footer; }
    const ElectronScales& scales() const { return *m_scales; }

private:
    void fillRows(const std::optional<ElectronTable>& table);
    QSize tableSize() const;

    QTableWidget* m_table;
    QLabel* m_footer;
    ElectronScales* m_scales;
};

} // namespace umlenkmagnet
