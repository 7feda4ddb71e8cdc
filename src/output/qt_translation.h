#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

namespace umlenkmagnet {

/// Installs Qt's own German texts (dialogs, message boxes, standard menus) from qtbase_de.qm in
/// the given folder, whatever the locale, since the program speaks German throughout.
/// Returns false and leaves Qt's English texts if the file is missing; that is no error.
bool installGermanQtTranslation(QCoreApplication& application,
                                const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace umlenkmagnet
