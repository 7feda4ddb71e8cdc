/*
 * Measures, for each position of one scroll bar, the spot with the gradient on and with it off. A
 * request first sets the axis's own value and the gradient alike, so that a change in only these
 * keeps the points already made; each advance then appends one point until the share's positions
 * run out. Points are stored without their positions, so the index alone says where each belongs:
 * nextPosition turns it into a position, and joinShares interleaves the shares by the same rule.
 */
#include "diagram/diagram_curves.h"

#include "words/message_texts.h"
#include "words/readout.h"

namespace umlenkmagnet {

namespace {

// The settings with the parts that do not shape the curves set alike.
TracerSettings curveShaping(Setting axis, TracerSettings settings)
{
    assignSetting(settings, axis, settingRange(axis).min);
    settings.gradientOn = true;
    return settings;
}

std::size_t positionCount(Setting axis)
{
    const SettingRange& range = settingRange(axis);
    return static_cast<std::size_t>(range.max - range.min) + 1;
}

} // namespace

std::optional<Setting> diagramAxisNamed(std::string_view name)
{
    for (const Setting axis : kDiagramAxes) {
        if (sameWordAnyCase(settingName(axis), name)) {
            return axis;
        }
    }
    return std::nullopt;
}

std::string allowedDiagramAxes()
{
    return fillIn(kEitherWordAllowed, {settingName(kDiagramAxes[0]), settingName(kDiagramAxes[1])});
}

std::string_view diagramAxisTitle(Setting axis)
{
    return axis == Setting::FieldScale ? "Feldskala" : "Geschwindigkeitsdispersion in %";
}

double diagramAxisQuantity(Setting axis, int position)
{
    const double fraction = fractionOfPosition(position);
    return axis == Setting::FieldScale ? fraction : dispersionPercent(fraction);
}

std::string diagramAxisValue(Setting axis, int position, std::string_view decimalSeparator)
{
    if (axis == Setting::FieldScale) {
        return fieldScaleText(position, decimalSeparator);
    }
    return oneDecimal(diagramAxisQuantity(axis, position), decimalSeparator);
}

bool DiagramCurves::complete() const
{
    return points.size() == positionCount(axis);
}

const DiagramPoint& DiagramCurves::at(int position) const
{
    // A position below the minimum turns into a huge index, so at() throws for it just as for a
    // point not yet computed.
    return points.at(static_cast<std::size_t>(position - settingRange(axis).min));
}

std::size_t positionsOfShare(Setting axis, DiagramShare share)
{
    const auto parts = static_cast<std::size_t>(share.parts);
    // Rounds up what is left from this part on: 10 positions in 4 parts give (10 + 3 - 0) / 4 = 3
    // for part 0 and (10 + 3 - 3) / 4 = 2 for part 3.
    return (positionCount(axis) + parts - 1 - static_cast<std::size_t>(share.part)) / parts;
}

bool sameCurves(Setting axis, const TracerSettings& a, const TracerSettings& b)
{
    return curveShaping(axis, a) == curveShaping(axis, b);
}

DiagramComputation::DiagramComputation(const FieldMap& fieldMap, DiagramShare share)
    : m_tracer(fieldMap)
    , m_share(share)
{
}

bool DiagramComputation::request(Setting axis, const TracerSettings& settings)
{
    // Without m_requested, a first request that matches the default curves would count as already
    // made.
    if (m_requested && axis == m_curves.axis && sameCurves(axis, settings, m_curves.settings)) {
        return false;
    }
    m_requested = true;
    m_curves.axis = axis;
    m_curves.settings = curveShaping(axis, settings);
    m_curves.points.clear();
    m_curves.points.reserve(positionCount(axis));
    return true;
}

int DiagramComputation::nextPosition() const
{
    return settingRange(m_curves.axis).min + m_share.part + static_cast<int>(m_curves.points.size()) * m_share.parts;
}

bool DiagramComputation::complete() const
{
    return m_requested && nextPosition() > settingRange(m_curves.axis).max;
}

bool DiagramComputation::advance()
{
    if (!m_requested || complete()) {
        return false;
    }
    // Changes a copy, as request compares later settings with the stored ones.
    TracerSettings settings = m_curves.settings;
    assignSetting(settings, m_curves.axis, nextPosition());
    DiagramPoint point;
    settings.gradientOn = true;
    point.gradientOn = measureSpot(m_tracer.traceOutcomes(settings));
    settings.gradientOn = false;
    point.gradientOff = measureSpot(m_tracer.traceOutcomes(settings));
    m_curves.points.push_back(point);
    return true;
}

DiagramCurves joinShares(std::span<const DiagramCurves* const> shares)
{
    DiagramCurves whole{shares.front()->axis, shares.front()->settings, {}};
    whole.points.resize(positionCount(whole.axis));
    for (std::size_t i = 0; i < whole.points.size(); ++i) {
        // With 4 shares, index 9 is point 9 / 4 = 2 of share 9 % 4 = 1, the inverse of
        // nextPosition's 1 + 2 * 4. at() throws if a share stopped short.
        whole.points[i] = shares[i % shares.size()]->points.at(i / shares.size());
    }
    return whole;
}

DiagramCurves computeDiagram(const FieldMap& fieldMap, Setting axis, const TracerSettings& settings)
{
    DiagramComputation computation(fieldMap);
    computation.request(axis, settings);
    while (computation.advance()) {
    }
    return computation.curves();
}

} // namespace umlenkmagnet
