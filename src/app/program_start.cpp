/*
 * Gives the start modes their shared output to the standard streams and the setup of the Qt
 * application.
 */
#include "program_start.h"

#include "command_line.h"
#include "qt_translation.h"

#include <QGuiApplication>

namespace umlenkmagnet {

bool print(std::FILE* stream, const QByteArray& bytes)
{
    // fwrite may only fill the stream's buffer, so a full disk can show first at the flush; both
    // must succeed for true.
    return std::fwrite(bytes.constData(), 1, bytes.size(), stream) == static_cast<std::size_t>(bytes.size())
        && std::fflush(stream) == 0;
}

void printError(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += QStringLiteral("umlenkmagnet: %1\n").arg(printableText(line));
    }
    print(stderr, text.toUtf8());
}

void prepareApplication(QGuiApplication& app)
{
    QGuiApplication::setApplicationName(QStringLiteral("Umlenkmagnet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.umlenkmagnet.Umlenkmagnet"));
    installGermanQtTranslation(app);
}

} // namespace umlenkmagnet
