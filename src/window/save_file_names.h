#pragma once

#include "files/saved_file_name.h"

#include <QString>

class QDir;

namespace umlenkmagnet {

/// The name itself if no file of that name is in the folder, otherwise the name with the
/// first free number, "_2", "_3", ..., before its suffix.
QString freeFileName(const QDir& folder, const QString& name);

} // namespace umlenkmagnet
