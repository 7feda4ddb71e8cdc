/*
 * Parses a whole number within bounds and tells apart a missing value, text that is no whole
 * number and a number out of range.
 */
#include "words/whole_number.h"

#include "words/message_texts.h"

#include <charconv>
#include <string>
#include <system_error>

namespace umlenkmagnet {

SettingValue readWholeNumber(std::string_view text, int min, int max)
{
    if (text.empty()) {
        return SettingValue{false, 0, std::string(kMissingValueReason)};
    }
    // A plus sign counts only right before a digit, so that "+-5" or "++5" stay refused.
    if (text.size() > 1 && text.front() == '+' && '0' <= text[1] && text[1] <= '9') {
        text.remove_prefix(1);
    }
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // On overflow from_chars still moves past all the digits, so "99999999999" passes this test
    // and is refused below as out of range, while "99999999999x" is refused here.
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
        return SettingValue{false, 0, std::string(kNotWholeNumberReason)};
    }
    if (error == std::errc::result_out_of_range || number < min || max < number) {
        return SettingValue{false, 0, std::string(kOutOfRangeReason)};
    }
    return SettingValue{true, number, {}};
}

} // namespace umlenkmagnet
