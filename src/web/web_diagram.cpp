#include "web_diagram.h"

#include <utility>

namespace umlenkmagnet {

WebDiagram::WebDiagram(const SimulationModel& edition)
    : m_edition(edition)
    , m_computation(edition.fieldMap())
{
}

bool WebDiagram::follow(Setting axis, const TracerSettings& settings)
{
    m_settings = settings;
    m_comparison = m_edition.comparisonSettings();
    if (axis != m_shown.axis) {
        m_shown = DiagramCurves{axis, settings, {}};
    }
    m_computation.request(axis, settings);
    // Curves that a computation elsewhere made may already be shown.
    if (m_shown.complete() && sameCurves(axis, settings, m_shown.settings)) {
        return false;
    }
    return advance(0);
}

bool WebDiagram::advance(int positions)
{
    for (int i = 0; i < positions && m_computation.advance(); ++i) {
    }
    const DiagramCurves& curves = m_computation.curves();
    if (!curves.complete()) {
        return true;
    }
    if (curves.points.size() != m_shown.points.size() || !(curves.settings == m_shown.settings)
        || curves.axis != m_shown.axis) {
        m_shown = curves;
    }
    return false;
}

bool WebDiagram::show(std::vector<DiagramPoint> points)
{
    const DiagramCurves& asked = m_computation.curves();
    DiagramCurves curves{asked.axis, asked.settings, std::move(points)};
    if (!curves.complete()) {
        return false;
    }
    m_shown = std::move(curves);
    return true;
}

DiagramDrawing WebDiagram::drawing(std::string_view decimalSeparator) const
{
    return drawDiagram(m_shown, m_settings, m_comparison, decimalSeparator);
}

std::string WebDiagram::fileName(SavedDiagram kind) const
{
    return proposedFileName(kind, m_shown.axis, m_settings, m_comparison ? &*m_comparison : nullptr);
}

} // namespace umlenkmagnet
