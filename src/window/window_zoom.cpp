#include "window_zoom.h"

#include "layout_style.h"
#include "layout_zoom.h"
#include "paint_box.h"
#include "qt_text.h"
#include "scaled_layout.h"
#include "setting_controls.h"
#include "words/interface_texts.h"

#include <QAction>

namespace umlenkmagnet {

WindowZoom::WindowZoom(QWidget* form, ScaledLayout& layout, PaintBox* drawingArea, const SettingControls& controls)
    : QObject(form)
    , m_zoom(new LayoutZoom(form, layout))
    , m_style(new LayoutStyle)
    , m_larger(new QAction(qtText(kLargerText.text), form))
    , m_smaller(new QAction(qtText(kSmallerText.text), form))
    , m_originalSize(new QAction(qtText(kOriginalSizeText.text), form))
{
    m_style->setParent(form);
    controls.setStyle(m_style);
    connect(m_zoom, &LayoutZoom::factorChanged, this, [this, &layout, drawingArea](double factor) {
        m_style->setFactor(factor);
        drawingArea->setScale(layout.geometry(drawingArea).size(), factor);
        updateActions();
    });
    m_larger->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_larger, &QAction::triggered, this, [this] { zoomTo(visibleLargerZoom(shownFactors(), zoom())); });
    m_smaller->setShortcut(QKeySequence::ZoomOut);
    connect(m_smaller, &QAction::triggered, this, [this] { zoomTo(visibleSmallerZoom(shownFactors(), zoom())); });
    m_originalSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(m_originalSize, &QAction::triggered, this, [this] { zoomTo(kZoomSteps.front()); });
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
    m_smaller->setEnabled(zoom() > kZoomSteps.front());
    m_originalSize->setEnabled(zoom() != kZoomSteps.front());
}

} // namespace umlenkmagnet
