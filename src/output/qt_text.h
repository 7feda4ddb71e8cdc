#pragma once

#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

namespace umlenkmagnet {

/// A text of the core or of a front end's table, which are UTF-8, as Qt text.
QString qtText(std::string_view text);

/// The decimal separator of the locale, in UTF-8, for the numbers the core writes; by
/// default the user's, as the window's numbers follow it.
std::string decimalSeparatorOf(const QLocale& locale = QLocale());

} // namespace umlenkmagnet
