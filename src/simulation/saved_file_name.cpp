#include "saved_file_name.h"

namespace umlenkmagnet {

namespace {

// One setting as a piece of a file name: the gradient as "gradient-ein", the others as
// their name and number, "magnetfeld630".
std::string namePiece(const TracerSettings& settings, Setting setting)
{
    const std::string name(settingName(setting));
    if (setting == Setting::Gradient) {
        return name + '-' + settingText(settings, setting);
    }
    return name + settingText(settings, setting);
}

} // namespace

std::string proposedFileName(SavedOutput kind, const TracerSettings& settings, const TracerSettings* comparison)
{
    const bool picture = kind == SavedOutput::Picture;
    std::string name = picture ? "bild" : "bahnen";
    for (const Setting setting : kAllSettings) {
        name += '_';
        name += namePiece(settings, setting);
    }
    if (comparison != nullptr) {
        name += "_vergleich";
        for (const Setting setting : kAllSettings) {
            if (settingValue(*comparison, setting) != settingValue(settings, setting)) {
                name += '-';
                name += namePiece(*comparison, setting);
            }
        }
    }
    return name + (picture ? ".png" : ".csv");
}

} // namespace umlenkmagnet
