// The functions the web page calls. They take the controls' values as plain numbers,
// and hand back pointers into the module's memory, which the page reads in place.

#include "comparison.h"
#include "csv_format.h"
#include "diagram_csv.h"
#include "embedded_picture.h"
#include "readout.h"
#include "saved_file_name.h"
#include "settings.h"
#include "simulation_model.h"
#include "spot.h"
#include "track_csv.h"
#include "web_diagram.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace umlenkmagnet;

namespace {

static_assert(sizeof(Pixel) == 2 * sizeof(std::int32_t), "the page reads track points as pairs of 32-bit integers");
static_assert(sizeof(ChangedRect) == 4 * sizeof(std::int32_t), "the page reads a changed rectangle as four integers");

// The rectangles of the last change, for um_changed_rects().
const std::vector<ChangedRect>*& lastChanges()
{
    static const std::vector<ChangedRect>* changes = nullptr;
    return changes;
}

int changedRectCount(const std::vector<ChangedRect>& changes)
{
    lastChanges() = &changes;
    return static_cast<int>(changes.size());
}

// The model of what the page shows, over the field maps built into the module; the
// uniform map is decoded when first shown, which spares the page's start that work.
SimulationModel& edition()
{
    static SimulationModel instance(decodePicture(kGradientFieldMap), [] { return decodePicture(kUniformFieldMap); });
    return instance;
}

// The diagram computes with a tracer of its own over the edition's field map.
WebDiagram& diagram()
{
    static WebDiagram instance(edition().fieldMap());
    return instance;
}

// Text handed to the page stays here until the next call that returns text.
std::string& returnedText()
{
    static std::string text;
    return text;
}

const char* returned(std::string text)
{
    returnedText() = std::move(text);
    return returnedText().c_str();
}

// The page names a setting by its place in kAllSettings.
Setting settingAt(int index)
{
    return kAllSettings.at(static_cast<std::size_t>(index));
}

SettingValue& lastParsed()
{
    static SettingValue parsed;
    return parsed;
}

ComparisonParse& lastComparisonParse()
{
    static ComparisonParse parsed;
    return parsed;
}

// The page names the live tracks 0 and the comparison layer 1.
constexpr int kComparisonLayer = 1;

// The page names the comma CSV 0 and the spreadsheet's 1.
constexpr int kSpreadsheetKind = 1;

// Pixels found for the page, for um_found_pixels().
std::vector<Pixel>& foundPixels()
{
    static std::vector<Pixel> pixels;
    return pixels;
}

TracerSettings settingsOf(int fieldScalePosition, int dispersionPosition, int gradientOn, int targetTop)
{
    TracerSettings settings;
    settings.fieldScalePosition = fieldScalePosition;
    settings.dispersionPosition = dispersionPosition;
    settings.gradientOn = gradientOn != 0;
    settings.target.top = targetTop;
    return settings;
}

} // namespace

