/*
 * Carries one zoom to everything drawn at its factor. The menu actions end in zoomTo, which sets
 * the zoom in LayoutZoom; the factorChanged signal then takes the resulting factor to the style
 * and the drawing area.
 */
#include "window_zoom.h"

#include "layout_style.h"
#include "layout_zoom.h"
#include "paint_box.h"
#include "scaled_layout.h"
#include "setting_controls.h"
#include "window_menus.h"

#include <QAction>
#include <QMenuBar>

namespace umlenkmagnet {

WindowZoom::WindowZoom(QWidget* form, ScaledLayout& layout, PaintBox* drawingArea, const SettingControls& controls,
                       const WindowMenus& menus)
    : QObject(form)
    , m_zoom(new LayoutZoom(form, layout, menus.bar()))
    , m_style(new LayoutStyle)
    , m_larger(menus.action(MenuCommand::Larger))
    , m_smaller(menus.action(MenuCommand::Smaller))
    , m_originalSize(menus.action(MenuCommand::OriginalSize))
{
    m_style->setParent(form);
    controls.setStyle(m_style);
    connect(m_zoom, &LayoutZoom::factorChanged, this, [this, &layout, drawingArea](double factor) {
        m_style->setFactor(factor);
        drawingArea->setScale(layout.geometry(drawingArea).size(), factor);
        updateActions();
    });
    connect(m_larger, &QAction::triggered, this, [this] { zoomTo(visibleLargerZoom(shownFactors(), zoom())); });
    connect(m_smaller, &QAction::triggered, this, [this] { zoomTo(visibleSmallerZoom(shownFactors(), zoom())); });
    connect(m_originalSize, &QAction::triggered, this, [this] { zoomTo(kZoomSteps.front()); });
    // Comes after the connections, so that a factor change it causes already reaches the style and
    // the drawing area.
    zoomTo(kZoomSteps.front());
}

double WindowZoom::zoom() const
{
    return m_zoom->zoom();
}

double WindowZoom::factor() const
{
    return m_zoom->factor();
}

void WindowZoom::zoomTo(double zoom)
{
    m_zoom->setZoom(zoom);
    // Needed besides the update in factorChanged: in a window too small for the layout, the zoom
    // can change while the factor stays.
    updateActions();
}

ShownFactor WindowZoom::shownFactors() const
{
    return [this](double zoom) { return m_zoom->factorAt(zoom); };
}

// Enlarging is offered while a larger step would show, shrinking above the smallest step;
// a new size of the window changes what shows.
void WindowZoom::updateActions()
{
    m_larger->setEnabled(visibleLargerZoom(shownFactors(), zoom()) != zoom());
    // A zoom below the first step would leave shrinking off but the original size on, hence > here
    // and != below.
    m_smaller->setEnabled(zoom() > kZoomSteps.front());
    m_originalSize->setEnabled(zoom() != kZoomSteps.front());
}

} // namespace umlenkmagnet
