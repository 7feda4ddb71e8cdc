/*
 * Turns a target's client coordinates into a closed path of corners in drawing-area pixels.
 */
#include "picture/held_target.h"

namespace umlenkmagnet {

std::vector<Pixel> targetOutline(const TargetRect& target)
{
    const int left = target.left - kDrawingAreaOffset;
    const int top = target.top - kDrawingAreaOffset;
    // The last column still inside the target: left 10 and width 5 give 14.
    const int right = left + target.width - 1;
    const int bottom = top + target.height - 1;
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

} // namespace umlenkmagnet
