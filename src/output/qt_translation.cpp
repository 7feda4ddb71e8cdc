#include "qt_translation.h"

#include <QTranslator>

namespace umlenkmagnet {

bool installGermanQtTranslation(QCoreApplication& application, const QString& folder)
{
    // Owned by the application, so that it lives as long as the texts are asked for.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"), folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace umlenkmagnet
