#pragma once

#include "beam_tracer.h"

#include <QString>

class QDir;

namespace umlenkmagnet {

// What the window saves on request: the drawing area as PNG or the last tracks as CSV.
enum class SavedOutput { Picture, Tracks };

/// A file name that says what the file holds: the kind of output and the settings it was
/// made with, in the words of the command line's options.
QString proposedFileName(SavedOutput kind, const TracerSettings& settings);

/// The name itself if no file of that name is in the folder, otherwise the name with the
/// first free number, "_2", "_3", ..., before its suffix.
QString freeFileName(const QDir& folder, const QString& name);

/// The path of a picture, which is always PNG: a picture suffix such as ".jpg" is replaced
/// by ".png", and a name with another suffix or none gets ".png" added.
QString withPictureSuffix(const QString& path);

} // namespace umlenkmagnet
