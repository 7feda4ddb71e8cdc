#include "diagram_dialog.h"

#include "diagram/diagram_drawing.h"
#include "diagram_view.h"
#include "qt_text.h"
#include "window_texts.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace umlenkmagnet {

DiagramDialog::DiagramDialog(QWidget* parent)
    : QDialog(parent)
    , m_view(new DiagramView(this))
{
    setObjectName(QStringLiteral("DiagramDialog"));
    setWindowTitle(qtText(kDiagramPanelName));
    setModal(false);
    m_view->setObjectName(QStringLiteral("EnlargedDiagramView"));
    // At its own size the diagram's text is as large as it was laid out.
    m_view->setFixedSize(kDiagramWidth, kDiagramHeight);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Without margins beside the diagram, the window is hardly wider than it, and leaves the
    // main window's controls right of the drawing area uncovered on a screen 1024 pixels wide.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, 0, 0, margins.bottom());
}

void DiagramDialog::showDrawing(const DiagramDrawing& drawing)
{
    m_view->show(drawing);
}

} // namespace umlenkmagnet
