#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdio>

class QGuiApplication;

namespace umlenkmagnet {

/// Writes the bytes to the stream and flushes it; false if either fails.
bool print(std::FILE* stream, const QByteArray& bytes);

/// Each line of a message on a line of its own, after the program's name, on standard error.
void printError(const QStringList& lines);

/// Names the program for the desktop and gives Qt's own texts in German, as the program's are.
void prepareApplication(QGuiApplication& app);

} // namespace umlenkmagnet
