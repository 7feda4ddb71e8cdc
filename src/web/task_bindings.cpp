// What the web page sees of a task, bound with embind: the task the model opened at start and
// its view after each run, a pupil's code checked, the links that "Teilen …" and "Aufgabe
// stellen …" give, and the address's query, which keeps the task. Each function here only
// converts; the work is done by the core's model and its free functions.

#include "binding_conversions.h"
#include "simulation/beam_tracer.h"
#include "simulation/simulation_model.h"
#include "simulation/spot.h"
#include "simulation/task.h"
#include "words/address_text.h"
#include "words/code_check.h"
#include "words/message_texts.h"
#include "words/solution_code.h"
#include "words/task_link.h"
#include "words/task_values.h"
#include "words/task_view.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

using namespace umlenkmagnet;
using namespace umlenkmagnet::binding;
using emscripten::val;

namespace {

/// The task the model opened at start, as taskObject gives it; undefined where none is open.
val openTask(const SimulationModel& edition)
{
    return edition.task() ? taskObject(*edition.task()) : val::undefined();
}

/// The open task's view with the tracks shown: {heading, question, goal, solved, code,
/// status}; undefined where no task is open.
val taskViewOf(const SimulationModel& edition)
{
    const std::optional<TaskView> view = edition.taskView();
    if (!view) {
        return val::undefined();
    }
    val object = val::object();
    object.set("heading", view->heading);
    object.set("question", view->question);
    object.set("goal", view->goal);
    object.set("solved", view->solved);
    object.set("code", view->code);
    object.set("status", view->status);
    return object;
}

/// The settings the model's reset() returns to: the open task's start, or the settings' own.
TracerSettings taskStartSettings(const SimulationModel& edition)
{
    return edition.startSettings();
}

/// A pupil's code checked for the open task: {valid, settings, verdict}, settings undefined
/// where it is not valid; with no task open, the one line that says so.
val checkCodeOf(const SimulationModel& edition, const std::string& code, const std::string& decimalSeparator)
{
    val result = val::object();
    if (!edition.task()) {
        result.set("valid", false);
        result.set("settings", val::undefined());
        result.set("verdict", std::string(kNoTaskOpenSentence));
        return result;
    }
    // A tracer of its own, so that the check leaves the tracks shown as they are.
    BeamTracer tracer(edition.fieldMap());
    const CodeCheck check = checkCode(*edition.task(), code, tracer, decimalSeparator);
    result.set("valid", check.valid);
    result.set("settings", check.valid ? val(check.settings) : val::undefined());
    result.set("verdict", check.verdict);
    return result;
}

/// A code read for the open task: {ok, settings, fault}, settings undefined where refused;
/// undefined where no task is open.
val readCodeOf(const SimulationModel& edition, const std::string& code)
{
    if (!edition.task()) {
        return val::undefined();
    }
    const CodeReading reading = readCode(*edition.task(), code);
    val result = val::object();
    result.set("ok", reading.ok);
    result.set("settings", reading.ok ? val(reading.settings) : val::undefined());
    result.set("fault", reading.fault);
    return result;
}

val linkObject(const TaskLink& link)
{
    val result = val::object();
    result.set("ok", link.ok);
    result.set("link", link.link);
    result.set("bytes", static_cast<double>(link.bytes));
    result.set("fault", link.fault);
    return result;
}

/// The link of a task set on the page, as taskObject describes it: {ok, link, bytes, fault}.
val taskLinkOf(const std::string& base, const val& task)
{
    return linkObject(taskLink(base, taskOf(task)));
}

/// What the address shows again: the settings of the controls, the model's comparison and
/// task, and the diagram's axis (a Setting) or undefined where it is closed.
AddressView addressView(const SimulationModel& edition, const TracerSettings& settings, const val& diagramAxis)
{
    AddressView view{settings, edition.comparisonSettings(), std::nullopt, edition.task()};
    if (!diagramAxis.isUndefined()) {
        view.diagramAxis = diagramAxis.as<Setting>();
    }
    return view;
}

std::string addressQueryOf(const SimulationModel& edition, const TracerSettings& settings, const val& diagramAxis)
{
    return addressQuery(addressView(edition, settings, diagramAxis));
}

/// The link that "Teilen …" gives: {ok, link, bytes, fault}.
val sharedLinkOf(const std::string& base, const SimulationModel& edition, const TracerSettings& settings,
                 const val& diagramAxis)
{
    return linkObject(sharedLink(base, addressView(edition, settings, diagramAxis)));
}

bool onlyThisComputerOf(const std::string& address)
{
    return onlyThisComputer(address);
}

std::string localAddressSentence()
{
    return std::string(kLocalAddressSentence);
}

std::string noFreeSettingSentence()
{
    return std::string(kNoFreeSettingSentence);
}

/// Why a question cannot stand in a task, in German; empty where it can.
std::string questionFault(const std::string& question)
{
    const TaskValue<std::string> read = readQuestion(question);
    return read.ok ? std::string() : read.reason;
}

int particleCount()
{
    return kParticleCount;
}

int widestSpot()
{
    return kWidestSpot;
}

} // namespace

EMSCRIPTEN_BINDINGS(umlenkmagnet_task)
{
    using namespace emscripten;

    function("openTask", &openTask);
    function("taskView", &taskViewOf);
    function("taskStartSettings", &taskStartSettings);
    function("checkCode", &checkCodeOf);
    function("readCode", &readCodeOf);
    function("taskLink", &taskLinkOf);
    function("addressQuery", &addressQueryOf);
    function("sharedLink", &sharedLinkOf);
    function("onlyThisComputer", &onlyThisComputerOf);
    function("localAddressSentence", &localAddressSentence);
    function("noFreeSettingSentence", &noFreeSettingSentence);
    function("questionFault", &questionFault);
    function("particleCount", &particleCount);
    function("widestSpot", &widestSpot);
}
