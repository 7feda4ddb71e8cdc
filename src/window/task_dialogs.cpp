/*
 * Builds a new dialog over the form for each request and returns it already open, while the web
 * address stays here between dialogs.
 */
#include "task_dialogs.h"

#include "check_code_dialog.h"
#include "setting_controls.h"
#include "share_dialog.h"

#include <QWidget>

namespace umlenkmagnet {

namespace {

// open() returns at once, so the caller gets a live dialog; closing deletes it, and the pointer
// must not be used after that.
template <typename Dialog>
Dialog* opened(Dialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace

// The controls are kept by reference and must still exist whenever showSetTask reads their
// captions.
TaskDialogs::TaskDialogs(QWidget* form, const SettingControls& controls)
    : QObject(form)
    , m_form(form)
    , m_controls(controls)
{
}

ShareDialog* TaskDialogs::showShare(const AddressView& view)
{
    return opened(new ShareDialog(m_webAddress, view, m_form));
}

SetTaskDialog* TaskDialogs::showSetTask(const TracerSettings& settings)
{
    SetTaskDialog::Captions captions;
    for (const Setting setting : kAllSettings) {
        captions.emplace_back(setting, m_controls.caption(setting));
    }
    return opened(new SetTaskDialog(m_webAddress, settings, captions, m_form));
}

CheckCodeDialog* TaskDialogs::showCheckCode(const std::optional<Task>& task, const FieldMap& fieldMap)
{
    return opened(new CheckCodeDialog(task, fieldMap, m_form));
}

} // namespace umlenkmagnet
