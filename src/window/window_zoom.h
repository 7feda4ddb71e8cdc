#pragma once

#include "layout_factor.h"

#include <QObject>

class QAction;
class QWidget;

namespace umlenkmagnet {

class LayoutStyle;
class LayoutZoom;
class PaintBox;
class ScaledLayout;
class SettingControls;
class WindowMenus;

// The zoom the user chooses with the items "Größer", "Kleiner" and "Originalgröße" or
// their shortcuts: the layout, the drawing area and the controls' fixed parts shown at one
// factor, as large as the window allows. It enables those items as the window's size allows.
class WindowZoom : public QObject {
    Q_OBJECT

public:
    /// Shows the form's layout at its own size where the window has room for it; the
    /// circles of the radio buttons and the thumbs of the scroll bars grow and shrink with it.
    WindowZoom(QWidget* form, ScaledLayout& layout, PaintBox* drawingArea, const SettingControls& controls,
               const WindowMenus& menus);

    /// What fits the layout and a panel of the form into the window.
    LayoutZoom& layoutZoom() const { return *m_zoom; }

    /// The zoom the user chose, 1 for the layout's own size.
    double zoom() const;

    /// The factor the layout is shown at: the zoom, or less where the window is too small for it.
    double factor() const;

    /// Chooses the zoom, as the items do with the steps they take; kFittingZoom shows the
    /// layout as large as the window allows.
    void zoomTo(double zoom);

private:
    ShownFactor shownFactors() const;
    void updateActions();

    LayoutZoom* m_zoom;
    LayoutStyle* m_style;  // the layout's controls' style, also marks a focused scroll bar
    QAction* m_larger;
    QAction* m_smaller;
    QAction* m_originalSize;
};

} // namespace umlenkmagnet
