#include "words/motion_text.h"

#include "simulation/electron_motion.h"
#include "words/decimals.h"
#include "words/interface_texts.h"
#include "words/message_texts.h"

namespace umlenkmagnet {

std::string motionTimeText(double nanoseconds, std::string_view decimalSeparator)
{
    return fillIn(kMotionTimeText.text, {fixedDecimals(nanoseconds, kMotionTimeDecimals, decimalSeparator)});
}

} // namespace umlenkmagnet
