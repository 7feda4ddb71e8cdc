/*
 * Judges a pupil's code in two stages and words the outcome. readCode turns the code into settings
 * or a reason; those settings are then traced and held against the task's goal. Each outcome
 * leaves through fillIn as one verdict line.
 */
#include "words/code_check.h"

#include "words/message_texts.h"
#include "words/printable_text.h"
#include "words/readout.h"
#include "words/solution_code.h"
#include "words/trimmed_text.h"

namespace umlenkmagnet {

namespace {

// The free settings by their names with their values beside the scroll bars: "magnetfeld 0,603".
std::string freeSettingsShown(const Task& task, const TracerSettings& settings, std::string_view decimalSeparator)
{
    std::string text;
    for (const Setting setting : task.free) {
        // The separator goes before each item but the first, so none trails.
        if (!text.empty()) {
            text += kListSeparator;
        }
        text += concatenated({settingName(setting), " ",
                              scrollBarValueText(setting, settingValue(settings, setting), decimalSeparator)});
    }
    return text;
}

} // namespace

CodeCheck checkCode(const Task& task, std::string_view code, BeamTracer& tracer, std::string_view decimalSeparator)
{
    const std::string typed = quotedValue(withoutSurroundingSpaces(code));
    const CodeReading reading = readCode(task, code);
    if (!reading.ok) {
        return CodeCheck{false, {}, fillIn(kInvalidCodeVerdict, {typed, reading.reason})};
    }
    // Runs after the reading has succeeded, because a refused code has no settings worth tracing.
    // On failure the result's settings stay at their defaults.
    if (!solves(task, reading.settings, tracer.trace(reading.settings))) {
        return CodeCheck{false, {}, fillIn(kInvalidCodeVerdict, {typed, kCodeNotSolvedReason})};
    }
    return CodeCheck{true, reading.settings,
                     fillIn(kValidCodeVerdict, {typed, freeSettingsShown(task, reading.settings, decimalSeparator)})};
}

} // namespace umlenkmagnet
