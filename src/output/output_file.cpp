#include "output_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <climits>
#include <memory>

namespace umlenkmagnet {

namespace {

QString failure(const OutputFile& file, const QString& reason)
{
    const QString message = QStringLiteral("»%1« kann nicht geschrieben werden: %2.").arg(file.path, reason);
    return file.option.isEmpty() ? message : QStringLiteral("--%1: %2").arg(file.option, message);
}

// A device or pipe that already exists must be written in place: QSaveFile would
// rename its temporary file over it.
bool writtenInPlace(const QFileInfo& info)
{
    return info.exists() && !info.isFile();
}

// What speaks against writing to the path, found before anything is created; empty if nothing.
QString obstacle(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (info.isDir()) {
        return QStringLiteral("das ist ein Ordner");
    }
    if (info.exists() && !info.isWritable()) {
        return QStringLiteral("keine Schreibberechtigung");
    }
    if (folder.exists() && !folder.isDir()) {
        return QStringLiteral("»%1« ist kein Ordner").arg(folder.filePath());
    }
    if (!folder.isDir()) {
        return QStringLiteral("der Ordner »%1« existiert nicht").arg(folder.filePath());
    }
    if (QFile::encodeName(info.fileName()).size() > NAME_MAX) {
        return QStringLiteral("der Dateiname ist länger als %1 Bytes").arg(NAME_MAX);
    }
    if (!writtenInPlace(info) && !folder.isWritable()) {
        return QStringLiteral("keine Schreibberechtigung im Ordner »%1«").arg(folder.filePath());
    }
    return {};
}

QString reasonOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("keine Schreibberechtigung");
    case QFileDevice::OpenError:
        return QStringLiteral("die Datei lässt sich nicht anlegen");
    case QFileDevice::RenameError:
        return QStringLiteral("die vorhandene Datei lässt sich nicht ersetzen");
    case QFileDevice::ResourceError:
        return QStringLiteral("dem System fehlen Mittel, etwa Speicherplatz");
    default:
        return QStringLiteral("Schreibfehler");
    }
}

bool openAndWrite(QFileDevice& device, const QByteArray& contents)
{
    return device.open(QIODevice::WriteOnly) && device.write(contents) == contents.size();
}

bool writeInPlace(QFile& device, const QByteArray& contents)
{
    const bool written = openAndWrite(device, contents) && device.flush();
    device.close();
    return written && device.error() == QFileDevice::NoError;
}

} // namespace

QString writeAllOrNone(const std::vector<OutputFile>& files)
{
    // Leaving early destroys the uncommitted save files, which removes their temporary files.
    std::vector<std::pair<const OutputFile*, std::unique_ptr<QSaveFile>>> pending;
    for (const OutputFile& file : files) {
        if (const QString reason = obstacle(file.path); !reason.isEmpty()) {
            return failure(file, reason);
        }
        if (writtenInPlace(QFileInfo(file.path))) {
            // What went to a device or pipe cannot be taken back, so it goes there at once
            // and its failure still cancels the files not yet committed.
            QFile device(file.path);
            if (!writeInPlace(device, file.contents)) {
                return failure(file, reasonOf(device.error()));
            }
            continue;
        }
        auto saveFile = std::make_unique<QSaveFile>(file.path);
        if (!openAndWrite(*saveFile, file.contents)) {
            return failure(file, reasonOf(saveFile->error()));
        }
        pending.emplace_back(&file, std::move(saveFile));
    }
    for (auto& [file, saveFile] : pending) {
        if (!saveFile->commit()) {
            return failure(*file, reasonOf(saveFile->error()));
        }
    }
    return {};
}

} // namespace umlenkmagnet
