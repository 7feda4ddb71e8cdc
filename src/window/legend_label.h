#pragma once

#include "simulation/beam_tracer.h"
#include "words/text_box.h"

#include <QLabel>

#include <vector>

namespace umlenkmagnet {

// The legend over the drawing area while a comparison is held, as the model describes it,
// painted as the saved pictures paint it (paintLegend). The live tracks lie over it: it puts
// back those that cross it.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale() const;

    TextBox m_box;
    std::vector<Pixel> m_trackPixels;
};

} // namespace umlenkmagnet
