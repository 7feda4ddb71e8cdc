#pragma once

#include "words/task_view.h"

#include <QFrame>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace umlenkmagnet {

class ReadingAnnouncer;

// The task opened at start, in a strip of its own beneath the layout: the heading
// "Aufgabe", the teacher's question as plain text, the goal as a sentence and the status
// after each run. When the run solves the task, the row of "Geschafft", the code (selectable)
// and a button that copies it stands in place of the status sentence, so that the panel says
// it once; screen readers hear the sentence from whichever of the two shows.
class TaskPanel : public QFrame {
    Q_OBJECT

public:
    explicit TaskPanel(QWidget* parent = nullptr);

    /// Shows the task's view after a run.
    void showView(const TaskView& view);

    const QLabel& question() const { return *m_question; }
    const QLabel& goal() const { return *m_goal; }
    const QLabel& status() const { return *m_status; }
    const QLabel& solved() const { return *m_solved; }
    const QLineEdit& code() const { return *m_code; }
    QPushButton& copyButton() const { return *m_copy; }

private:
    QLabel* m_heading;
    QLabel* m_question;
    QLabel* m_goal;
    QLabel* m_status;
    QLabel* m_solved;
    QLineEdit* m_code;
    QPushButton* m_copy;
    QList<QWidget*> m_solvedRow;
    ReadingAnnouncer* m_statusReading;
    ReadingAnnouncer* m_solvedReading;
};

} // namespace umlenkmagnet
