/*
 * Finds an unused file name by trying the proposed name first and then counting up from 2 until
 * the folder holds nothing so called.
 */
#include "save_file_names.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace umlenkmagnet {

QString freeFileName(const QDir& folder, const QString& name)
{
    // Only the last suffix is split off, so "a.b.csv" becomes "a.b_2.csv".
    const QFileInfo file(name);
    const QString base = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString candidate = name;
    for (int number = 2; folder.exists(candidate); ++number) {
        candidate = QStringLiteral("%1_%2%3").arg(base).arg(number).arg(suffix);
    }
    return candidate;
}

} // namespace umlenkmagnet
