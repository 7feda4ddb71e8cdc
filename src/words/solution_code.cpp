#include "words/solution_code.h"

#include "words/base32_symbols.h"
#include "words/message_texts.h"
#include "words/printable_text.h"
#include "words/symbol_check.h"
#include "words/task_values.h"
#include "words/trimmed_text.h"

namespace umlenkmagnet {

namespace {

constexpr unsigned kPayloadBits = kDataSymbolCount * kBase32Bits;
constexpr std::uint64_t kPayloadValues = std::uint64_t{1} << kPayloadBits;
constexpr std::uint64_t kSymbolMask = (1U << kBase32Bits) - 1;

// A setting's values are counted from its least: a scroll bar's range, and off and on.
int leastValue(Setting setting)
{
    return setting == Setting::Gradient ? 0 : settingRange(setting).min;
}

std::uint64_t valueCount(Setting setting)
{
    if (setting == Setting::Gradient) {
        return 2;
    }
    const int count = settingRange(setting).max - leastValue(setting) + 1;
    return static_cast<std::uint64_t>(count);
}

std::uint64_t freeValueCount(const Task& task)
{
    std::uint64_t count = 1;
    for (const Setting setting : task.free) {
        count *= valueCount(setting);
    }
    return count;
}

// FNV-1a of 64 bits: the same in the page's WebAssembly as natively, which std::hash
// does not promise.
std::uint64_t fnv1a(std::string_view text)
{
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kOffsetBasis;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kPrime;
    }
    return hash;
}

// What makes the task the task: the locked settings' values, which settings are free (not
// their start values, which a teacher may move before making the link), the goal and the
// question. Changing this text makes every code handed out before invalid.
std::string taskIdentity(const Task& task)
{
    std::string text;
    for (const Setting setting : kAllSettings) {
        text += settingName(setting);
        if (!isFree(task, setting)) {
            text += '=' + settingText(task.start, setting);
        }
        text += '\n';
    }
    return text + goalText(task.goal) + '\n' + task.question;
}

std::uint64_t taskDigest(const Task& task)
{
    return fnv1a(taskIdentity(task)) % taskDigestCount(task);
}

CodeReading refused(std::string_view text, std::string_view reason)
{
    return CodeReading{false, {}, fillIn(kBadCodeMessage, {quotedValue(text), reason}), std::string(reason)};
}

// The character at the index, with the continuation bytes of its UTF-8 sequence.
std::string_view characterAt(std::string_view text, std::size_t index)
{
    std::size_t end = index + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        ++end;
    }
    return text.substr(index, end - index);
}

} // namespace

std::uint64_t taskDigestCount(const Task& task)
{
    return kPayloadValues / freeValueCount(task);
}

std::string makeCode(const Task& task, const TracerSettings& solution)
{
    std::uint64_t values = 0;
    for (const Setting setting : task.free) {
        const int counted = settingValue(solution, setting) - leastValue(setting);
        values = values * valueCount(setting) + static_cast<std::uint64_t>(counted);
    }
    std::uint64_t payload = taskDigest(task) * freeValueCount(task) + values;
    CheckedSymbols symbols{};
    for (std::size_t i = kDataSymbolCount; i-- > 0;) {
        symbols[i] = static_cast<std::uint8_t>(payload & kSymbolMask);
        payload >>= kBase32Bits;
    }
    setCheckSymbols(symbols);
    std::string code;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (i == kCodeGroupLength) {
            code += kCodeGroupSeparator;
        }
        code += base32Symbol(symbols[i]);
    }
    return code;
}

CodeReading readCode(const Task& task, std::string_view text)
{
    std::string joined(withoutSurroundingSpaces(text));
    const bool separated = joined.size() > kCodeGroupLength
                        && (joined[kCodeGroupLength] == ' ' || joined[kCodeGroupLength] == kCodeGroupSeparator);
    if (separated) {
        joined.erase(kCodeGroupLength, 1);
    }
    CheckedSymbols symbols{};
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const std::optional<int> value = base32Value(joined[i]);
        if (!value) {
            return refused(text, fillIn(kCodeCharacterReason, {printableText(characterAt(joined, i))}));
        }
        if (i < symbols.size()) {
            symbols[i] = static_cast<std::uint8_t>(*value);
        }
    }
    if (joined.size() != symbols.size()) {
        return refused(text,
                       fillIn(kCodeLengthReason, {std::to_string(symbols.size()), std::to_string(kCodeGroupLength)}));
    }
    if (!checkSymbolsHold(symbols)) {
        return refused(text, kCodeCheckReason);
    }
    std::uint64_t payload = 0;
    for (std::size_t i = 0; i < kDataSymbolCount; ++i) {
        payload = (payload << kBase32Bits) | symbols[i];
    }
    const std::uint64_t count = freeValueCount(task);
    if (payload / count != taskDigest(task)) {
        return refused(text, kCodeOtherTaskReason);
    }
    const std::uint64_t values = payload % count;
    CodeReading reading{true, task.start, {}, {}};
    // The first free setting is the most significant digit: the ones after it count below it.
    std::uint64_t below = count;
    for (const Setting setting : task.free) {
        below /= valueCount(setting);
        const auto counted = static_cast<int>(values / below % valueCount(setting));
        assignSetting(reading.settings, setting, counted + leastValue(setting));
    }
    return reading;
}

} // namespace umlenkmagnet
