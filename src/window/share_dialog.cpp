/*
 * Sets the link panel above a Close button and gives it the function that turns a base address
 * into the view's link.
 */
#include "share_dialog.h"

#include "link_panel.h"
#include "qt_text.h"
#include "words/interface_texts.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace umlenkmagnet {

// The lambda holds its own copy of the view, so links can still be made after the caller's view is
// gone.
ShareDialog::ShareDialog(QString& keptAddress, const AddressView& view, QWidget* parent)
    : QDialog(parent)
    , m_link(new LinkPanel(keptAddress, [view](std::string_view base) { return sharedLink(base, view); }, this))
{
    setObjectName(QStringLiteral("ShareDialog"));
    setWindowTitle(qtText(kShareTitleText.text));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_link);
    layout->addWidget(buttons);
    m_link->addressField().setFocus(Qt::OtherFocusReason);
}

} // namespace umlenkmagnet
