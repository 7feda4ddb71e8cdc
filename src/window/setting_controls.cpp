#include "setting_controls.h"

#include "qt_text.h"
#include "scroll_bar_accessible.h"
#include "ui_tform1.h"
#include "window_texts.h"
#include "words/readout.h"

#include <QCursor>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace umlenkmagnet {

namespace {

// A scroll bar of the layout with the setting it sets, its caption and its value label,
// named by the form's members.
struct ScrollBarRow {
    Setting setting;
    QScrollBar* Ui_TForm1::*bar;
    QLabel* Ui_TForm1::*caption;
    QLabel* Ui_TForm1::*value;
    std::string_view textPattern;
};

// In the order of kAllSettings, which the printed page follows.
constexpr std::array kScrollBarRows{
    ScrollBarRow{Setting::FieldScale, &Ui_TForm1::ScrollBar1, &Ui_TForm1::Label1, &Ui_TForm1::Label8,
                 kFieldScaleToolTip},
    ScrollBarRow{Setting::Dispersion, &Ui_TForm1::ScrollBar2, &Ui_TForm1::Label2, &Ui_TForm1::Label9, kSettingText},
    ScrollBarRow{Setting::TargetTop, &Ui_TForm1::ScrollBar3, &Ui_TForm1::Label4, &Ui_TForm1::Label10, kSettingText},
};

// The gradient, on or off, has no scroll bar; RadioButton1 switches it on, RadioButton2 off.
constexpr Setting kRadioButtonSetting = Setting::Gradient;

constexpr bool eachSettingHasOneControl()
{
    return kScrollBarRows.size() + 1 == kAllSettings.size()
        && std::ranges::all_of(kAllSettings, [](Setting setting) {
               const auto bars = std::ranges::count(kScrollBarRows, setting, &ScrollBarRow::setting);
               return bars + (setting == kRadioButtonSetting ? 1 : 0) == 1;
           });
}
static_assert(eachSettingHasOneControl(), "every setting needs exactly one control in the window");

// The keys of a scroll bar with the focus: left and up step towards the minimum,
// right and down towards the maximum, whichever way the bar lies.
QAbstractSlider::SliderAction scrollActionForKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
    default:
        return QAbstractSlider::SliderNoAction;
    }
}

} // namespace

SettingControls::SettingControls(const Ui::TForm1& form, QObject* parent)
    : QObject(parent)
    , m_gradientCaption(form.Label3)
    , m_gradientOn(form.RadioButton1)
    , m_gradientOff(form.RadioButton2)
{
    for (const ScrollBarRow& row : kScrollBarRows) {
        m_scrollBars.push_back({row.setting, form.*row.bar, form.*row.caption, form.*row.value, row.textPattern});
    }
    // The scroll bars' ranges are the simulation's own facts, which the command line and
    // the web page share.
    for (const SettingControl& row : m_scrollBars) {
        const SettingRange& range = settingRange(row.setting);
        row.bar->setRange(range.min, range.max);
        row.bar->setSingleStep(range.smallChange);
        row.bar->setPageStep(range.largeChange);
        row.bar->setValue(range.defaultValue);
        row.bar->installEventFilter(this);
    }
}

const SettingControl& SettingControls::row(const QScrollBar* bar) const
{
    return *std::ranges::find(m_scrollBars, bar, &SettingControl::bar);
}

const SettingControl* SettingControls::find(Setting setting) const
{
    const auto row = std::ranges::find(m_scrollBars, setting, &SettingControl::setting);
    return row != m_scrollBars.end() ? &*row : nullptr;
}

std::vector<QWidget*> SettingControls::controlsOf(Setting setting) const
{
    if (const SettingControl* row = find(setting)) {
        return {row->bar};
    }
    return {m_gradientOn, m_gradientOff};
}

QString SettingControls::caption(Setting setting) const
{
    const SettingControl* row = find(setting);
    return (row != nullptr ? row->caption : m_gradientCaption)->text();
}

