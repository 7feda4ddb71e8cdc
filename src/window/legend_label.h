#pragma once

#include "beam_tracer.h"

#include <QLabel>
#include <QStringList>

#include <vector>

class QFont;
class QPainter;

namespace umlenkmagnet {

/// The legend's font size in layout pixels, in the window and in the picture alike.
inline constexpr int kLegendFontPixels = 11;

// The legend over the drawing area while a comparison is held: one line per run, the live
// tracks' first, each beginning with a short sample line in its tracks' colour and written
// in a dark grey on a white box. The live tracks lie over it: it puts back those that cross
// it. The picture of the drawing area paints it the same way.
class LegendLabel : public QLabel {
    Q_OBJECT

public:
    explicit LegendLabel(QWidget* parent = nullptr);

    /// Shows these lines, the live run's and then the comparison's; their text is the label's.
    void setLines(const QStringList& lines);

    /// The live tracks' pixels, in drawing-area pixels, that the legend puts back over itself
    /// where they cross it.
    void setTrackPixels(std::vector<Pixel> pixels);

    /// As large as the lines painted in the label's font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    /// Paints the legend's lines with its top left at the point, in the font, with the
    /// sample lines' geometry times the scale; returns the rectangle it covers.
    static QRect paint(QPainter& painter, QPoint topLeft, const QStringList& lines, const QFont& font, double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale() const;

    QStringList m_lines;
    std::vector<Pixel> m_trackPixels;
};

} // namespace umlenkmagnet
