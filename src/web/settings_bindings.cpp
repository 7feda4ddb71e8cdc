// What the web page sees of the settings, bound with embind: the four settings as a plain
// JavaScript object, each setting by itself with its name, range, values and texts, and the
// address read as the command line reads its values. Each function here only converts; the
// work is done by the core's free functions.

#include "binding_conversions.h"
#include "simulation/settings.h"
#include "words/comparison_text.h"
#include "words/interface_texts.h"
#include "words/named_values.h"
#include "words/readout.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

using namespace umlenkmagnet;
using namespace umlenkmagnet::binding;
using emscripten::val;

namespace {

int targetTop(const TracerSettings& settings)
{
    return settings.target.top;
}

void setTargetTop(TracerSettings& settings, int top)
{
    settings.target.top = top;
}

TracerSettings startSettings()
{
    return {};
}

/// The settings with one of them set to the value, the gradient 1 for on and 0 for off.
TracerSettings withSetting(TracerSettings settings, Setting setting, int value)
{
    assignSetting(settings, setting, value);
    return settings;
}

val allSettings()
{
    return arrayOf(std::vector<Setting>(kAllSettings.begin(), kAllSettings.end()));
}

std::string nameOf(Setting setting)
{
    return std::string(settingName(setting));
}

/// The setting's value as text, as the address writes it.
std::string textOf(Setting setting, int value)
{
    return settingText(withSetting({}, setting, value), setting);
}

int startValue(Setting setting)
{
    return settingValue(TracerSettings{}, setting);
}

/// The value "Beispiel" sets for the setting, or its value at start where it sets none.
int exampleValue(Setting setting)
{
    return settingValue(exampleSettings(), setting);
}

/// A scroll bar's position as the value beside its caption and the slider's value text.
std::string scrollBarValue(Setting setting, int position, const std::string& decimalSeparator)
{
    return scrollBarValueText(setting, position, decimalSeparator);
}

SettingRange scrollRange(Setting setting)
{
    return settingRange(setting);
}

/// The address's parameters read as the command line reads its values: pairs is
/// [[name, value], ...] as typed; the result is {settings, settingsGiven, comparison,
/// diagramAxis, task, faults}, comparison, diagramAxis (the axis's name) and task (as
/// taskObject gives it) undefined where none.
val readNamedValuesOf(const val& pairs)
{
    const NamedValues read = readNamedValues(namedValuesOf(pairs));
    val result = val::object();
    result.set("settings", read.settings);
    result.set("settingsGiven", read.settingsGiven);
    result.set("comparison", optionalOf(read.comparison));
    result.set("diagramAxis", read.diagramAxis ? val(nameOf(*read.diagramAxis)) : val::undefined());
    result.set("task", read.task ? taskObject(*read.task) : val::undefined());
    result.set("faults", arrayOf(read.faults));
    return result;
}

std::string comparisonName()
{
    return std::string(kComparisonName);
}

std::string diagramAxisName()
{
    return std::string(kDiagramAxisName);
}

// What stands between two phrases of a line, where the page may break a long line.
std::string phraseSeparator()
{
    return std::string(kPhraseSeparator);
}

} // namespace

EMSCRIPTEN_BINDINGS(umlenkmagnet_settings)
{
    using namespace emscripten;

    enum_<Setting>("Setting")
        .value("FieldScale", Setting::FieldScale)
        .value("Dispersion", Setting::Dispersion)
        .value("Gradient", Setting::Gradient)
        .value("TargetTop", Setting::TargetTop);

    value_object<TracerSettings>("TracerSettings")
        .field("fieldScalePosition", &TracerSettings::fieldScalePosition)
        .field("dispersionPosition", &TracerSettings::dispersionPosition)
        .field("gradientOn", &TracerSettings::gradientOn)
        .field("targetTop", &targetTop, &setTargetTop);
    value_object<SettingRange>("SettingRange")
        .field("min", &SettingRange::min)
        .field("max", &SettingRange::max)
        .field("defaultValue", &SettingRange::defaultValue)
        .field("smallChange", &SettingRange::smallChange)
        .field("largeChange", &SettingRange::largeChange);

    function("startSettings", &startSettings);
    function("settingOf", &settingValue);
    function("withSetting", &withSetting);
    function("allSettings", &allSettings);
    function("settingName", &nameOf);
    function("settingText", &textOf);
    function("startValue", &startValue);
    function("exampleValue", &exampleValue);
    function("scrollRange", &scrollRange);
    function("scrollBarValue", &scrollBarValue);
    function("comparisonText", &comparisonText);
    function("readNamedValues", &readNamedValuesOf);
    function("comparisonName", &comparisonName);
    function("diagramAxisName", &diagramAxisName);
    function("phraseSeparator", &phraseSeparator);
}
