#include "layout_zoom.h"

#include "layout_factor.h"
#include "qt_text.h"
#include "scaled_layout.h"
#include "window_texts.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

namespace {

// Sets a scroll bar up for content of the given length in a view of the given length.
void setScrollRange(QScrollBar* bar, int content, int view)
{
    const bool needed = content > view;
    bar->setRange(0, needed ? content - view : 0);
    bar->setPageStep(std::max(view, 1));
    bar->setVisible(needed);
}

} // namespace

LayoutZoom::LayoutZoom(QWidget* form, ScaledLayout& layout, QWidget* bar)
    : QObject(form)
    , m_form(form)
    , m_layout(layout)
    , m_bar(bar)
    , m_horizontal(new QScrollBar(Qt::Horizontal, form))
    , m_vertical(new QScrollBar(Qt::Vertical, form))
{
    // The window's own scroll bars stay out of the tab order, which belongs to the layout.
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        bar->setObjectName(bar == m_horizontal ? QStringLiteral("WindowScrollBarH") : QStringLiteral("WindowScrollBarV"));
        bar->setAccessibleName(qtText(bar == m_horizontal ? kWindowScrollBarHorizontalName : kWindowScrollBarVerticalName));
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, &LayoutZoom::place);
    }
    if (m_bar != nullptr) {
        m_bar->setGeometry(0, 0, form->width(), barHeight());
    }
    m_room = below();
    form->installEventFilter(this);
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if ((control->focusPolicy() & Qt::TabFocus) != 0) {
            control->installEventFilter(this);
        }
    }
}

double LayoutZoom::factorAt(double zoom) const
{
    return shownFactor(placement(zoom).layoutRoom, m_layout.size(), zoom);
}

// The bar's height follows the window's width, where its menus need a second line.
int LayoutZoom::barHeight() const
{
    if (m_bar == nullptr || m_bar->isHidden()) {
        return 0;
    }
    return m_bar->hasHeightForWidth() ? m_bar->heightForWidth(m_form->width()) : m_bar->sizeHint().height();
}

int LayoutZoom::footerHeight() const
{
    if (m_footer == nullptr || !m_footer->isVisibleTo(m_form)) {
        return 0;
    }
    return m_footer->hasHeightForWidth() ? m_footer->heightForWidth(m_form->width()) : m_footer->sizeHint().height();
}

QSize LayoutZoom::below() const
{
    return m_form->size() - QSize(0, barHeight() + footerHeight());
}

void LayoutZoom::setFooter(QWidget* footer)
{
    m_footer = footer;
    footer->installEventFilter(this);
    if (m_form->isVisible()) {
        fit();
    }
}

void LayoutZoom::setPanel(QWidget* panel, const PanelNeeds& needs)
{
    PanelNeeds kept = needs;
    // The panel keeps the layout's own margin from the window's edges.
    kept.gap = m_layout.margin();
    const auto given = std::ranges::find_if(m_panels, [panel](const Panel& entry) { return entry.widget == panel; });
    if (given != m_panels.end()) {
        given->needs = kept;
    } else {
        m_panels.push_back({panel, kept});
        panel->installEventFilter(this);
    }
    if (m_form->isVisible()) {
        fit();
    }
}

const LayoutZoom::Panel* LayoutZoom::shownPanel() const
{
    const auto shown = std::ranges::find_if(
        m_panels, [this](const Panel& panel) { return panel.widget != nullptr && panel.widget->isVisibleTo(m_form); });
    return shown != m_panels.end() ? &*shown : nullptr;
}

PanelPlacement LayoutZoom::placement(double zoom) const
{
    const Panel* shown = shownPanel();
    if (shown == nullptr) {
        return {below(), QRect()};
    }
    return placePanel(below(), m_layout.size(), zoom, shown->needs, readableFactor(m_layout.smallestTextPixels()));
}

void LayoutZoom::setZoom(double zoom)
{
    m_zoom = zoom;
    // A form that is never shown, as for a picture on the command line, stays at 1:1.
    if (m_form->isVisible()) {
        fit();
    }
}

