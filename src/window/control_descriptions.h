#pragma once

class QWidget;

namespace umlenkmagnet {

/// Gives the form, its controls and its drawing area's menu the names and descriptions that
/// screen readers say (kAccessibleTexts), each found by its object name.
void describeControls(QWidget& form, QWidget& menu);

} // namespace umlenkmagnet
