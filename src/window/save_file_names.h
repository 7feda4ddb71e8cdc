#pragma once

#include "saved_file_name.h"

#include <QString>

class QDir;

namespace umlenkmagnet {

/// The name itself if no file of that name is in the folder, otherwise the name with the
/// first free number, "_2", "_3", ..., before its suffix.
QString freeFileName(const QDir& folder, const QString& name);

/// The path of a picture, which is always PNG: a picture suffix such as ".jpg" is replaced
/// by ".png", and a name with another suffix or none gets ".png" added.
QString withPictureSuffix(const QString& path);

} // namespace umlenkmagnet
