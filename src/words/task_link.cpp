#include "words/task_link.h"

#include "words/address_text.h"
#include "words/message_texts.h"
#include "words/printable_text.h"
#include "words/task_values.h"

namespace umlenkmagnet {

namespace {

constexpr char kQueryStart = '?';
constexpr char kParameterSeparator = '&';
constexpr char kValueSeparator = '=';

std::string parameter(std::string_view name, const std::string& encodedValue)
{
    return kParameterSeparator + std::string(name) + kValueSeparator + encodedValue;
}

} // namespace

std::string taskQuery(const Task& task)
{
    std::string query;
    for (const Setting setting : kAllSettings) {
        query += parameter(settingName(setting), queryComponent(settingText(task.start, setting)));
    }
    query += parameter(kFreeSettingsName, queryListComponent(freeSettingsText(task.free)));
    query += parameter(kGoalName, queryListComponent(goalText(task.goal)));
    if (!task.question.empty()) {
        query += parameter(kQuestionName, queryComponent(task.question));
    }
    query.front() = kQueryStart;
    return query;
}

TaskLink taskLink(std::string_view base, const Task& task)
{
    const BaseAddress address = readBaseAddress(base);
    if (!address.ok) {
        return TaskLink{false, {}, 0, address.fault};
    }
    TaskLink link{true, address.address + taskQuery(task), 0, {}};
    link.bytes = link.link.size();
    if (link.bytes <= kMaxLinkBytes) {
        return link;
    }
    link.ok = false;
    const std::size_t question =
        task.question.empty() ? 0 : parameter(kQuestionName, queryComponent(task.question)).size();
    if (link.bytes - question > kMaxLinkBytes) {
        const std::string reason = fillIn(kAddressTooLongReason, {std::to_string(kMaxLinkBytes)});
        link.fault = fillIn(kBadAddressMessage, {quotedValue(base), reason, kWebAddressAllowed});
    } else {
        link.fault = fillIn(kLinkTooLongMessage, {std::to_string(link.bytes), std::to_string(kMaxLinkBytes),
                                                  std::to_string(link.bytes - kMaxLinkBytes)});
    }
    link.link.clear();
    return link;
}

} // namespace umlenkmagnet
