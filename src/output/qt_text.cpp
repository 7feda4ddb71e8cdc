/*
 * Converts between UTF-8 and Qt's UTF-16, passing the length because a string_view need not end in
 * a null.
 */
#include "qt_text.h"

namespace umlenkmagnet {

QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string decimalSeparatorOf(const QLocale& locale)
{
    return locale.decimalPoint().toStdString();
}

} // namespace umlenkmagnet
