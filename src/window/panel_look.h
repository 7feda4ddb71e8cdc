#pragma once

#include <QPalette>

class QFrame;
class QWidget;

namespace umlenkmagnet {

/// Makes a panel beside the layout look like the window's own: raised, filled with its
/// colours, and with the desktop's font for its controls, whatever size the layout is shown at.
void lookLikeTheWindowsPanels(QFrame& panel);

/// The colours of the form's settings panel, its texts in those of the settings' captions,
/// for the panels and bars that the window adds.
QPalette settingsPanelColours(const QWidget& form);

} // namespace umlenkmagnet
