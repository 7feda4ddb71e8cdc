#pragma once

#include "set_task_dialog.h"
#include "words/task_link.h"

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

namespace umlenkmagnet {

class CheckCodeDialog;
class FieldMap;
class SettingControls;
class ShareDialog;

// The dialogs of "Teilen …", "Aufgabe stellen …" and "Code prüfen …", each opened over the
// form without holding up its events and gone when closed. They share the address where
// the page is published, which the window keeps while it runs and saves nowhere.
class TaskDialogs : public QObject {
    Q_OBJECT

public:
    /// The free settings that "Aufgabe stellen …" offers are named by the controls' captions.
    TaskDialogs(QWidget* form, const SettingControls& controls);

    /// Gives the address where the page is published, as --web-adresse does at start.
    void setWebAddress(const QString& address) { m_webAddress = address; }

    /// The address kept, as last typed where it could be read.
    const QString& webAddress() const { return m_webAddress; }

    ShareDialog* showShare(const AddressView& view);
    SetTaskDialog* showSetTask(const TracerSettings& settings);
    CheckCodeDialog* showCheckCode(const std::optional<Task>& task, const FieldMap& fieldMap);

private:
    QWidget* m_form;
    const SettingControls& m_controls;
    QString m_webAddress;
};

} // namespace umlenkmagnet
