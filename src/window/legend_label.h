#pragma once

#include "simulation/beam_tracer.h"
#include "words/text_box.h"

#include <QLabel>

#include <vector>

class QFont;
class QPainter;

namespace umlenkmagnet {

// The legend over the drawing area while a comparison is held, as the model describes it:
// one line per run, the live tracks' first, each beginning with a short sample line in its
// tracks' colour, in the model's text colour on its background. The live tracks lie over
// it: it puts back those that cross it. The picture of the drawing area paints it the same way.
class LegendLabel : public QLabel {
    Q_OBJECT

public:
    explicit LegendLabel(QWidget* parent = nullptr);

    /// Shows the legend as the model describes it; its lines are the label's text.
    void setBox(const TextBox& box);

    /// The live tracks' pixels, in drawing-area pixels, that the legend puts back over itself
    /// where they cross it.
    void setTrackPixels(std::vector<Pixel> pixels);

    /// As large as the lines painted in the label's font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    /// Paints the legend's lines with its top left at the point, in the font, with the box's
    /// line height and sample lines times the scale; returns the rectangle it covers.
    static QRect paint(QPainter& painter, QPoint topLeft, const TextBox& box, const QFont& font, double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale() const;

    TextBox m_box;
    std::vector<Pixel> m_trackPixels;
};

} // namespace umlenkmagnet
