/*
 * Each operation updates the picture, records which settings it now shows, and hands back the
 * changed rectangles. Live tracks and comparison have separate tracers over one field map, so
 * either can be replaced without retracing the other. The optional settings tell whether a layer
 * is present.
 */
#include "web_edition.h"

#include "embedded_picture.h"

namespace umlenkmagnet {

// Delegating lets one decoded gradient map serve both the field map and the picture.
WebEdition::WebEdition()
    : WebEdition(decodePicture(kGradientFieldMap))
{
}

// The tracers are built from m_fieldMap, so it must be declared before them.
WebEdition::WebEdition(const std::vector<ColourValue>& gradientMap)
    : m_fieldMap(gradientMap)
    , m_tracer(m_fieldMap)
    , m_comparisonTracer(m_fieldMap)
    , m_picture(gradientMap, [] { return decodePicture(kUniformFieldMap); }, TargetRect{})
{
}

const std::vector<ChangedRect>& WebEdition::run(const TracerSettings& settings)
{
    m_picture.showBackground(settings.gradientOn, settings.target);
    m_picture.drawTracks(m_tracer.trace(settings));
    m_shownSettings = settings;
    return m_picture.takeChanges();
}

const std::vector<ChangedRect>& WebEdition::showWithoutTracks(const TracerSettings& settings)
{
    m_picture.showBackground(settings.gradientOn, settings.target);
    m_picture.clearTracks();
    // Without shown settings, holdShownTracks has nothing to hold until the next run.
    m_shownSettings.reset();
    return m_picture.takeChanges();
}

const std::vector<ChangedRect>& WebEdition::holdComparison(const TracerSettings& settings)
{
    m_picture.showComparison(m_comparisonTracer.trace(settings), settings.target);
    m_comparisonSettings = settings;
    return m_picture.takeChanges();
}

// The tracer traces the same settings to the same tracks, so tracing the shown settings
// again gives the tracks shown, whatever was traced without drawing since.
const std::vector<ChangedRect>& WebEdition::holdShownTracks()
{
    // An existing comparison stays as it is here.
    if (!m_shownSettings) {
        return m_picture.takeChanges();
    }
    return holdComparison(*m_shownSettings);
}

const std::vector<ChangedRect>& WebEdition::clearComparison()
{
    m_picture.clearComparison();
    m_comparisonSettings.reset();
    return m_picture.takeChanges();
}

} // namespace umlenkmagnet
