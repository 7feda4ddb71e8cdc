#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace umlenkmagnet {

// One finished output, held in memory until it is written.
struct OutputFile {
    QString option;  // the option that asked for it, for messages; empty when the window asked
    QString path;
    QByteArray contents;
};

/// Writes all files or none. A regular or new file is replaced in one step, so it is
/// never left half-written; an existing device or pipe is written in place. Returns
/// an empty string on success, otherwise a German message naming the path and the reason.
QString writeAllOrNone(const std::vector<OutputFile>& files);

} // namespace umlenkmagnet
