/*
 * Appends the unit " ns" to a time rounded to two decimals with the caller's separator.
 */
#include "words/motion_text.h"

#include "words/decimals.h"

namespace umlenkmagnet {

std::string motionTimeText(double nanoseconds, std::string_view decimalSeparator)
{
    return fixedDecimals(nanoseconds, kMotionTimeDecimals, decimalSeparator) + " ns";
}

} // namespace umlenkmagnet
