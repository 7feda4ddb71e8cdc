#pragma once

#include "simulation/task.h"
#include "words/task_link.h"

#include <QDialog>

#include <map>
#include <string_view>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace umlenkmagnet {

class LinkPanel;

// "Aufgabe stellen …": from the settings as they are, the teacher ticks the settings the
// pupils may change, chooses the goal and types the question, and gets the task's link,
// "Link kopieren" and the QR code, made anew at every change.
class SetTaskDialog : public QDialog {
    Q_OBJECT

public:
    using Captions = std::vector<std::pair<Setting, QString>>;

    /// The settings are the task's start; each is named by its control's caption, in the
    /// order of kAllSettings.
    SetTaskDialog(QString& keptAddress, const TracerSettings& settings, const Captions& captions, QWidget* parent);

    /// The task as the dialog sets it now.
    Task task() const;

    /// Ticks the setting as free, or locks it.
    void setFree(Setting setting, bool free);

    LinkPanel& linkPanel() const { return *m_link; }

private:
    QWidget* goalFields();
    TaskLink link(std::string_view base) const;

    TracerSettings m_start;
    std::map<Setting, QCheckBox*> m_free;
    QSpinBox* m_hits;
    QComboBox* m_spot;
    QLineEdit* m_question;
    LinkPanel* m_link;
};

} // namespace umlenkmagnet
