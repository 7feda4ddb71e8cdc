#pragma once

#include "words/text_box.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;
class QFontMetrics;
class QPainter;

namespace umlenkmagnet {

/// The legend's extent in the font of the metrics: the sample line, the gap and the longest
/// line, one line height a line, the box's lengths times the scale.
QSize legendSize(const QFontMetrics& metrics, const TextBox& box, double scale);

/// Paints the legend as the model describes it, one line per run, each beginning with a short
/// sample line in its tracks' colour, in the box's text colour on its background: its top left
/// at the point, in the font, with the box's line height and sample lines times the scale.
/// Returns the rectangle it covers. The window's legend and the saved pictures paint it so.
QRect paintLegend(QPainter& painter, QPoint topLeft, const TextBox& box, const QFont& font, double scale);

} // namespace umlenkmagnet
