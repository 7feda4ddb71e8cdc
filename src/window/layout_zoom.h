#pragma once

#include <QObject>

class QScrollBar;
class QWidget;

namespace umlenkmagnet {

class ScaledLayout;

// Shows a form's layout as large as the chosen zoom and the window allow. Where even the
// smallest readable factor does not fit, the layout is shown at that factor and the window
// scrolls, following the controls reached with Tab.
class LayoutZoom : public QObject {
    Q_OBJECT

public:
    /// Fits the layout into the form when it shows, and again whenever it is resized or changes screens.
    LayoutZoom(QWidget* form, ScaledLayout& layout);

    /// The zoom the user chose; the factor shown is smaller where the window is too small for it.
    double zoom() const { return m_zoom; }

    /// The factor the layout is shown at.
    double factor() const { return m_factor; }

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
    void fit();
    void place();

    QWidget* m_form;
    ScaledLayout& m_layout;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
    double m_zoom = 1.0;
    double m_factor = 1.0;
};

} // namespace umlenkmagnet
