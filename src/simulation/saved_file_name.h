#pragma once

#include "settings.h"

#include <string>

namespace umlenkmagnet {

// What a front end saves on request: the drawing area as PNG or the tracks as CSV.
enum class SavedOutput { Picture, Tracks };

/// A file name that says what the file holds: the kind of output and the settings it was
/// made with, in the words of the command line's options, such as
/// "bild_magnetfeld630_dispersion239_gradient-ein_target650.png". With a comparison held,
/// the name ends with the settings in which the comparison differs, as
/// "…_target650_vergleich-gradient-aus.png" ("…_vergleich" alone where none differs).
std::string proposedFileName(SavedOutput kind, const TracerSettings& settings,
                             const TracerSettings* comparison = nullptr);

} // namespace umlenkmagnet
