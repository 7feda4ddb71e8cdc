#pragma once

#include <QSize>

#include <array>
#include <functional>
#include <limits>

namespace umlenkmagnet {

/// The zooms the user steps through; 1 shows the layout at its own size.
inline constexpr std::array<double, 5> kZoomSteps{1.0, 1.25, 1.5, 2.0, 3.0};

/// Below this factor the layout's text is too small to read; the window scrolls instead.
inline constexpr double kSmallestFactor = 0.6;

/// The zoom that shows the layout as large as the window allows, beyond the steps, as the
/// full screen does.
inline constexpr double kFittingZoom = std::numeric_limits<double>::infinity();

/// The height in pixels below which the layout's text is hard to read from the back of a
/// class; a panel beside the layout gives way before the layout's text shrinks below it.
inline constexpr int kReadableTextPixels = 10;

/// The smallest factor at which text of the given pixel size shows at kReadableTextPixels or
/// more, as fonts are scaled to the nearest whole pixel size.
double readableFactor(int textPixels);

/// The next zoom step above the zoom, or the largest step.
double largerZoom(double zoom);

/// The next zoom step below the zoom, or the smallest step.
double smallerZoom(double zoom);

/// The factor a window shows the layout at for a zoom.
using ShownFactor = std::function<double(double zoom)>;

/// The next zoom step above the zoom, where the window shows the layout at that step's own
/// factor and it enlarges; otherwise the zoom itself, as a step the window cannot show in full is not
/// taken: a step offered always enlarges to the factor it names.
double visibleLargerZoom(const ShownFactor& shownAt, double zoom);

/// The largest zoom step below the zoom that the window shows smaller, or the smallest step
/// where none does; so the first step down is seen, however far the zoom lies beyond what
/// the window shows.
double visibleSmallerZoom(const ShownFactor& shownAt, double zoom);

/// The factor at which a layout of the given size is shown in a window of the given size:
/// the chosen zoom where the layout fits at it, otherwise the factor at which it just fits,
/// but never less than kSmallestFactor.
double shownFactor(QSize window, QSize layout, double zoom);

} // namespace umlenkmagnet
