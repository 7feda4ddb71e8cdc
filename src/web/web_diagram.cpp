#include "web_diagram.h"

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

DiagramDrawing WebDiagram::drawing(std::string_view decimalSeparator) const
{
    return drawDiagram(m_shown, m_settings, m_comparison, decimalSeparator);
}

std::string WebDiagram::fileName(SavedDiagram kind) const
{
    return proposedFileName(kind, m_shown.axis, m_settings, m_comparison ? &*m_comparison : nullptr);
}

} // namespace umlenkmagnet
