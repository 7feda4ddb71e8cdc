/*
 * Keeps the curves on display apart from those being computed, so drawing has something to use
 * while work goes on. A request starts in follow and proceeds through repeated advance calls; a
 * diagram covering all positions then takes over the result itself. With divided work, show joins
 * the finished shares instead.
 */
#include "web_diagram.h"

#include <utility>

namespace umlenkmagnet {

WebDiagram::WebDiagram(const SimulationModel& edition, DiagramShare share)
    : m_edition(edition)
    , m_share(share)
    , m_computation(edition.fieldMap(), share)
{
}

bool WebDiagram::follow(Setting axis, const TracerSettings& settings)
{
    m_settings = settings;
    // Later changes to the edition's comparison reach the drawing only with the next follow.
    m_comparison = m_edition.comparisonSettings();
    if (axis != m_shown.axis) {
        // Points along another axis would not fit the new one, so the diagram starts empty.
        m_shown = DiagramCurves{axis, settings, {}};
    }
    m_computation.request(axis, settings);
    // Curves that a computation elsewhere made may already be shown.
    if (m_shown.complete() && sameCurves(axis, settings, m_shown.settings)) {
        return false;
    }
    // Computes nothing, but takes over a result that is already complete.
    return advance(0);
}

bool WebDiagram::advance(int positions)
{
    for (int i = 0; i < positions && m_computation.advance(); ++i) {
    }
    if (!m_computation.complete()) {
        return true;
    }
    if (m_share.parts != 1) {
        return false;
    }
    const DiagramCurves& curves = m_computation.curves();
    // Calls after completion find the same curves and skip the copy.
    if (curves.points.size() != m_shown.points.size() || !(curves.settings == m_shown.settings)
        || curves.axis != m_shown.axis) {
        m_shown = curves;
    }
    return false;
}

bool WebDiagram::show(std::vector<std::vector<DiagramPoint>> shares)
{
    const DiagramCurves& asked = m_computation.curves();
    const int parts = static_cast<int>(shares.size());
    std::vector<DiagramCurves> curves;
    curves.reserve(shares.size());
    for (int part = 0; part < parts; ++part) {
        std::vector<DiagramPoint>& points = shares[static_cast<std::size_t>(part)];
        // With three shares, each must have the size of its own part of three. A mismatch returns
        // before m_shown is touched.
        if (points.size() != positionsOfShare(asked.axis, DiagramShare{part, parts})) {
            return false;
        }
        curves.push_back(DiagramCurves{asked.axis, asked.settings, std::move(points)});
    }
    if (curves.empty()) {
        return false;
    }
    // These pointers refer into curves, which must not grow or go away before the join.
    std::vector<const DiagramCurves*> joined;
    joined.reserve(curves.size());
    for (const DiagramCurves& share : curves) {
        joined.push_back(&share);
    }
    m_shown = joinShares(joined);
    return true;
}

DiagramDrawing WebDiagram::drawing(std::string_view decimalSeparator) const
{
    // The settings may be newer than the curves, since m_shown changes only once new ones are
    // ready.
    return drawDiagram(m_shown, m_settings, m_comparison, decimalSeparator);
}

std::string WebDiagram::fileName(SavedDiagram kind) const
{
    return proposedFileName(kind, m_shown.axis, m_settings, m_comparison ? &*m_comparison : nullptr);
}

} // namespace umlenkmagnet
