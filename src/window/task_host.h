#pragma once

#include "simulation/task.h"
#include "words/task_view.h"

#include <QObject>

#include <optional>

class QWidget;

namespace Ui {
class TForm1;
}

namespace umlenkmagnet {

class LayoutZoom;
class SettingControls;
class TaskPanel;

// The task opened at start in the window: its panel in a strip beneath the layout, which
// shrinks to make room for it and any other panel beside it, and the controls of the
// settings it locks, disabled, out of the tab order and described to screen readers as
// locked. "Beispiel" is disabled too, since it would set locked settings.
class TaskHost : public QObject {
    Q_OBJECT

public:
    TaskHost(QWidget* form, const Ui::TForm1& ui, const SettingControls& controls, LayoutZoom& zoom);

    /// Shows the task's panel and locks what the task locks.
    void open(const Task& task);

    /// The panel follows the model's view of the task after a run; nothing without a task.
    void follow(const std::optional<TaskView>& view);

    /// The panel, once a task was opened.
    TaskPanel* panel() const { return m_panel; }

private:
    static void lock(QWidget& control);

    QWidget* m_form;
    const Ui::TForm1& m_ui;
    const SettingControls& m_controls;
    LayoutZoom& m_zoom;
    TaskPanel* m_panel = nullptr;
};

} // namespace umlenkmagnet
