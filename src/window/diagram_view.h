#pragma once

#include "diagram_drawing.h"

#include <QWidget>

namespace umlenkmagnet {

// Shows the core's drawing of the diagram, scaled as a whole to the widget's size; screen
// readers hear the drawing's sentence.
class DiagramView : public QWidget {
    Q_OBJECT

public:
    explicit DiagramView(QWidget* parent = nullptr);

    /// Shows the drawing and repaints.
    void show(const DiagramDrawing& drawing);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DiagramDrawing m_drawing;
};

} // namespace umlenkmagnet
