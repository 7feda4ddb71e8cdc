#pragma once

#include "words/task_link.h"

#include <QDialog>

namespace umlenkmagnet {

class LinkPanel;

// "Teilen …": the link that opens the view again on the published page, with the settings
// as the controls show them, the comparison held, the diagram's axis while it shows and
// the task while one is open; "Link kopieren" and the QR code.
class ShareDialog : public QDialog {
    Q_OBJECT

public:
    ShareDialog(QString& keptAddress, const AddressView& view, QWidget* parent);

    LinkPanel& linkPanel() const { return *m_link; }

private:
    LinkPanel* m_link;
};

} // namespace umlenkmagnet