extern "C" {

/// A run with these settings; returns how many rectangles um_changed_rects() holds.
EMSCRIPTEN_KEEPALIVE int um_run(int fieldScalePosition, int dispersionPosition, int gradientOn, int targetTop)
{
    return changedRectCount(edition().run(settingsOf(fieldScalePosition, dispersionPosition, gradientOn, targetTop)));
}

/// The map and target of these settings without tracks; returns how many rectangles
/// um_changed_rects() holds.
EMSCRIPTEN_KEEPALIVE int um_show_without_tracks(int gradientOn, int targetTop)
{
    TracerSettings settings;
    settings.gradientOn = gradientOn != 0;
    settings.target.top = targetTop;
    return changedRectCount(edition().showWithoutTracks(settings));
}

/// Rectangles that cover what the last run or um_show_without_tracks changed in the
/// picture, left, top, right and bottom each, right and bottom exclusive.
EMSCRIPTEN_KEEPALIVE const ChangedRect* um_changed_rects()
{
    return lastChanges()->data();
}

/// The drawing area's pixels, 720 x 680, four bytes each in ImageData's order.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* um_picture()
{
    return edition().picture().pixels();
}

/// Traces without drawing; returns the number of steps of all five tracks.
EMSCRIPTEN_KEEPALIVE int um_trace(int fieldScalePosition, int dispersionPosition, int gradientOn, int targetTop)
{
    const Tracks& tracks = edition().trace(settingsOf(fieldScalePosition, dispersionPosition, gradientOn, targetTop));
    std::size_t steps = 0;
    for (const Track& track : tracks) {
        steps += track.steps();
    }
    return static_cast<int>(steps);
}

/// Number of points of track n (1 to 5) of the last run or trace.
EMSCRIPTEN_KEEPALIVE int um_track_length(int n)
{
    return static_cast<int>(edition().tracer().tracks().at(static_cast<std::size_t>(n - 1)).points.size());
}

/// The points of track n (1 to 5), x and y one after the other.
EMSCRIPTEN_KEEPALIVE const Pixel* um_track_points(int n)
{
    return edition().tracer().tracks().at(static_cast<std::size_t>(n - 1)).points.data();
}

/// Whether track n (1 to 5) ended on the target.
EMSCRIPTEN_KEEPALIVE int um_track_hits_target(int n)
{
    return edition().tracer().tracks().at(static_cast<std::size_t>(n - 1)).end == TrackEnd::Target ? 1 : 0;
}

/// The dispersion fraction b of the last run.
EMSCRIPTEN_KEEPALIVE double um_dispersion_fraction()
{
    return edition().tracer().dispersionFraction();
}

/// The tracks of the last run as CSV, exactly as the command line writes them, with the
/// comparison's tracks while one is held; its length is um_text_length(). Kind 1 is the
/// spreadsheet's, with the browser's decimal separator (UTF-8); kind 0 the commas.
EMSCRIPTEN_KEEPALIVE const char* um_tracks_csv(int kind, const char* decimalSeparator)
{
    const bool held = edition().comparisonSettings().has_value();
    const CsvFormat format = kind == kSpreadsheetKind ? spreadsheetCsv(decimalSeparator) : kCommaCsv;
    return returned(tracksCsv(edition().tracer().tracks(), held ? &edition().comparisonTracks() : nullptr, format));
}

/// How the save choices name the kinds of CSV: 1 the spreadsheet's, 0 the commas.
EMSCRIPTEN_KEEPALIVE const char* um_csv_kind_name(int kind)
{
    return returned(std::string(kind == kSpreadsheetKind ? kSpreadsheetCsvName : kCommaCsvName));
}

/// Whether the spreadsheet's kind is the one to propose for this decimal separator.
EMSCRIPTEN_KEEPALIVE int um_spreadsheet_csv_is_default(const char* decimalSeparator)
{
    return spreadsheetCsvIsDefault(decimalSeparator) ? 1 : 0;
}

/// The read-out after the last run, with the dispersion position of that run and the
/// browser's decimal separator (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* um_readout(int dispersionPosition, const char* decimalSeparator)
{
    return returned(dispersionReadout(dispersionPosition, edition().tracer().dispersionFraction(), decimalSeparator));
}

/// German sentences on where the tracks of the last run end, and those of the comparison
/// while one is held, for the page's live region.
EMSCRIPTEN_KEEPALIVE const char* um_track_sentence()
{
    const SpotMeasurement live = measureSpot(edition().tracer().tracks());
    if (!edition().comparisonSettings()) {
        return returned(spokenSpot(live));
    }
    const SpotMeasurement comparison = measureSpot(edition().comparisonTracks());
    return returned(spokenSpot(live, &comparison));
}

/// Holds the tracks shown as the comparison layer; returns how many rectangles
/// um_changed_rects() holds.
EMSCRIPTEN_KEEPALIVE int um_hold_shown_tracks()
{
    return changedRectCount(edition().holdShownTracks());
}

/// Removes the comparison layer; returns how many rectangles um_changed_rects() holds.
EMSCRIPTEN_KEEPALIVE int um_clear_comparison()
{
    return changedRectCount(edition().clearComparison());
}

/// Whether a comparison layer is held.
EMSCRIPTEN_KEEPALIVE int um_comparison_held()
{
    return edition().comparisonSettings() ? 1 : 0;
}

/// The comparison's settings as the address writes them, "magnetfeld:630,dispersion:239,…".
EMSCRIPTEN_KEEPALIVE const char* um_comparison_text()
{
    const std::optional<TracerSettings>& settings = edition().comparisonSettings();
    return returned(settings ? comparisonText(*settings) : std::string());
}

/// Reads a comparison from the address, taking what it does not name from these settings;
/// returns whether it is good. Then um_hold_parsed_comparison() holds it; otherwise
/// um_comparison_reason() and um_comparison_allowed() say why not and what is allowed.
EMSCRIPTEN_KEEPALIVE int um_parse_comparison(const char* text, int fieldScalePosition, int dispersionPosition,
                                             int gradientOn, int targetTop)
{
    lastComparisonParse() =
        parseComparison(text, settingsOf(fieldScalePosition, dispersionPosition, gradientOn, targetTop));
    return lastComparisonParse().ok ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* um_comparison_reason()
{
    return returned(lastComparisonParse().reason);
}

EMSCRIPTEN_KEEPALIVE const char* um_comparison_allowed()
{
    return returned(lastComparisonParse().allowed);
}

/// German description of what a comparison in the address takes, whatever was read last.
EMSCRIPTEN_KEEPALIVE const char* um_comparison_form()
{
    return returned(comparisonAllowed());
}

/// Holds the tracks of the comparison um_parse_comparison() read; returns how many
/// rectangles um_changed_rects() holds.
EMSCRIPTEN_KEEPALIVE int um_hold_parsed_comparison()
{
    return changedRectCount(edition().holdComparison(lastComparisonParse().settings));
}

/// The read-out at the target of the live tracks (layer 0) or of the comparison (layer 1),
/// its lines joined by newlines; empty where that layer has no tracks.
EMSCRIPTEN_KEEPALIVE const char* um_spot_lines(int layer)
{
    const SpotReadout spot = edition().spotReadout();
    std::string text;
    for (const std::string& line : layer == kComparisonLayer ? spot.comparisonLines : spot.lines) {
        text += text.empty() ? line : "\n" + line;
    }
    return returned(text);
}

/// The colour of the live tracks (layer 0) or of the comparison (layer 1), 0x00BBGGRR.
EMSCRIPTEN_KEEPALIVE int um_layer_colour(int layer)
{
    return layer == kComparisonLayer ? kComparisonOrange : kTrackBlue;
}

/// The legend's line for the live tracks (layer 0) or the comparison (layer 1), with this
/// decimal separator, as the model describes it; empty where that layer has no tracks, and
/// both are empty without a comparison.
EMSCRIPTEN_KEEPALIVE const char* um_legend_line(int layer, const char* decimalSeparator)
{
    const std::vector<std::string> lines = edition().legendLines(decimalSeparator);
    return returned(lines.empty() ? std::string() : lines.at(static_cast<std::size_t>(layer)));
}

/// Where the legend stands in the drawing area: 0 left, 1 top, 2 the height of a line,
/// and its sample lines: 3 their length, 4 their thickness, 5 the gap before the text.
EMSCRIPTEN_KEEPALIVE int um_legend_place(int field)
{
    const int values[] = {kLegendLeft,         kLegendTop,           kLegendLineHeight,
                          kLegendSampleLength, kLegendSampleThickness, kLegendSampleGap};
    return values[field];
}

/// Colours of the page's own marks, 0x00BBGGRR: 0 the legend's text, 1 the dot of a checked radio button.
EMSCRIPTEN_KEEPALIVE int um_mark_colour(int field)
{
    const ColourValue values[] = {kLegendTextColour, kCheckedMarkColour};
    return values[field];
}

/// The name proposed for a saved picture (kind 0) or the saved tracks (kind 1) with these
/// settings, and the comparison's while one is held.
EMSCRIPTEN_KEEPALIVE const char* um_file_name(int kind, int fieldScalePosition, int dispersionPosition,
                                              int gradientOn, int targetTop)
{
    const std::optional<TracerSettings>& comparison = edition().comparisonSettings();
    return returned(proposedFileName(kind == 0 ? SavedOutput::Picture : SavedOutput::Tracks,
                                     settingsOf(fieldScalePosition, dispersionPosition, gradientOn, targetTop),
                                     comparison ? &*comparison : nullptr));
}

/// Finds the pixels of the tracks shown inside a rectangle of the drawing area, right and
/// bottom exclusive; returns how many um_found_pixels() holds.
EMSCRIPTEN_KEEPALIVE int um_track_pixels_in(int left, int top, int right, int bottom)
{
    foundPixels() = edition().picture().trackPixelsIn({left, top, right, bottom});
    return static_cast<int>(foundPixels().size());
}

/// The pixels um_track_pixels_in() found, x and y one after the other.
EMSCRIPTEN_KEEPALIVE const Pixel* um_found_pixels()
{
    return foundPixels().data();
}

/// Follows the controls in the diagram along the setting with this index (the field scale or
/// the dispersion); returns 1 while its curves remain to be computed with um_diagram_advance().
EMSCRIPTEN_KEEPALIVE int um_diagram_follow(int axis, int fieldScalePosition, int dispersionPosition, int gradientOn,
                                           int targetTop)
{
    return diagram().follow(settingAt(axis), settingsOf(fieldScalePosition, dispersionPosition, gradientOn, targetTop))
        ? 1
        : 0;
}

/// Computes up to this many positions of the diagram's axis; returns 1 while any remain.
EMSCRIPTEN_KEEPALIVE int um_diagram_advance(int positions)
{
    return diagram().advance(positions) ? 1 : 0;
}

/// The diagram as the page draws it, as JSON (see drawingJson), with this decimal separator.
EMSCRIPTEN_KEEPALIVE const char* um_diagram_drawing(const char* decimalSeparator)
{
    return returned(drawingJson(diagram().drawing(decimalSeparator)));
}

/// The diagram's table as --diagramm-daten writes it, or with semicolons and this decimal
/// separator; empty while its curves are computed. Its length is um_text_length().
EMSCRIPTEN_KEEPALIVE const char* um_diagram_csv(int semicolons, const char* decimalSeparator)
{
    const DiagramCurves& curves = diagram().shownCurves();
    if (!curves.complete()) {
        return returned(std::string());
    }
    return returned(diagramCsv(curves, semicolons != 0 ? spreadsheetCsv(decimalSeparator) : kCommaCsv));
}

/// The diagram's axis named so in the address ("magnetfeld" or "dispersion"), or empty.
EMSCRIPTEN_KEEPALIVE const char* um_diagram_axis_named(const char* name)
{
    const std::optional<Setting> axis = diagramAxisNamed(name);
    return returned(axis ? std::string(settingName(*axis)) : std::string());
}

/// German description of the axes the address may name.
EMSCRIPTEN_KEEPALIVE const char* um_diagram_axes_allowed()
{
    return returned(allowedDiagramAxes());
}

/// Length in bytes of the text the last call returned.
EMSCRIPTEN_KEEPALIVE int um_text_length()
{
    return static_cast<int>(returnedText().size());
}

/// How many settings there are; the functions below take their index.
EMSCRIPTEN_KEEPALIVE int um_setting_count()
{
    return static_cast<int>(kAllSettings.size());
}

/// The setting's name in the address.
EMSCRIPTEN_KEEPALIVE const char* um_setting_name(int setting)
{
    return returned(std::string(settingName(settingAt(setting))));
}

/// German description of the values the setting allows.
EMSCRIPTEN_KEEPALIVE const char* um_setting_allowed(int setting)
{
    return returned(allowedValues(settingAt(setting)));
}

/// The setting's value as text, as the address writes it.
EMSCRIPTEN_KEEPALIVE const char* um_setting_text(int setting, int value)
{
    TracerSettings settings;
    assignSetting(settings, settingAt(setting), value);
    return returned(settingText(settings, settingAt(setting)));
}

/// The setting's value at start.
EMSCRIPTEN_KEEPALIVE int um_setting_default(int setting)
{
    return settingValue(TracerSettings{}, settingAt(setting));
}

/// For the three scroll bars: 0 min, 1 max, 2 small change, 3 large change.
EMSCRIPTEN_KEEPALIVE int um_scroll_range(int setting, int field)
{
    const SettingRange& range = settingRange(settingAt(setting));
    const int values[] = {range.min, range.max, range.smallChange, range.largeChange};
    return values[field];
}

/// A scroll bar's position as the value beside its caption and the slider's value text,
/// with the browser's decimal separator (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* um_scroll_bar_value(int setting, int position, const char* decimalSeparator)
{
    return returned(scrollBarValueText(settingAt(setting), position, decimalSeparator));
}

/// The value "Beispiel" sets for the setting, or its value at start where it sets none.
EMSCRIPTEN_KEEPALIVE int um_example_value(int setting)
{
    return settingValue(exampleSettings(), settingAt(setting));
}

/// Reads a setting's value from the address; returns whether it is allowed. The value
/// is then um_parsed_value(), and otherwise the German reason um_parse_reason().
EMSCRIPTEN_KEEPALIVE int um_parse_setting(int setting, const char* text)
{
    lastParsed() = parseSettingValue(settingAt(setting), text);
    return lastParsed().ok ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int um_parsed_value()
{
    return lastParsed().value;
}

EMSCRIPTEN_KEEPALIVE const char* um_parse_reason()
{
    return returned(lastParsed().reason);
}

} // extern "C"
