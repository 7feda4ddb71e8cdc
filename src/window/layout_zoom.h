#pragma once

#include "panel_placement.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QScrollBar;
class QWidget;

namespace umlenkmagnet {

class ScaledLayout;

// Shows a form's layout as large as the chosen zoom and the window allow, in the room beneath
// the form's menu bar, from whose lower edge the layout's coordinates count. Where even the
// smallest readable factor does not fit, the layout is shown at that factor and the window
// scrolls, following the controls reached with Tab. While a panel of the form shows, the
// window is split between the layout and the panel, so that neither covers the other. The
// form's panels take turns in that place: showing one hides the one shown before.
class LayoutZoom : public QObject {
    Q_OBJECT

public:
    /// Fits the layout into the form beneath the bar when it shows, and again whenever it is
    /// resized or changes screens.
    LayoutZoom(QWidget* form, ScaledLayout& layout, QWidget* bar);

    /// The zoom the user chose; the factor shown is smaller where the window is too small for it.
    double zoom() const { return m_zoom; }

    /// The factor the layout is shown at.
    double factor() const { return m_factor; }

    /// The factor the layout would be shown at with the given zoom, in the window as it is now.
    double factorAt(double zoom) const;

    /// Places the panel beside or below the layout whenever it shows, in place of any other
    /// panel given here, and fits the layout into the room it leaves; while none shows the
    /// layout has the whole window. The panel keeps the layout's margin from the window's
    /// edges, whatever the needs' gap says. Given again, the panel takes the new needs.
    void setPanel(QWidget* panel, const PanelNeeds& needs);

    /// Shows the strip across the window's bottom whenever it shows, as high as its contents
    /// need at the window's width, and fits the layout and any panel into the room above it.
    void setFooter(QWidget* footer);

    /// Chooses a zoom and fits the layout again.
    void setZoom(double zoom);

    /// Scrolls, where the window scrolls, so that as much of the control shows as fits.
    void ensureVisible(const QWidget* control);

signals:
    /// The factor the layout is shown at has changed, or the screen's pixel density.
    void factorChanged(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Panel {
        QPointer<QWidget> widget;
        PanelNeeds needs;
    };

    const Panel* shownPanel() const;
    PanelPlacement placement(double zoom) const;
    QSize below() const;
    int barHeight() const;
    int footerHeight() const;
    void fit();
    void place();

    QWidget* m_form;
    ScaledLayout& m_layout;
    QWidget* m_bar;
    QPointer<QWidget> m_footer;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
    double m_zoom = 1.0;
    double m_factor = 1.0;
    QSize m_room;  // the part of the window beneath the bar that the layout is fitted into
    std::vector<Panel> m_panels;
};

} // namespace umlenkmagnet
