#pragma once

#include "simulation/settings.h"
#include "words/worksheet.h"

#include <QObject>

#include <vector>

class QLabel;
class QRadioButton;
class QScrollBar;
class QStyle;

namespace Ui {
class TForm1;
}

namespace umlenkmagnet {

// One scroll bar of the form with the setting it sets, the caption that names it and the
// label that shows its value.
struct SettingControl {
    Setting setting;
    QScrollBar* bar;
    QLabel* caption;
    QLabel* value;
    std::string_view textPattern;  // the caption (%1) and the value (%2), as the tooltip names the setting
};

// The form's controls for the settings, one row of a table for each: the scroll bars and the
// pair of radio buttons for the gradient. Whatever concerns every control alike, from the
// bars' ranges to their keys and their values beside the captions, loops over the table.
// The handlers stay the form's.
class SettingControls : public QObject {
    Q_OBJECT

public:
    /// Gives each scroll bar the range, steps and start value of its setting, before any
    /// handler is connected, and maps its keys.
    SettingControls(const Ui::TForm1& form, QObject* parent);

    /// The scroll bars' rows, in the order of kAllSettings.
    const std::vector<SettingControl>& scrollBars() const { return m_scrollBars; }

    /// The row of the scroll bar.
    const SettingControl& row(const QScrollBar* bar) const;

    /// The row of the setting's scroll bar; none for the gradient, which has radio buttons.
    const SettingControl* find(Setting setting) const;

    /// The widgets that set the setting: its scroll bar, or the gradient's two radio buttons.
    std::vector<QWidget*> controlsOf(Setting setting) const;

    /// The caption that names the setting beside its control.
    QString caption(Setting setting) const;

    /// The settings the controls show, on the target given, whose top is ScrollBar3's.
    TracerSettings settings(const TargetRect& target) const;

    /// Sets the controls in the order of kAllSettings; each that changes runs its handler.
    void setValues(const TracerSettings& settings) const;

    /// Sets the controls and shows their values without running a handler.
    void setQuietly(const TracerSettings& settings);

    /// Shows each scroll bar's value beside its caption, to screen readers and in its tooltip,
    /// now and after every change.
    void followValues();

    /// Lets each caption name its scroll bar, to screen readers and as the buddy that its
    /// shortcut reaches.
    void nameBars() const;

    /// Draws the controls in the style.
    void setStyle(QStyle* style) const;

    /// The value of the scroll bar as the core writes it, in the user's number format.
    QString valueText(const QScrollBar* bar) const;

    /// The settings in the order of kAllSettings as the controls show them: each caption and
    /// the value beside it, the gradient's by its checked radio button.
    std::vector<ShownSetting> shownSettings() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString settingText(const SettingControl& row) const;
    void showValue(const SettingControl& row);

    std::vector<SettingControl> m_scrollBars;
    QLabel* m_gradientCaption;
    QRadioButton* m_gradientOn;
    QRadioButton* m_gradientOff;
};

} // namespace umlenkmagnet
