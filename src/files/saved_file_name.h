#pragma once

#include "simulation/settings.h"

#include <string>

namespace umlenkmagnet {

// What a front end saves on request: the drawing area as PNG, the tracks or the electrons'
// table as CSV.
enum class SavedOutput { Picture, Tracks, Electrons };

// What the diagram saves: its picture as PNG or its table as CSV.
enum class SavedDiagram { Picture, Data };

/// A file name that says what the file holds: the kind of output and the settings it was
/// made with, in the words of the command line's options, such as
/// "bild_magnetfeld630_dispersion239_gradient-ein_target650.png". With a comparison held,
/// the name ends with the settings in which the comparison differs, as
/// "…_target650_vergleich-gradient-aus.png" ("…_vergleich" alone where none differs), but for
/// the electrons' table, which holds the live tracks alone.
std::string proposedFileName(SavedOutput kind, const TracerSettings& settings,
                             const TracerSettings* comparison = nullptr);

/// The name for the diagram along the axis: its axis and the settings it holds fixed, which
/// are all but the axis's own and the gradient, such as
/// "diagramm_dispersion_magnetfeld630_target650.csv". Its picture shows a comparison held
/// with the same fixed settings, and then its name ends as the drawing area's picture's
/// does, with the axis's setting and the gradient in which the comparison differs.
std::string proposedFileName(SavedDiagram kind, Setting axis, const TracerSettings& settings,
                             const TracerSettings* comparison = nullptr);

} // namespace umlenkmagnet
