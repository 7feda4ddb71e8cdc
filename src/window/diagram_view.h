#pragma once

#include "diagram/diagram_drawing.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace umlenkmagnet {

// Shows the core's drawing of the diagram, scaled as a whole to the widget's size; screen
// readers hear the drawing's sentence. It repaints at most once a frame: every run moves the
// diagram's markers, and the drawing area repaints at once after each, which would otherwise
// repaint the diagram with it on every step of a drag.
class DiagramView : public QWidget {
    Q_OBJECT

public:
    explicit DiagramView(QWidget* parent = nullptr);

    /// Shows the drawing: a grab or a screen reader gets it at once, the screen within a frame.
    void show(const DiagramDrawing& drawing);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void askRepaint();

    DiagramDrawing m_drawing;
    QElapsedTimer m_sinceRepaintAsked;  // since the last repaint was asked for, once one was
    QTimer m_repaintDue;                // asks for the repaint that a frame held back
};

} // namespace umlenkmagnet