TracerSettings SettingControls::settings(const TargetRect& target) const
{
    // ScrollBar3Change keeps the target's top at ScrollBar3's value before any run.
    TracerSettings settings;
    settings.target = target;
    for (const SettingControl& row : m_scrollBars) {
        assignSetting(settings, row.setting, row.bar->value());
    }
    assignSetting(settings, kRadioButtonSetting, m_gradientOn->isChecked() ? 1 : 0);
    return settings;
}

void SettingControls::setValues(const TracerSettings& settings) const
{
    for (const Setting setting : kAllSettings) {
        const int value = settingValue(settings, setting);
        if (const SettingControl* row = find(setting)) {
            row->bar->setValue(value);
        } else {
            (value != 0 ? m_gradientOn : m_gradientOff)->setChecked(true);
        }
    }
}

void SettingControls::setQuietly(const TracerSettings& settings)
{
    for (const SettingControl& row : m_scrollBars) {
        const QSignalBlocker blocker(row.bar);
        row.bar->setValue(settingValue(settings, row.setting));
        showValue(row);
    }
    const QSignalBlocker on(m_gradientOn);
    const QSignalBlocker off(m_gradientOff);
    (settingValue(settings, kRadioButtonSetting) != 0 ? m_gradientOn : m_gradientOff)->setChecked(true);
}

void SettingControls::followValues()
{
    for (const SettingControl& row : m_scrollBars) {
        connect(row.bar, &QScrollBar::valueChanged, this, [this, &row] { showValue(row); });
        showValue(row);
    }
}

void SettingControls::nameBars() const
{
    for (const SettingControl& row : m_scrollBars) {
        row.caption->setBuddy(row.bar);
        row.bar->setAccessibleName(row.caption->text());
        ScrollBarAccessible::setSetting(row.bar, row.setting);
    }
}

void SettingControls::setStyle(QStyle* style) const
{
    m_gradientOn->setStyle(style);
    m_gradientOff->setStyle(style);
    for (const SettingControl& row : m_scrollBars) {
        row.bar->setStyle(style);
    }
}

QString SettingControls::valueText(const QScrollBar* bar) const
{
    return QString::fromStdString(scrollBarValueText(row(bar).setting, bar->value(), decimalSeparatorOf()));
}

std::vector<ShownSetting> SettingControls::shownSettings() const
{
    std::vector<ShownSetting> shown;
    for (const Setting setting : kAllSettings) {
        if (const SettingControl* row = find(setting)) {
            shown.push_back({row->caption->text().toStdString(), row->value->text().toStdString()});
        } else {
            const QRadioButton* checked = m_gradientOn->isChecked() ? m_gradientOn : m_gradientOff;
            shown.push_back({m_gradientCaption->text().toStdString(), checked->text().toStdString()});
        }
    }
    return shown;
}

bool SettingControls::eventFilter(QObject* watched, QEvent* event)
{
    // QScrollBar turns left and right round on horizontal bars; the keys are mapped here instead.
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (bar && bar->isEnabled() && event->type() == QEvent::KeyPress) {
        const QAbstractSlider::SliderAction action = scrollActionForKey(static_cast<QKeyEvent*>(event)->key());
        if (action != QAbstractSlider::SliderNoAction) {
            bar->triggerAction(action);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QString SettingControls::settingText(const SettingControl& row) const
{
    return qtText(row.textPattern).arg(row.caption->text(), valueText(row.bar));
}

// The value beside the caption, the screen reader's value and the tooltip follow every
// change, a drag's included.
void SettingControls::showValue(const SettingControl& row)
{
    const QString value = valueText(row.bar);
    row.value->setText(value);
    ScrollBarAccessible::setValueText(row.bar, value);
    row.bar->setToolTip(settingText(row));
    // A tooltip already shown, or one beside a dragged thumb, follows the value.
    if (row.bar->isSliderDown() || (QToolTip::isVisible() && row.bar->underMouse())) {
        QToolTip::showText(QCursor::pos(), row.bar->toolTip(), row.bar);
    }
}

} // namespace umlenkmagnet
