#pragma once

#include "simulation/beam_tracer.h"
#include "simulation/task.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace umlenkmagnet {

class FieldMap;

// "Code prüfen …": a pupil's code typed in and "Prüfen" say whether the code stands for a
// solution of the task open and which settings it stands for, in the core's verdict.
// Without a task open, the dialog says so and checks nothing.
class CheckCodeDialog : public QDialog {
    Q_OBJECT

public:
    CheckCodeDialog(std::optional<Task> task, const FieldMap& fieldMap, QWidget* parent);

    /// Checks the code in the field and shows the verdict.
    void check();

    QLineEdit& codeField() const { return *m_code; }
    const QLabel& verdict() const { return *m_verdict; }

private:
    std::optional<Task> m_task;
    // The check runs the code's settings on a tracer of its own, apart from the tracks shown.
    BeamTracer m_tracer;
    QLineEdit* m_code;
    QPushButton* m_check;
    QLabel* m_verdict;
};

} // namespace umlenkmagnet
