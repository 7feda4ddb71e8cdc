#pragma once

#include "diagram/diagram_drawing.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace umlenkmagnet {

// Shows the core's drawing of the diagram, scaled as a whole to the widget's size; screen
// readers hear the drawing's sentence. It repaints at most once a frame: every run moves the
// diagram's markers, and the drawing area repaints at once after each, which would otherwise
// repaint the diagram with it on every step of a drag. Where the widget shows the drawing too
// small for its text to be read, it offers to show it at its own size: it says so beneath
// the drawing and asks for it when clicked, tapped or pressed with Enter or Space.
class DiagramView : public QWidget {
    Q_OBJECT

public:
    explicit DiagramView(QWidget* parent = nullptr);

    /// Shows the drawing: a grab or a screen reader gets it at once, the screen within a frame.
    void show(const DiagramDrawing& drawing);

    /// Whether the view shows the drawing too small to read and offers it larger.
    bool offersEnlargement() const { return m_offersEnlargement; }

    QSize sizeHint() const override;

signals:
    /// The user asked for the drawing at its own size.
    void enlargementAsked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void askRepaint();
    int hintHeight() const;

    DiagramDrawing m_drawing;
    QElapsedTimer m_sinceRepaintAsked;  // since the last repaint was asked for, once one was
    QTimer m_repaintDue;                // asks for the repaint that a frame held back
    bool m_offersEnlargement = false;
};

} // namespace umlenkmagnet
