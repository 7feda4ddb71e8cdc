#include "layout_factor.h"

#include <algorithm>

namespace umlenkmagnet {

double largerZoom(double zoom)
{
    const auto* larger = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    return larger != kZoomSteps.end() ? *larger : kZoomSteps.back();
}

double smallerZoom(double zoom)
{
    const auto* notSmaller = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom);
    return notSmaller != kZoomSteps.begin() ? *(notSmaller - 1) : kZoomSteps.front();
}

double visibleLargerZoom(const ShownFactor& shownAt, double zoom)
{
    const double larger = largerZoom(zoom);
    return larger > zoom && shownAt(larger) == larger ? larger : zoom;
}

double visibleSmallerZoom(const ShownFactor& shownAt, double zoom)
{
    const double shown = shownAt(zoom);
    // Searches from the largest step down: at zoom 3 shown at 1.4, steps 2 and 1.5 still show 1.4,
    // so 1.25 is taken.
    const auto smaller = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                      [&](double step) { return step < zoom && shownAt(step) < shown; });
    return smaller != kZoomSteps.rend() ? *smaller : kZoomSteps.front();
}

double readableFactor(int textPixels)
{
    // A size scaled to a half pixel less than the readable one is rounded up to it; the slack
    // keeps the product from falling a rounding error short of that half.
    constexpr double kHalfPixel = 0.5;
    constexpr double kSlack = 1e-9;
    return textPixels > 0 ? (kReadableTextPixels - kHalfPixel + kSlack) / textPixels : kSmallestFactor;
}

double shownFactor(QSize window, QSize layout, double zoom)
{
    if (layout.isEmpty()) {
        return zoom;
    }
    const double fits = std::min(static_cast<double>(window.width()) / layout.width(),
                                 static_cast<double>(window.height()) / layout.height());
    return std::max(std::min(zoom, fits), kSmallestFactor);
}

} // namespace umlenkmagnet