void LayoutZoom::ensureVisible(const QWidget* control)
{
    const QRect rect(control->mapTo(m_form, QPoint()) - QPoint(0, barHeight()), control->size());
    auto scrollTo = [](QScrollBar* bar, int start, int length, int view) {
        if (!bar->isVisible()) {
            return;
        }
        if (start + length > view) {
            bar->setValue(bar->value() + start + length - view);
        }
        if (start < 0) {
            bar->setValue(bar->value() + start);
        }
    };
    const int viewWidth = m_vertical->isVisible() ? m_vertical->x() : m_room.width();
    const int viewHeight = m_horizontal->isVisible() ? m_horizontal->y() - barHeight() : m_room.height();
    scrollTo(m_horizontal, rect.left(), rect.width(), viewWidth);
    scrollTo(m_vertical, rect.top(), rect.height(), viewHeight);
}

bool LayoutZoom::eventFilter(QObject* watched, QEvent* event)
{
    // A control reached with Tab scrolls into view; one clicked is in view already.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            ensureVisible(static_cast<QWidget*>(watched));
        }
    }
    if (watched == m_footer && (event->type() == QEvent::Show || event->type() == QEvent::Hide) && m_form->isVisible()) {
        fit();
    }
    const bool isPanel = std::ranges::any_of(m_panels, [watched](const Panel& entry) { return entry.widget == watched; });
    // A panel that shows takes the place of the one shown before.
    if (isPanel && event->type() == QEvent::Show) {
        for (const Panel& other : m_panels) {
            if (other.widget != watched && other.widget != nullptr) {
                other.widget->hide();
            }
        }
    }
    // The layout makes room for the panel while it shows and takes the room back when it hides.
    if (isPanel && (event->type() == QEvent::Show || event->type() == QEvent::Hide) && m_form->isVisible()) {
        fit();
    }
    if (watched == m_form) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::ScreenChangeInternal:
            if (m_form->isVisible()) {
                fit();
            }
            break;
        case QEvent::Wheel:
            // Wheel turns that no control took scroll the window.
            if (m_vertical->isVisible() || m_horizontal->isVisible()) {
                QApplication::sendEvent(m_vertical->isVisible() ? m_vertical : m_horizontal, event);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Chooses the factor for the room the layout has and sets the window's scroll bars up for
// what does not fit at it.
void LayoutZoom::fit()
{
    const int top = barHeight();
    if (m_bar != nullptr) {
        m_bar->setGeometry(0, 0, m_form->width(), top);
    }
    if (const int footer = footerHeight(); footer > 0) {
        m_footer->setGeometry(0, m_form->height() - footer, m_form->width(), footer);
        m_footer->raise();
    }
    const PanelPlacement placed = placement(m_zoom);
    if (const Panel* shown = shownPanel()) {
        shown->widget->setGeometry(placed.panel.translated(0, top));
    }
    m_room = placed.layoutRoom;
    m_factor = shownFactor(m_room, m_layout.size(), m_zoom);
    const QSize content(static_cast<int>(std::lround(m_layout.size().width() * m_factor)),
                        static_cast<int>(std::lround(m_layout.size().height() * m_factor)));
    const int barExtent = m_form->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_vertical);
    QSize view = m_room;
    // A scroll bar in one direction takes room from the other.
    bool wide = content.width() > view.width();
    bool tall = content.height() > view.height();
    wide = wide || (tall && content.width() > view.width() - barExtent);
    tall = tall || (wide && content.height() > view.height() - barExtent);
    if (wide) {
        view.rheight() -= barExtent;
    }
    if (tall) {
        view.rwidth() -= barExtent;
    }
    setScrollRange(m_horizontal, content.width(), view.width());
    setScrollRange(m_vertical, content.height(), view.height());
    m_horizontal->setGeometry(0, top + view.height(), view.width(), barExtent);
    m_vertical->setGeometry(view.width(), top, barExtent, view.height());
    m_horizontal->raise();
    m_vertical->raise();
    place();
    emit factorChanged(m_factor);
}

void LayoutZoom::place()
{
    m_layout.apply(m_factor, QPoint(-m_horizontal->value(), barHeight() - m_vertical->value()));
}

} // namespace umlenkmagnet
