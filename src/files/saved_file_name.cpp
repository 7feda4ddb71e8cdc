#include "files/saved_file_name.h"

#include "diagram/diagram_curves.h"

#include <optional>

namespace umlenkmagnet {

namespace {

// Appends one setting as a piece of a file name after the separator: the gradient as
// "gradient-ein", the others as their name and number, "magnetfeld630".
void appendPiece(std::string& name, char separator, const TracerSettings& settings, Setting setting)
{
    name += separator;
    name += settingName(setting);
    if (setting == Setting::Gradient) {
        name += '-';
    }
    name += settingText(settings, setting);
}

// The name begun with its kind, then the settings (along an axis, only those its curves
// hold fixed), then "_vergleich" and the settings in which a comparison differs, and the suffix.
std::string composedName(std::string name, const TracerSettings& settings, std::optional<Setting> axis,
                         const TracerSettings* comparison, bool picture)
{
    for (const Setting setting : kAllSettings) {
        if (!axis || (setting != *axis && setting != Setting::Gradient)) {
            appendPiece(name, '_', settings, setting);
        }
    }
    if (comparison != nullptr) {
        name += "_vergleich";
        for (const Setting setting : kAllSettings) {
            if (settingValue(*comparison, setting) != settingValue(settings, setting)) {
                appendPiece(name, '-', *comparison, setting);
            }
        }
    }
    return name + (picture ? ".png" : ".csv");
}

} // namespace

std::string proposedFileName(SavedOutput kind, const TracerSettings& settings, const TracerSettings* comparison)
{
    const bool picture = kind == SavedOutput::Picture;
    if (kind == SavedOutput::Electrons) {
        // The electrons' table holds the live tracks alone, whatever comparison is held.
        return composedName("elektronen", settings, std::nullopt, nullptr, false);
    }
    return composedName(picture ? "bild" : "bahnen", settings, std::nullopt, comparison, picture);
}

std::string proposedFileName(SavedDiagram kind, Setting axis, const TracerSettings& settings,
                             const TracerSettings* comparison)
{
    const bool picture = kind == SavedDiagram::Picture;
    const bool shown = picture && comparison != nullptr && sameCurves(axis, settings, *comparison);
    return composedName("diagramm_" + std::string(settingName(axis)), settings, axis, shown ? comparison : nullptr,
                        picture);
}

} // namespace umlenkmagnet
