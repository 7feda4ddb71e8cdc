/*
 * Gives added panels the frame, font and colours that match the window's own.
 */
#include "panel_look.h"

#include <QApplication>
#include <QFrame>

namespace umlenkmagnet {

void lookLikeTheWindowsPanels(QFrame& panel)
{
    panel.setFrameShape(QFrame::Panel);
    panel.setFrameShadow(QFrame::Raised);
    panel.setAutoFillBackground(true);
    QFont font = QApplication::font();
    // With every property marked as set, the panel's font inherits nothing from its parent's, even
    // when that one changes.
    font.setResolveMask(QFont::AllPropertiesResolved);
    panel.setFont(font);
}

QPalette settingsPanelColours(const QWidget& form)
{
    const auto* settingsPanel = form.findChild<QWidget*>(QStringLiteral("Panel1"));
    const auto* caption = form.findChild<QWidget*>(QStringLiteral("Label1"));
    QPalette colours = settingsPanel->palette();
    colours.setBrush(QPalette::WindowText, caption->palette().windowText());
    return colours;
}

} // namespace umlenkmagnet
