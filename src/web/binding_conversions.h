#pragma once

// The conversions that every binding file shares: lists to JavaScript arrays, points to
// typed arrays, optional values to undefined, and the page's two kinds of CSV to the core's
// formats.

#include "files/csv_format.h"
#include "simulation/settings.h"

#include <emscripten/val.h>

#include <cstdint>
#include <optional>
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

} // namespace umlenkmagnet::binding
