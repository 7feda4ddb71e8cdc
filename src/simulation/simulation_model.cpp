/*
 * Keeps the picture, the tracks and the settings behind them in step, and composes the texts and
 * tables shown with them. A change passes through a tracer into m_picture, is recorded in
 * m_shownSettings or m_comparisonSettings, and ends with takeChanges, which hands the touched
 * rectangles to the caller. The two optional settings also serve as state: the const methods
 * consult them to learn whether live tracks or a comparison are there to describe.
 */
#include "simulation/simulation_model.h"

#include "files/electron_csv.h"
#include "files/track_csv.h"
#include "picture/colour.h"
#include "simulation/spot.h"
#include "words/spot_text.h"
#include "words/interface_texts.h"
#include "words/legend.h"
#include "words/readout.h"

#include <utility>

namespace umlenkmagnet {

// Members are initialised in the order the class declares them, so m_fieldMap has to stay declared
// before the tracers and the picture, which are built from it.
SimulationModel::SimulationModel(const std::vector<ColourValue>& gradientMap,
                                 std::function<std::vector<ColourValue>()> makeUniformMap, PixelOrder order)
    : m_fieldMap(gradientMap)
    , m_tracer(m_fieldMap)
    , m_comparisonTracer(m_fieldMap)
    , m_picture(m_fieldMap, std::move(makeUniformMap), TargetRect{}, order)
{
}

const std::vector<ChangedRect>& SimulationModel::run(const TracerSettings& settings)
{
    m_picture.showBackground(settings.gradientOn, settings.target);
    m_picture.drawTracks(m_tracer.trace(settings));
    m_shownSettings = settings;
    return m_picture.takeChanges();
}

const std::vector<ChangedRect>& SimulationModel::showWithoutTracks(const TracerSettings& settings)
{
    m_picture.showBackground(settings.gradientOn, settings.target);
    m_picture.clearTracks();
    // The tracer still holds its last tracks; the emptied settings are what tells the read-out,
    // the legend and the electron table that none are shown.
    m_shownSettings.reset();
    return m_picture.takeChanges();
}

const std::vector<ChangedRect>& SimulationModel::holdComparison(const TracerSettings& settings)
{
    // Tracing with the second tracer leaves the live tracks in m_tracer untouched.
    m_picture.showComparison(m_comparisonTracer.trace(settings), settings.target);
    m_comparisonSettings = settings;
    return m_picture.takeChanges();
}

// The tracer traces the same settings to the same tracks, so tracing the shown settings
// again gives the tracks shown, whatever was traced without drawing since.
const std::vector<ChangedRect>& SimulationModel::holdShownTracks()
{
    if (!m_shownSettings) {
        // Changes nothing itself, but still hands out changes gathered earlier and not yet taken.
        return m_picture.takeChanges();
    }
    return holdComparison(*m_shownSettings);
}

const std::vector<ChangedRect>& SimulationModel::clearComparison()
{
    m_picture.clearComparison();
    m_comparisonSettings.reset();
    return m_picture.takeChanges();
}

const std::vector<ChangedRect>& SimulationModel::start(const StartRequest& request)
{
    // Assigned even when the request names no task, so such a start closes a task opened before.
    m_task = request.task;
    // Repeats the steps of holdComparison instead of calling it, because that method would take
    // the changes and its rectangles would be missing from the result.
    if (request.comparison) {
        // The picture gathers its changes until they are taken, so the run's rectangles
        // below cover the comparison's too.
        m_picture.showComparison(m_comparisonTracer.trace(*request.comparison), request.comparison->target);
        m_comparisonSettings = request.comparison;
    }
    // A comparison alone also brings a run, with the request's settings as they stand; a task
    // alone leaves the picture as it is.
    if (request.settingsGiven || request.comparison) {
        return run(request.settings);
    }
    return m_picture.takeChanges();
}

const std::vector<ChangedRect>& SimulationModel::reset()
{
    // Works on the picture directly, so that the cleared comparison's rectangles are still pending
    // when showWithoutTracks takes the changes. m_task is left alone, which lets startSettings
    // return the open task's start.
    m_picture.clearComparison();
    m_comparisonSettings.reset();
    return showWithoutTracks(startSettings());
}

std::optional<TaskView> SimulationModel::taskView() const
{
    if (!m_task) {
        return std::nullopt;
    }
    // The qualified name reaches the free function; within the class, the plain name finds this
    // member, which takes no arguments.
    return umlenkmagnet::taskView(*m_task, m_shownSettings, m_tracer.tracks());
}

std::string SimulationModel::readout(std::string_view decimalSeparator) const
{
    // Position 0 stands in while no tracks are shown, and dispersionReadout then ignores the
    // tracer's fraction.
    const int position = m_shownSettings ? m_shownSettings->dispersionPosition : 0;
    return dispersionReadout(position, m_tracer.dispersionFraction(), decimalSeparator);
}

std::vector<std::string> SimulationModel::legendLines(std::string_view decimalSeparator) const
{
    if (!m_comparisonSettings) {
        return {};
    }
    // Without live tracks the first entry is an empty string rather than left out, so the
    // comparison's line keeps index 1 and its sample colour in legendBox.
    return {m_shownSettings ? legendLine(kLiveTracksText.text, *m_shownSettings, measureSpot(m_tracer.tracks()), decimalSeparator)
                            : std::string(),
            legendLine(kComparisonText.text, *m_comparisonSettings, measureSpot(comparisonTracks()), decimalSeparator)};
}

TextBox SimulationModel::legendBox(std::string_view decimalSeparator) const
{
    TextBox box{{kLegendLeft, kLegendTop}, kLegendLineHeight, kLegendFontPixels, kLegendTextColour, kWhite,
                legendLines(decimalSeparator), {}, kLegendSampleLength, kLegendSampleThickness, kLegendSampleGap};
    // Tests the number of lines, not their text: a held comparison gives two lines even if the
    // first is blank, and the colours follow the same order.
    if (!box.lines.empty()) {
        box.sampleColours = {kTrackBlue, kComparisonOrange};
    }
    return box;
}

TextBox SimulationModel::readoutBox(std::string_view decimalSeparator) const
{
    return {kReadoutAnchor, kReadoutLineHeight, kReadoutFontPixels, kBlack, kWhite, {readout(decimalSeparator)}, {},
            0, 0, 0};
}

std::string SimulationModel::shownTracksCsv(const CsvFormat& format) const
{
    // The settings decide whether the comparison is passed, since its tracer keeps the old tracks
    // after clearing. The address stays valid because comparisonTracks returns a reference into
    // that tracer.
    return tracksCsv(m_tracer.tracks(), m_comparisonSettings ? &comparisonTracks() : nullptr, format);
}

std::optional<ElectronTable> SimulationModel::shownElectronTable() const
{
    if (!m_shownSettings) {
        return std::nullopt;
    }
    return electronTable(m_tracer.tracks(), *m_shownSettings, m_fieldMap);
}

std::string SimulationModel::shownElectronsCsv(const CsvFormat& format) const
{
    const std::optional<ElectronTable> table = shownElectronTable();
    return table ? electronsCsv(*table, format) : std::string();
}

SpotReadout SimulationModel::spotReadout() const
{
    // The heading is set even when no tracks are shown; the other parts start empty and are filled
    // independently of each other.
    SpotReadout readout{std::string(kAtTargetText.text), {}, {}, {}};
    if (m_shownSettings) {
        readout.lines = spotReadoutLines(measureSpot(m_tracer.tracks()));
    }
    if (m_comparisonSettings) {
        readout.comparisonHeading = kComparisonText.text;
        readout.comparisonLines = spotReadoutLines(measureSpot(comparisonTracks()));
    }
    return readout;
}

MenuStates SimulationModel::menuStates() const
{
    const bool shown = m_shownSettings.has_value();
    // Saving and holding both need tracks on show, hence the same value twice, in the order of the
    // MenuStates fields.
    return {shown, shown, m_comparisonSettings.has_value()};
}

} // namespace umlenkmagnet
