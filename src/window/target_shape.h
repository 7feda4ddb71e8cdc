#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

namespace umlenkmagnet {

// The target: a filled rectangle with a one-pixel black outline.
class TargetShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    /// A target in the core's fill colour.
    explicit TargetShape(QWidget* parent = nullptr);

    /// Fill colour inside the outline.
    QColor brushColor() const { return m_brushColor; }

    /// Sets the fill colour and repaints.
    void setBrushColor(const QColor& colour);

    /// Paints a target filling the rectangle.
    static void paint(QPainter& painter, const QRect& rect, const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_brushColor;
};

} // namespace umlenkmagnet
