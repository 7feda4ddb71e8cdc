// What the web page sees of the core's model, bound with embind: the edition that keeps the
// page's state between calls as a class, rectangles, boxes of text and menu states as plain
// JavaScript objects with named fields, texts as strings, the picture and the tracks' points
// as typed arrays. Each function here only converts; the work is done by the core's
// SimulationModel and its free functions. The settings and the diagram are bound beside it,
// each in a file of its own.

#include "binding_conversions.h"
#include "embedded_picture.h"
#include "files/saved_file_name.h"
#include "picture/colour.h"
#include "simulation/simulation_model.h"
#include "words/interface_texts.h"
#include "words/named_values.h"
#include "words/track_sentence.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>

using namespace umlenkmagnet;
using namespace umlenkmagnet::binding;
using emscripten::val;

namespace {

// The two layers of tracks the page shows: the live tracks of the last run, and the
// comparison held beneath them.
enum class Layer { Live, Comparison };

// Colours of the page's own marks, 0x00BBGGRR.
struct MarkColours {
    ColourValue checkedMark = kCheckedMarkColour;
};

// ---- The model ------------------------------------------------------------------------

// The model over the field maps built into the module; the uniform map is decoded when
// first shown, which spares the page's start that work.
SimulationModel* newModel()
{
    return new SimulationModel(decodePicture(kGradientFieldMap), [] { return decodePicture(kUniformFieldMap); });
}

val run(SimulationModel& edition, const TracerSettings& settings)
{
    return arrayOf(edition.run(settings));
}

val showWithoutTracks(SimulationModel& edition, const TracerSettings& settings)
{
    return arrayOf(edition.showWithoutTracks(settings));
}

val holdComparison(SimulationModel& edition, const TracerSettings& settings)
{
    return arrayOf(edition.holdComparison(settings));
}

val holdShownTracks(SimulationModel& edition)
{
    return arrayOf(edition.holdShownTracks());
}

val clearComparison(SimulationModel& edition)
{
    return arrayOf(edition.clearComparison());
}

/// Shows what the address asks a start to show: pairs is the address's [[name, value], ...]
/// as typed, read as readNamedValues reads them, with the comparison and the task they name.
val start(SimulationModel& edition, const val& pairs)
{
    return arrayOf(edition.start(readNamedValues(namedValuesOf(pairs)).startRequest()));
}

/// The number of steps of all five tracks, so that a trace cannot be left out as unused.
int trace(SimulationModel& edition, const TracerSettings& settings)
{
    std::size_t steps = 0;
    for (const Track& track : edition.trace(settings)) {
        steps += track.steps();
    }
    return static_cast<int>(steps);
}

/// The five tracks of the last run or trace: [{hitsTarget, points}], points as in pointsOf.
val tracks(const SimulationModel& edition)
{
    val array = val::array();
    for (const Track& track : edition.tracer().tracks()) {
        val item = val::object();
        item.set("hitsTarget", track.end == TrackEnd::Target);
        item.set("points", pointsOf(track.points));
        array.call<void>("push", item);
    }
    return array;
}

double dispersionFraction(const SimulationModel& edition)
{
    return edition.tracer().dispersionFraction();
}

val shownSettings(const SimulationModel& edition)
{
    return optionalOf(edition.shownSettings());
}

val comparisonSettings(const SimulationModel& edition)
{
    return optionalOf(edition.comparisonSettings());
}

/// The drawing area's pixels in place, 720 x 680, four bytes each in ImageData's order.
/// The module's memory never grows, so the view stays valid.
val pictureBytes(const SimulationModel& edition)
{
    const DrawingAreaPicture& picture = edition.picture();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.pixels());
    return val(emscripten::typed_memory_view(std::size_t{4} * kMapWidth * kMapHeight, bytes));
}

/// The dispersion read-out of the tracks shown, as the core writes it.
std::string readout(const SimulationModel& edition, const std::string& decimalSeparator)
{
    return edition.readout(decimalSeparator);
}

/// The read-out "Am Target" of a layer, its lines joined by newlines; empty while that
/// layer has no tracks.
std::string spotLines(const SimulationModel& edition, Layer layer)
{
    const SpotReadout spot = edition.spotReadout();
    std::string text;
    for (const std::string& line : layer == Layer::Comparison ? spot.comparisonLines : spot.lines) {
        text += text.empty() ? line : "\n" + line;
    }
    return text;
}

/// A box of text over the drawing area as the model describes it: {anchor: {x, y},
/// lineHeight, fontPixels, textColour, background, lines, sampleColours, sampleLength,
/// sampleThickness, textIndent}, colours 0x00BBGGRR.
val textBoxOf(const TextBox& box)
{
    val result = val::object();
    result.set("anchor", box.anchor);
    result.set("lineHeight", box.lineHeight);
    result.set("fontPixels", box.fontPixels);
    result.set("textColour", box.textColour);
    result.set("background", box.background);
    result.set("lines", arrayOf(box.lines));
    result.set("sampleColours", arrayOf(box.sampleColours));
    result.set("sampleLength", box.sampleLength);
    result.set("sampleThickness", box.sampleThickness);
    result.set("textIndent", box.textIndent());
    return result;
}

