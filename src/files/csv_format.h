#pragma once

#include <string_view>

namespace umlenkmagnet {

// The two kinds of CSV the program writes. Commas with a decimal point are what scripts
// and most programs read. A spreadsheet set to a language with a decimal comma reads
// semicolons instead and would put a comma-separated file into a single column.
struct CsvFormat {
    char fieldSeparator = ',';
    std::string_view decimalSeparator = ".";
};

/// Commas between the fields and a decimal point, whatever the user's language.
inline constexpr CsvFormat kCommaCsv{',', "."};

/// Semicolons between the fields and the user's own decimal separator.
constexpr CsvFormat spreadsheetCsv(std::string_view decimalSeparator)
{
    return CsvFormat{';', decimalSeparator};
}

/// Whether the spreadsheet's kind is the one a save dialog proposes: where the user's
/// decimal separator is a comma, a comma-separated file would not open in columns.
constexpr bool spreadsheetCsvIsDefault(std::string_view decimalSeparator)
{
    return decimalSeparator == ",";
}

} // namespace umlenkmagnet
