#include "web_edition.h"

#include "embedded_picture.h"

namespace umlenkmagnet {

WebEdition::WebEdition()
    : WebEdition(decodePicture(kGradientFieldMap))
{
}

WebEdition::WebEdition(const std::vector<ColourValue>& gradientMap)
    : m_fieldMap(gradientMap)
    , m_tracer(m_fieldMap)
    , m_picture(gradientMap, decodePicture(kUniformFieldMap), TargetRect{})
{
}

const std::vector<ChangedRect>& WebEdition::run(const TracerSettings& settings)
{
    m_picture.showBackground(settings.gradientOn, settings.target);
    m_picture.drawTracks(m_tracer.trace(settings));
    return m_picture.takeChanges();
}

const std::vector<ChangedRect>& WebEdition::showWithoutTracks(const TracerSettings& settings)
{
    m_picture.showBackground(settings.gradientOn, settings.target);
    m_picture.clearTracks();
    return m_picture.takeChanges();
}

} // namespace umlenkmagnet
