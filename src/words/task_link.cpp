/*
 * Builds the queries and links that reopen a task or a view. Each parameter is made with a leading
 * separator and the pieces are simply appended; the first separator is then turned into the
 * question mark that starts the query. The link functions put such a query on the base address and
 * hold the result against kMaxLinkBytes, so a failure comes either from the address or from the
 * length.
 */
#include "words/task_link.h"

#include "words/address_text.h"
#include "words/comparison_text.h"
#include "words/message_texts.h"
#include "words/named_values.h"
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

// The settings' parameters, each beginning with the separator.
std::string settingsParameters(const TracerSettings& settings)
{
    std::string parameters;
    for (const Setting setting : kAllSettings) {
        parameters += parameter(settingName(setting), queryComponent(settingText(settings, setting)));
    }
    return parameters;
}

// The link of the query on the base address, with its length, or why there is none.
TaskLink linkOf(std::string_view base, const std::string& query)
{
    const BaseAddress address = readBaseAddress(base);
    if (!address.ok) {
        return TaskLink{false, {}, 0, address.fault};
    }
    // The length counts the address and the query together, after encoding.
    TaskLink link{true, address.address + query, 0, {}};
    link.bytes = link.link.size();
    return link;
}

std::string addressTooLong(std::string_view base)
{
    const std::string reason = fillIn(kAddressTooLongReason, {std::to_string(kMaxLinkBytes)});
    return fillIn(kBadAddressMessage, {quotedValue(base), reason, kWebAddressAllowed});
}

} // namespace

std::string taskQuery(const Task& task)
{
    std::string query = settingsParameters(task.start);
    query += parameter(kFreeSettingsName, queryListComponent(freeSettingsText(task.free)));
    query += parameter(kGoalName, queryListComponent(goalText(task.goal)));
    if (!task.question.empty()) {
        query += parameter(kQuestionName, queryComponent(task.question));
    }
    // The settings come first, so the character replaced here is the separator before the first
    // parameter.
    query.front() = kQueryStart;
    return query;
}

TaskLink taskLink(std::string_view base, const Task& task)
{
    TaskLink link = linkOf(base, taskQuery(task));
    if (!link.ok || link.bytes <= kMaxLinkBytes) {
        return link;
    }
    link.ok = false;
    // What the question adds, name and separators included, decides which part is to blame. A link
    // 40 bytes over with a question parameter of 30 is still 10 over without it, so the address is
    // at fault; with one of 50 the link would fit without the question.
    const std::size_t question =
        task.question.empty() ? 0 : parameter(kQuestionName, queryComponent(task.question)).size();
    if (link.bytes - question > kMaxLinkBytes) {
        link.fault = addressTooLong(base);
    } else {
        link.fault = fillIn(kLinkTooLongMessage, {std::to_string(link.bytes), std::to_string(kMaxLinkBytes),
                                                  std::to_string(link.bytes - kMaxLinkBytes)});
    }
    link.link.clear();
    return link;
}

std::string addressQuery(const AddressView& view)
{
    std::string query = view.task ? taskQuery(*view.task) : settingsParameters(view.settings);
    if (view.comparison) {
        query += parameter(kComparisonName, queryListComponent(comparisonText(*view.comparison)));
    }
    if (view.diagramAxis) {
        query += parameter(kDiagramAxisName, queryComponent(settingName(*view.diagramAxis)));
    }
    // A task's query already starts with the question mark, so this changes only the bare
    // settings' first separator.
    query.front() = kQueryStart;
    return query;
}

TaskLink sharedLink(std::string_view base, const AddressView& view)
{
    TaskLink link = linkOf(base, addressQuery(view));
    if (link.ok && link.bytes > kMaxLinkBytes) {
        link = TaskLink{false, {}, link.bytes, addressTooLong(base)};
    }
    return link;
}

} // namespace umlenkmagnet
