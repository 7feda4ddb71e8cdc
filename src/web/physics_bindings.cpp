// What the page sees of the core's physical reading, bound with embind: the electrons' table
// and its CSV, the field probe's lines, the map's colour bar and the motion of the electrons
// along the tracks shown. The build writes "Die Physik dahinter" into the page. Each function
// here only converts; the core makes every figure and text.

#include "binding_conversions.h"
#include "picture/colour.h"
#include "simulation/electron_motion.h"
#include "simulation/electron_table.h"
#include "simulation/field_colour_bar.h"
#include "simulation/field_probe.h"
#include "simulation/physical_reading.h"
#include "simulation/simulation_model.h"
#include "words/electron_table_text.h"
#include "words/field_probe_text.h"
#include "words/motion_text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

using namespace umlenkmagnet;
using namespace umlenkmagnet::binding;
using emscripten::val;

namespace {

template<std::size_t count>
val cellsOf(const std::array<std::string, count>& cells)
{
    return arrayOf(std::vector<std::string>(cells.begin(), cells.end()));
}

/// The electrons of the tracks shown as their table shows them: {headings, rows, footer},
/// each row its cells; undefined while no tracks are shown.
val electronTableOf(const SimulationModel& edition, const std::string& decimalSeparator)
{
    const std::optional<ElectronTable> table = edition.shownElectronTable();
    if (!table) {
        return val::undefined();
    }
    val rows = val::array();
    for (const ElectronRow& row : table->rows) {
        rows.call<void>("push", cellsOf(electronCells(row, decimalSeparator)));
    }
    val result = val::object();
    result.set("headings", cellsOf(electronColumnHeadings()));
    result.set("rows", rows);
    result.set("footer", arrayOf(electronTableFooter(*table, decimalSeparator)));
    return result;
}

std::string electronsCsvOf(const SimulationModel& edition, CsvKind kind, const std::string& decimalSeparator)
{
    return edition.shownElectronsCsv(csvFormat(kind, decimalSeparator));
}

/// The probe's lines at a drawing-area pixel for these settings, over the map the tracer reads.
val probeLines(const SimulationModel& edition, int x, int y, const TracerSettings& settings,
               const std::string& decimalSeparator)
{
    return arrayOf(fieldProbeLines(probeField(edition.fieldMap(), Pixel{x, y}, settings), decimalSeparator));
}

/// The map's colour bar for these settings: {lightestGrey, darkestGrey, lightest, darkest},
/// the last two the fields in tesla as the probe writes them.
val colourBar(const SimulationModel& edition, const TracerSettings& settings, const std::string& decimalSeparator)
{
    const FieldColourBar bar = fieldColourBar(edition.fieldMap(), settings);
    val result = val::object();
    result.set("lightestGrey", bar.lightestGrey);
    result.set("darkestGrey", bar.darkestGrey);
    result.set("lightest", teslaText(bar.lightestTesla, decimalSeparator));
    result.set("darkest", teslaText(bar.darkestTesla, decimalSeparator));
    return result;
}

/// The motion along the tracks shown; none while no tracks are shown.
ElectronMotion* motionOf(const SimulationModel& edition)
{
    const std::optional<TracerSettings>& settings = edition.shownSettings();
    return settings ? new ElectronMotion(edition.tracer().tracks(), *settings) : nullptr;
}

/// The five dots at a time in nanoseconds as drawing-area pixels, rounded as the tracer rounds
/// them: x and y one after the other, electron 1 first.
val dotsAt(const ElectronMotion& motion, double nanoseconds)
{
    std::vector<Pixel> pixels;
    for (const MotionDot& dot : motion.dotsAt(nanoseconds)) {
        pixels.push_back(dot.pixel);
    }
    return pointsOf(pixels);
}

/// The motion's speeds, the slowest first: [{factor, text}].
val motionSpeeds()
{
    val speeds = val::array();
    for (const MotionSpeed& speed : kMotionSpeeds) {
        val item = val::object();
        item.set("factor", speed.factor);
        item.set("text", std::string(speed.text));
        speeds.call<void>("push", item);
    }
    return speeds;
}

std::string motionTime(double nanoseconds, const std::string& decimalSeparator)
{
    return motionTimeText(nanoseconds, decimalSeparator);
}

/// The figures the page draws by: a centimetre of the reading in drawing-area pixels, the
/// magnet's centre, where the probe first stands, the time of one "Schritt" and the dots'
/// colours, 0x00BBGGRR.
val physicsFacts()
{
    val facts = val::object();
    val centre = val::object();
    centre.set("x", kMagnetCentre.x);
    centre.set("y", kMagnetCentre.y);
    facts.set("magnetCentre", centre);
    facts.set("pixelsPerCentimetre", 10.0 / kMillimetresPerPixel);
    facts.set("stepNanoseconds", kMotionStepNanoseconds);
    facts.set("dotColour", kMotionDotColour);
    facts.set("numberColour", kMotionNumberColour);
    return facts;
}

} // namespace

EMSCRIPTEN_BINDINGS(umlenkmagnet_physics)
{
    using namespace emscripten;

    class_<ElectronMotion>("ElectronMotion")
        .function("dotsAt", &dotsAt)
        .function("duration", &ElectronMotion::duration)
        .function("playingSeconds", &ElectronMotion::playingSeconds);

    function("electronTable", &electronTableOf);
    function("electronsCsv", &electronsCsvOf);
    function("probeLines", &probeLines);
    function("colourBar", &colourBar);
    function("motionOf", &motionOf, allow_raw_pointers());
    function("motionSpeeds", &motionSpeeds);
    function("motionTime", &motionTime);
    function("physicsFacts", &physicsFacts);
}