/// The legend while a comparison is held, the live tracks' line first; no lines without one.
val legendBox(const SimulationModel& edition, const std::string& decimalSeparator)
{
    return textBoxOf(edition.legendBox(decimalSeparator));
}

/// The dispersion read-out of the tracks shown.
val readoutBox(const SimulationModel& edition, const std::string& decimalSeparator)
{
    return textBoxOf(edition.readoutBox(decimalSeparator));
}

/// The live tracks as CSV, exactly as the command line writes them, with the comparison's
/// while one is held.
std::string tracksCsvOf(const SimulationModel& edition, CsvKind kind, const std::string& decimalSeparator)
{
    return edition.shownTracksCsv(csvFormat(kind, decimalSeparator));
}

/// The name proposed for a saved file with these settings, and the comparison's while one is held.
std::string fileName(const SimulationModel& edition, SavedOutput kind, const TracerSettings& settings)
{
    const std::optional<TracerSettings>& comparison = edition.comparisonSettings();
    return proposedFileName(kind, settings, comparison ? &*comparison : nullptr);
}

val reset(SimulationModel& edition)
{
    return arrayOf(edition.reset());
}

/// The pixels of the tracks shown inside a rectangle, as in pointsOf.
val trackPixelsIn(const SimulationModel& edition, const ChangedRect& area)
{
    return pointsOf(edition.picture().trackPixelsIn(area));
}

// ---- Colours and the kinds of CSV ------------------------------------------------------

std::string csvKindName(CsvKind kind)
{
    return std::string(kind == CsvKind::Spreadsheet ? kSpreadsheetCsvText.text : kCommaCsvText.text);
}

bool spreadsheetCsvIsDefaultFor(const std::string& decimalSeparator)
{
    return spreadsheetCsvIsDefault(decimalSeparator);
}

ColourValue layerColour(Layer layer)
{
    return layer == Layer::Comparison ? kComparisonOrange : kTrackBlue;
}

MarkColours markColours()
{
    return {};
}

} // namespace

EMSCRIPTEN_BINDINGS(umlenkmagnet)
{
    using namespace emscripten;

    enum_<Layer>("Layer").value("Live", Layer::Live).value("Comparison", Layer::Comparison);
    enum_<CsvKind>("CsvKind").value("Comma", CsvKind::Comma).value("Spreadsheet", CsvKind::Spreadsheet);
    enum_<SavedOutput>("SavedOutput")
        .value("Picture", SavedOutput::Picture)
        .value("Tracks", SavedOutput::Tracks)
        .value("Electrons", SavedOutput::Electrons);

    value_object<ChangedRect>("ChangedRect")
        .field("left", &ChangedRect::left)
        .field("top", &ChangedRect::top)
        .field("right", &ChangedRect::right)
        .field("bottom", &ChangedRect::bottom);
    value_object<Pixel>("Pixel").field("x", &Pixel::x).field("y", &Pixel::y);
    value_object<MenuStates>("MenuStates")
        .field("saveTracks", &MenuStates::saveTracks)
        .field("holdComparison", &MenuStates::holdComparison)
        .field("clearComparison", &MenuStates::clearComparison);
    value_object<MarkColours>("MarkColours")
        .field("checkedMark", &MarkColours::checkedMark);

    class_<SimulationModel>("SimulationModel")
        .constructor(&newModel, allow_raw_pointers())
        .function("run", &run)
        .function("showWithoutTracks", &showWithoutTracks)
        .function("trace", &trace)
        .function("holdComparison", &holdComparison)
        .function("holdShownTracks", &holdShownTracks)
        .function("clearComparison", &clearComparison)
        .function("start", &start)
        .function("shownSettings", &shownSettings)
        .function("comparisonSettings", &comparisonSettings)
        .function("tracks", &tracks)
        .function("dispersionFraction", &dispersionFraction)
        .function("pictureBytes", &pictureBytes)
        .function("readout", &readout)
        .function("spotLines", &spotLines)
        .function("legendBox", &legendBox)
        .function("readoutBox", &readoutBox)
        .function("trackSentence", &trackSentence)
        .function("tracksCsv", &tracksCsvOf)
        .function("reset", &reset)
        .function("menuStates", &SimulationModel::menuStates)
        .function("fileName", &fileName)
        .function("trackPixelsIn", &trackPixelsIn);

    function("csvKindName", &csvKindName);
    function("spreadsheetCsvIsDefault", &spreadsheetCsvIsDefaultFor);
    function("layerColour", &layerColour);
    function("markColours", &markColours);
}
