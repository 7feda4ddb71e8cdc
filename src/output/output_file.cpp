#include "output_file.h"

#include "qt_text.h"
#include "words/message_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <climits>
#include <memory>

namespace umlenkmagnet {

namespace {

QString failure(const OutputFile& file, const QString& reason)
{
    const QString message = qtText(kCannotWriteMessage).arg(file.path, reason);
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
        return qtText(kIsAFolderReason);
    }
    if (info.exists() && !info.isWritable()) {
        return qtText(kNoWritePermissionReason);
    }
    if (folder.exists() && !folder.isDir()) {
        return qtText(kNotAFolderReason).arg(folder.filePath());
    }
    if (!folder.isDir()) {
        return qtText(kMissingFolderReason).arg(folder.filePath());
    }
    if (QFile::encodeName(info.fileName()).size() > NAME_MAX) {
        return qtText(kNameTooLongReason).arg(NAME_MAX);
    }
    if (!writtenInPlace(info) && !folder.isWritable()) {
        return qtText(kNoWritePermissionInFolderReason).arg(folder.filePath());
    }
    return {};
}

QString reasonOf(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return qtText(kNoWritePermissionReason);
    case QFileDevice::OpenError:
        return qtText(kCannotCreateReason);
    case QFileDevice::RenameError:
        return qtText(kCannotReplaceReason);
    case QFileDevice::ResourceError:
        return qtText(kOutOfResourcesReason);
    default:
        return qtText(kWriteErrorReason);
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
