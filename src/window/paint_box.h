#pragma once

#include "beam_tracer.h"

#include <QPen>
#include <QPolygon>
#include <QWidget>

#include <vector>

namespace umlenkmagnet {

// The transparent drawing area over the field map. It keeps the lines of the
// last run as polylines and paints them in every paint event, so that whatever
// repaints the area leaves the tracks in place until the next refresh.
class PaintBox : public QWidget, public DrawingSurface {
    Q_OBJECT

public:
    /// An empty drawing area; it paints nothing until lines are drawn.
    explicit PaintBox(QWidget* parent = nullptr);

    /// Forgets the lines drawn so far; the next paint shows only what lies beneath.
    void refresh() override;
    /// Uses this pen for the lines that follow.
    void setPen(int width, ColourValue colour) override;
    /// Starts a new polyline at (x, y).
    void moveTo(int x, int y) override;
    /// Extends the current polyline to (x, y), end pixel included.
    void lineTo(int x, int y) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Polyline {
        QPen pen;
        QPolygon points;
    };

    std::vector<Polyline> m_polylines;
    QPen m_pen;
};

} // namespace umlenkmagnet
