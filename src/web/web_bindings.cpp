// What the web page sees of the core, bound with embind: the edition that keeps the page's
// state between calls and the diagram as classes, settings, rectangles and parse results as
// plain JavaScript objects with named fields, texts as strings. Each function here only
// converts; the work is done by the core's SimulationModel, WebDiagram and the core's free
// functions.

#include "embedded_picture.h"
#include "files/csv_format.h"
#include "files/diagram_csv.h"
#include "files/saved_file_name.h"
#include "picture/colour.h"
#include "simulation/settings.h"
#include "simulation/simulation_model.h"
#include "simulation/spot.h"
#include "web_diagram.h"
#include "words/comparison_text.h"
#include "words/interface_texts.h"
#include "words/named_values.h"
#include "words/readout.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace umlenkmagnet;
using emscripten::val;

namespace {

// The two layers of tracks the page shows: the live tracks of the last run, and the
// comparison held beneath them.
enum class Layer { Live, Comparison };

// The two kinds of CSV the page offers when the tracks are saved.
enum class CsvKind { Comma, Spreadsheet };

// Colours of the page's own marks, 0x00BBGGRR.
struct MarkColours {
    ColourValue checkedMark = kCheckedMarkColour;
};

static_assert(sizeof(Pixel) == 2 * sizeof(std::int32_t), "points are handed over as pairs of 32-bit integers");

// ---- Conversions ----------------------------------------------------------------------

int targetTop(const TracerSettings& settings)
{
    return settings.target.top;
}

void setTargetTop(TracerSettings& settings, int top)
{
    settings.target.top = top;
}

template<typename T>
val arrayOf(const std::vector<T>& items)
{
    val array = val::array();
    for (std::size_t i = 0; i < items.size(); ++i) {
        array.set(i, items[i]);
    }
    return array;
}

// A copy of the points as an Int32Array, x and y one after the other: one copy instead of
// an object per point, for the thousands of points of a track.
val pointsOf(const std::vector<Pixel>& points)
{
    const auto* coordinates = reinterpret_cast<const std::int32_t*>(points.data());
    return val(emscripten::typed_memory_view(2 * points.size(), coordinates)).call<val>("slice");
}

template<typename T>
val optionalOf(const std::optional<T>& value)
{
    return value ? val(*value) : val::undefined();
}

CsvFormat csvFormat(CsvKind kind, const std::string& decimalSeparator)
{
    return kind == CsvKind::Spreadsheet ? spreadsheetCsv(decimalSeparator) : kCommaCsv;
}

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

/// The read-out after the last run, with that run's dispersion position.
std::string readout(const SimulationModel& edition, int dispersionPosition, const std::string& decimalSeparator)
{
    return dispersionReadout(dispersionPosition, edition.tracer().dispersionFraction(), decimalSeparator);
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

/// German sentences on where the live tracks end, and the comparison's while one is held.
std::string trackSentence(const SimulationModel& edition)
{
    const SpotMeasurement live = measureSpot(edition.tracer().tracks());
    if (!edition.comparisonSettings()) {
        return spokenSpot(live);
    }
    const SpotMeasurement comparison = measureSpot(edition.comparisonTracks());
    return spokenSpot(live, &comparison);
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

// ---- The diagram ----------------------------------------------------------------------

// The diagram computes with a tracer of its own over the edition's field map and shows the
// edition's comparison; the edition must outlive it.
WebDiagram* diagramOver(const SimulationModel& edition)
{
    return new WebDiagram(edition);
}

/// A diagram that computes only this share of the positions, as the page and its worker do
/// side by side.
WebDiagram* diagramShareOver(const SimulationModel& edition, int part, int parts)
{
    return new WebDiagram(edition, DiagramShare{part, parts});
}

/// The drawing as the page paints it: {width, height, lines: [{colour, width, points}],
/// marks, texts, sentence}, points as in pointsOf.
val drawing(const WebDiagram& diagram, const std::string& decimalSeparator)
{
    const DiagramDrawing drawing = diagram.drawing(decimalSeparator);
    val lines = val::array();
    for (std::size_t i = 0; i < drawing.lines.size(); ++i) {
        const DiagramLine& line = drawing.lines[i];
        val item = val::object();
        item.set("colour", line.colour);
        item.set("width", line.width);
        item.set("points", pointsOf(line.points));
        lines.set(i, item);
    }
    val result = val::object();
    result.set("width", drawing.width);
    result.set("height", drawing.height);
    result.set("lines", lines);
    result.set("marks", arrayOf(drawing.marks));
    result.set("texts", arrayOf(drawing.texts));
    result.set("sentence", drawing.sentence);
    return result;
}

// The curves' points are handed between the page and its worker as their numbers: hits,
// leftmost and rightmost column with the gradient, then the same without.
constexpr std::size_t kNumbersPerPoint = 6;
static_assert(sizeof(DiagramPoint) == kNumbersPerPoint * sizeof(std::int32_t),
              "points are handed over as their 32-bit integers");

/// A copy of the points of its share as far as computed, as an Int32Array, one point after
/// another.
val computedNumbers(const WebDiagram& diagram)
{
    const std::vector<DiagramPoint>& points = diagram.computedPoints();
    const auto* numbers = reinterpret_cast<const std::int32_t*>(points.data());
    return val(emscripten::typed_memory_view(kNumbersPerPoint * points.size(), numbers)).call<val>("slice");
}

/// Shows the points of every share computed elsewhere, each as computedNumbers gives them,
/// in the order of the shares' parts, as the curves asked for last. Returns whether it
/// shows them.
bool showNumbers(WebDiagram& diagram, const val& sharesNumbers)
{
    std::vector<std::vector<DiagramPoint>> shares(sharesNumbers["length"].as<std::size_t>());
    for (std::size_t part = 0; part < shares.size(); ++part) {
        const val numbers = sharesNumbers[part];
        std::vector<DiagramPoint>& points = shares[part];
        points.resize(numbers["length"].as<std::size_t>() / kNumbersPerPoint);
        auto* into = reinterpret_cast<std::int32_t*>(points.data());
        val(emscripten::typed_memory_view(kNumbersPerPoint * points.size(), into)).call<void>("set", numbers);
    }
    return diagram.show(std::move(shares));
}

/// The diagram's table as --diagramm-daten writes it, or the spreadsheet's; empty while
/// its curves are computed.
std::string diagramCsvOf(const WebDiagram& diagram, CsvKind kind, const std::string& decimalSeparator)
{
    const DiagramCurves& curves = diagram.shownCurves();
    return curves.complete() ? diagramCsv(curves, csvFormat(kind, decimalSeparator)) : std::string();
}

// ---- Settings and texts ---------------------------------------------------------------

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
    TracerSettings settings;
    assignSetting(settings, setting, value);
    return settingText(settings, setting);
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
/// diagramAxis, faults}, comparison and diagramAxis (the axis's name) undefined where none.
val readNamedValuesOf(const val& pairs)
{
    std::vector<NamedValue> values;
    const auto count = pairs["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const val pair = pairs[i];
        values.push_back({pair[0].as<std::string>(), pair[1].as<std::string>()});
    }
    const NamedValues read = readNamedValues(values);
    val result = val::object();
    result.set("settings", read.settings);
    result.set("settingsGiven", read.settingsGiven);
    result.set("comparison", optionalOf(read.comparison));
    result.set("diagramAxis", read.diagramAxis ? val(nameOf(*read.diagramAxis)) : val::undefined());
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

    enum_<Setting>("Setting")
        .value("FieldScale", Setting::FieldScale)
        .value("Dispersion", Setting::Dispersion)
        .value("Gradient", Setting::Gradient)
        .value("TargetTop", Setting::TargetTop);
    enum_<Layer>("Layer").value("Live", Layer::Live).value("Comparison", Layer::Comparison);
    enum_<CsvKind>("CsvKind").value("Comma", CsvKind::Comma).value("Spreadsheet", CsvKind::Spreadsheet);
    enum_<SavedOutput>("SavedOutput").value("Picture", SavedOutput::Picture).value("Tracks", SavedOutput::Tracks);
    enum_<SavedDiagram>("SavedDiagram").value("Picture", SavedDiagram::Picture).value("Data", SavedDiagram::Data);
    enum_<TextAlign>("TextAlign")
        .value("Left", TextAlign::Left)
        .value("Centre", TextAlign::Centre)
        .value("Right", TextAlign::Right);

    value_object<TracerSettings>("TracerSettings")
        .field("fieldScalePosition", &TracerSettings::fieldScalePosition)
        .field("dispersionPosition", &TracerSettings::dispersionPosition)
        .field("gradientOn", &TracerSettings::gradientOn)
        .field("targetTop", &targetTop, &setTargetTop);
    value_object<ChangedRect>("ChangedRect")
        .field("left", &ChangedRect::left)
        .field("top", &ChangedRect::top)
        .field("right", &ChangedRect::right)
        .field("bottom", &ChangedRect::bottom);
    value_object<Pixel>("Pixel").field("x", &Pixel::x).field("y", &Pixel::y);
    value_object<SettingRange>("SettingRange")
        .field("min", &SettingRange::min)
        .field("max", &SettingRange::max)
        .field("defaultValue", &SettingRange::defaultValue)
        .field("smallChange", &SettingRange::smallChange)
        .field("largeChange", &SettingRange::largeChange);
    value_object<MenuStates>("MenuStates")
        .field("saveTracks", &MenuStates::saveTracks)
        .field("holdComparison", &MenuStates::holdComparison)
        .field("clearComparison", &MenuStates::clearComparison);
    value_object<MarkColours>("MarkColours")
        .field("checkedMark", &MarkColours::checkedMark);
    value_object<DiagramMark>("DiagramMark")
        .field("centre", &DiagramMark::centre)
        .field("radius", &DiagramMark::radius)
        .field("colour", &DiagramMark::colour)
        .field("hollow", &DiagramMark::hollow)
        .field("width", &DiagramMark::width);
    value_object<DiagramText>("DiagramText")
        .field("anchor", &DiagramText::anchor)
        .field("text", &DiagramText::text)
        .field("align", &DiagramText::align)
        .field("pixelSize", &DiagramText::pixelSize)
        .field("colour", &DiagramText::colour)
        .field("upright", &DiagramText::upright);

    class_<SimulationModel>("SimulationModel")
        .constructor(&newModel, allow_raw_pointers())
        .function("run", &run)
        .function("showWithoutTracks", &showWithoutTracks)
        .function("trace", &trace)
        .function("holdComparison", &holdComparison)
        .function("holdShownTracks", &holdShownTracks)
        .function("clearComparison", &clearComparison)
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

    class_<WebDiagram>("WebDiagram")
        .constructor(&diagramOver, allow_raw_pointers())
        .constructor(&diagramShareOver, allow_raw_pointers())
        .function("follow", &WebDiagram::follow)
        .function("advance", &WebDiagram::advance)
        .function("computedNumbers", &computedNumbers)
        .function("showNumbers", &showNumbers)
        .function("drawing", &drawing)
        .function("csv", &diagramCsvOf)
        .function("fileName", &WebDiagram::fileName);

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
    function("csvKindName", &csvKindName);
    function("spreadsheetCsvIsDefault", &spreadsheetCsvIsDefaultFor);
    function("layerColour", &layerColour);
    function("markColours", &markColours);
}
