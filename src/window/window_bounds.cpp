/*
 * Shrinks a rectangle to the room inside the frame's margins, then shifts it there; without any
 * room it comes back unchanged.
 */
#include "window_bounds.h"

#include <algorithm>

namespace umlenkmagnet {

QRect boundsWithin(const QRect& bounds, const QRect& available, const QMargins& frame)
{
    const QRect room = available.marginsRemoved(frame);
    if (room.isEmpty()) {
        return bounds;
    }
    // Shrinking comes first, as std::clamp needs a lower limit no greater than the upper.
    QRect fitted(bounds.topLeft(), bounds.size().boundedTo(room.size()));
    fitted.moveLeft(std::clamp(fitted.left(), room.left(), room.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), room.top(), room.bottom() + 1 - fitted.height()));
    return fitted;
}

} // namespace umlenkmagnet
