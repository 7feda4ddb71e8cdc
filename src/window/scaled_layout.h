#pragma once

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

class QLabel;
class QWidget;

namespace umlenkmagnet {

// A form's stored layout shown at one factor. Every control keeps here the rectangle,
// font and picture the layout gives it at 1:1; it is placed at the factor times that
// rectangle, shifted by an offset, with its font and picture scaled by the same factor.
// The controls stay real widgets, so the mouse and the keyboard reach them as at 1:1.
class ScaledLayout {
public:
    /// Records the form's controls as they are placed now, at 1:1.
    explicit ScaledLayout(QWidget* form);

    /// The layout at 1:1: its controls, with the margin they leave on the left and at the
    /// top repeated on the right and at the bottom.
    QSize size() const { return m_size; }

    /// The margin the controls leave on the left and at the top, at 1:1.
    int margin() const { return m_margin; }

    /// The pixel size of the smallest text the layout sets, at 1:1.
    int smallestTextPixels() const;

    /// The factor and offset the controls are placed at.
    double factor() const { return m_factor; }
    QPoint offset() const { return m_offset; }

    /// The control's rectangle at 1:1 in its parent.
    QRect geometry(const QWidget* control) const;

    /// The picture a label shows, as stored: one pixel per layout pixel.
    QPixmap picture(const QLabel* label) const;

    /// Moves the control to the rectangle given at 1:1 and places it at the present factor.
    void setGeometry(QWidget* control, const QRect& rect);

    /// Places every control at the factor, the window's own controls shifted by the offset
    /// in window pixels.
    void apply(double factor, QPoint offset);

    /// Scales the pictures for the screen the form is on now: enlarged pixel for pixel
    /// where a layout pixel covers a whole number of device pixels, smoothly otherwise.
    void scalePictures();

    /// A rectangle given at 1:1 as the present factor places it; its edges are rounded
    /// alone, so that neighbouring rectangles stay neighbours.
    QRect scaled(const QRect& rect) const;

private:
    struct Control {
        QWidget* widget = nullptr;
        QRect rect;
        bool onForm = false;
        bool sizeFollowsText = false;
    };
    struct OwnFont {
        QWidget* widget = nullptr;
        QFont font;
    };
    struct Picture {
        QLabel* label = nullptr;
        QPixmap stored;
    };

    void place(const Control& control) const;
    const Control* find(const QWidget* widget) const;

    QWidget* m_form;
    std::vector<Control> m_controls;
    std::vector<OwnFont> m_fonts;
    std::vector<Picture> m_pictures;
    QSize m_size;
    int m_margin = 0;
    double m_factor = 1.0;
    QPoint m_offset;
};

} // namespace umlenkmagnet
