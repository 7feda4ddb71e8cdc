/*
 * Records where a form's widgets stand at 1:1 and shows them again at another factor and offset.
 * The constructor fills three lists: rectangles of the child widgets, fonts set explicitly, and
 * pictures of labels. apply() stores the factor and offset, then works through fonts, rectangles
 * and pictures, starting from the recorded values, so repeated scaling adds up no rounding errors.
 * The lists hold plain pointers to the widgets, which must therefore outlive this object.
 */
#include "scaled_layout.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace umlenkmagnet {

namespace {

// Rounds to the nearest pixel, halves away from zero: 13 at factor 1.5 is 19.5 and gives 20.
int scaledLength(int length, double factor)
{
    return static_cast<int>(std::lround(length * factor));
}

// Whether a layout pixel covers a whole number of device pixels, so that a picture can be
// enlarged by repeating its pixels.
bool wholeFactor(double devicePixelsPerLayoutPixel)
{
    constexpr double kTolerance = 1e-6;
    return std::abs(devicePixelsPerLayoutPixel - std::round(devicePixelsPerLayoutPixel)) < kTolerance;
}

} // namespace

ScaledLayout::ScaledLayout(QWidget* form)
    : m_form(form)
{
    // WA_SetFont marks a widget with a font of its own. The others inherit theirs and follow when
    // the parent's font is scaled, so recording them would cut that inheritance.
    if (form->testAttribute(Qt::WA_SetFont)) {
        m_fonts.push_back({form, form->font()});
    }
    QRect used;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // findChildren also finds dialogs and other windows owned by the form; their positions are
        // not part of its layout.
        if (widget->isWindow()) {
            continue;
        }
        auto* label = qobject_cast<QLabel*>(widget);
        const bool picture = label != nullptr && !label->pixmap().isNull();
        // A label of one line takes the width of its text; one that wraps its words, or one
        // whose text stands at its right edge, keeps its rectangle.
        const bool sizeFollowsText = label != nullptr && !picture && !label->wordWrap()
            && !label->alignment().testFlag(Qt::AlignRight);
        const Control control{widget, widget->geometry(), widget->parentWidget() == form, sizeFollowsText};
        m_controls.push_back(control);
        if (control.onForm) {
            used |= control.rect;
        }
        if (widget->testAttribute(Qt::WA_SetFont)) {
            m_fonts.push_back({widget, widget->font()});
        }
        if (picture) {
            m_pictures.push_back({label, label->pixmap()});
        }
    }
    // QRect's right() is left + width - 1, hence the + 1. With controls from x = 8 to 711, the
    // width is 711 + 1 + 8 = 720. Nested controls don't count here, as their rectangles are
    // relative to their own parent.
    m_size = QSize(used.right() + 1 + used.left(), used.bottom() + 1 + used.top());
    m_margin = std::min(used.left(), used.top());
}

int ScaledLayout::smallestTextPixels() const
{
    // A font given in points has no pixel size (-1); the layout's are all given in pixels.
    int smallest = 0;
    for (const OwnFont& own : m_fonts) {
        const int pixels = own.font.pixelSize();
        if (pixels > 0 && (smallest == 0 || pixels < smallest)) {
            smallest = pixels;
        }
    }
    return smallest;
}

QRect ScaledLayout::geometry(const QWidget* control) const
{
    const Control* found = find(control);
    return found != nullptr ? found->rect : QRect();
}

QPixmap ScaledLayout::picture(const QLabel* label) const
{
    for (const Picture& picture : m_pictures) {
        if (picture.label == label) {
            return picture.stored;
        }
    }
    return {};
}

// The new rectangle replaces the recorded one, so later calls of apply() keep it. A widget that
// was not recorded is left alone.
void ScaledLayout::setGeometry(QWidget* control, const QRect& rect)
{
    for (Control& entry : m_controls) {
        if (entry.widget == control) {
            entry.rect = rect;
            place(entry);
            return;
        }
    }
}

void ScaledLayout::apply(double factor, QPoint offset)
{
    const bool fontsChange = factor != m_factor;
    m_factor = factor;
    m_offset = offset;
    if (fontsChange) {
        // Fonts come before the placing below, because labels that follow their text are measured
        // with the font they have by then.
        for (const OwnFont& own : m_fonts) {
            QFont font = own.font;
            font.setPixelSize(std::max(1, scaledLength(own.font.pixelSize(), factor)));
            own.widget->setFont(font);
        }
    }
    for (const Control& control : m_controls) {
        place(control);
    }
    scalePictures();
}

void ScaledLayout::scalePictures()
{
    const double ratio = m_form->devicePixelRatioF();
    const double devicePixels = m_factor * ratio;
    for (const Picture& picture : m_pictures) {
        // The size is in device pixels: a picture 100 wide at factor 1.5 on a screen with ratio 2
        // becomes 300 pixels wide, and the ratio set on it makes it cover 150 window pixels.
        const QSize size(scaledLength(picture.stored.width(), devicePixels),
                         scaledLength(picture.stored.height(), devicePixels));
        const QPixmap shown = picture.label->pixmap();
        if (shown.size() == size && shown.devicePixelRatio() == ratio) {
            continue;
        }
        QPixmap scaled = picture.stored.scaled(size, Qt::IgnoreAspectRatio,
                                               wholeFactor(devicePixels) ? Qt::FastTransformation
                                                                         : Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        picture.label->setPixmap(scaled);
    }
}

QRect ScaledLayout::scaled(const QRect& rect) const
{
    const QPoint topLeft(scaledLength(rect.left(), m_factor), scaledLength(rect.top(), m_factor));
    // Scales the far edge rather than the width. At 1.5, x = 3 with width 3 runs from 5 to 9, and
    // a neighbour at 6 starts at 9; a width rounded alone would be 5 and overlap it by one pixel.
    const QPoint end(scaledLength(rect.left() + rect.width(), m_factor),
                     scaledLength(rect.top() + rect.height(), m_factor));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

void ScaledLayout::place(const Control& control) const
{
    QRect rect = scaled(control.rect);
    // Controls inside another control move along with it, so shifting them too would count the
    // offset twice.
    if (control.onForm) {
        rect.translate(m_offset);
    }
    if (control.sizeFollowsText) {
        control.widget->move(rect.topLeft());
        control.widget->adjustSize();
    } else {
        control.widget->setGeometry(rect);
    }
}

const ScaledLayout::Control* ScaledLayout::find(const QWidget* widget) const
{
    for (const Control& control : m_controls) {
        if (control.widget == widget) {
            return &control;
        }
    }
    return nullptr;
}

} // namespace umlenkmagnet
