#pragma once

// The conversions that every binding file shares: lists to JavaScript arrays, points to
// typed arrays, optional values to undefined, the page's two kinds of CSV to the core's
// formats, the address's pairs to named values, and a task to a plain object and back.

#include "files/csv_format.h"
#include "simulation/settings.h"
#include "simulation/task.h"
#include "words/named_values.h"

#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace umlenkmagnet::binding {

// The two kinds of CSV the page offers when the tracks or the diagram are saved.
enum class CsvKind { Comma, Spreadsheet };

inline CsvFormat csvFormat(CsvKind kind, const std::string& decimalSeparator)
{
    return kind == CsvKind::Spreadsheet ? spreadsheetCsv(decimalSeparator) : kCommaCsv;
}

template<typename T>
emscripten::val arrayOf(const std::vector<T>& items)
{
    emscripten::val array = emscripten::val::array();
    for (std::size_t i = 0; i < items.size(); ++i) {
        array.set(i, items[i]);
    }
    return array;
}

template<typename T>
emscripten::val optionalOf(const std::optional<T>& value)
{
    return value ? emscripten::val(*value) : emscripten::val::undefined();
}

/// A copy of the numbers as an Int32Array: one copy instead of an object per item, for the
/// thousands of points of a track or a diagram.
template<typename Item, std::size_t kNumbersPerItem>
emscripten::val numbersOf(const std::vector<Item>& items)
{
    static_assert(sizeof(Item) == kNumbersPerItem * sizeof(std::int32_t), "items are handed over as 32-bit integers");
    const auto* numbers = reinterpret_cast<const std::int32_t*>(items.data());
    return emscripten::val(emscripten::typed_memory_view(kNumbersPerItem * items.size(), numbers)).call<emscripten::val>("slice");
}

/// The points, x and y one after the other, as numbersOf gives them.
inline emscripten::val pointsOf(const std::vector<Pixel>& points)
{
    return numbersOf<Pixel, 2>(points);
}

/// The address's parameters as typed, [[name, value], ...], as the core reads named values.
inline std::vector<NamedValue> namedValuesOf(const emscripten::val& pairs)
{
    std::vector<NamedValue> values;
    const auto count = pairs["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const emscripten::val pair = pairs[i];
        values.push_back({pair[0].as<std::string>(), pair[1].as<std::string>()});
    }
    return values;
}

/// A task as a plain object: {start, free, goal: {minimumHits, widestSpot}, question}, the
/// free settings by their names and widestSpot undefined where the goal sets no width.
inline emscripten::val taskObject(const Task& task)
{
    std::vector<std::string> free;
    for (const Setting setting : task.free) {
        free.emplace_back(settingName(setting));
    }
    emscripten::val goal = emscripten::val::object();
    goal.set("minimumHits", task.goal.minimumHits);
    goal.set("widestSpot", optionalOf(task.goal.widestSpot));
    emscripten::val object = emscripten::val::object();
    object.set("start", task.start);
    object.set("free", arrayOf(free));
    object.set("goal", goal);
    object.set("question", task.question);
    return object;
}

/// The task that a plain object of taskObject's form describes; widestSpot may be left out.
inline Task taskOf(const emscripten::val& object)
{
    Task task;
    task.start = object["start"].as<TracerSettings>();
    const emscripten::val free = object["free"];
    const auto count = free["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const std::optional<Setting> setting = settingNamed(free[i].as<std::string>());
        if (!setting) {
            throw std::invalid_argument("a task's free setting without a name of the core's");
        }
        task.free.push_back(*setting);
    }
    const emscripten::val goal = object["goal"];
    task.goal.minimumHits = goal["minimumHits"].as<int>();
    if (!goal["widestSpot"].isUndefined() && !goal["widestSpot"].isNull()) {
        task.goal.widestSpot = goal["widestSpot"].as<int>();
    }
    task.question = object["question"].as<std::string>();
    return task;
}

} // namespace umlenkmagnet::binding
