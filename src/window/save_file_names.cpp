#include "save_file_names.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace umlenkmagnet {

namespace {

const QString kPictureSuffix = QStringLiteral("png");

// Suffixes of picture formats a user might type by habit; the file still holds PNG.
const QStringList kOtherPictureSuffixes{
    QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("gif"),
    QStringLiteral("bmp"), QStringLiteral("tif"),  QStringLiteral("tiff"), QStringLiteral("webp"),
    QStringLiteral("ico"), QStringLiteral("ppm"),  QStringLiteral("pgm"),  QStringLiteral("pbm"),
    QStringLiteral("xpm"), QStringLiteral("xbm"),  QStringLiteral("svg"),  QStringLiteral("heic"),
    QStringLiteral("avif"),
};

} // namespace

QString freeFileName(const QDir& folder, const QString& name)
{
    const QFileInfo file(name);
    const QString base = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString candidate = name;
    for (int number = 2; folder.exists(candidate); ++number) {
        candidate = QStringLiteral("%1_%2%3").arg(base).arg(number).arg(suffix);
    }
    return candidate;
}

QString withPictureSuffix(const QString& path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    if (suffix.compare(kPictureSuffix, Qt::CaseInsensitive) == 0) {
        return path;
    }
    if (kOtherPictureSuffixes.contains(suffix, Qt::CaseInsensitive)) {
        return path.left(path.size() - suffix.size()) + kPictureSuffix;
    }
    return path.endsWith(QLatin1Char('.')) ? path + kPictureSuffix : path + QLatin1Char('.') + kPictureSuffix;
}

} // namespace umlenkmagnet
