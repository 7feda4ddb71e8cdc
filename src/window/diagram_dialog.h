#pragma once

#include <QDialog>

namespace umlenkmagnet {

class DiagramView;
struct DiagramDrawing;

// The diagram at its own size in a window of its own, for a screen too small to show it
// readably beside the layout. It leaves the main window in reach, so that the diagram's
// markers follow the scroll bars while it shows; "Schließen" and Escape close it.
class DiagramDialog : public QDialog {
    Q_OBJECT

public:
    explicit DiagramDialog(QWidget* parent);

    /// Shows this drawing from now on, as the panel does.
    void showDrawing(const DiagramDrawing& drawing);

    /// The view that shows the drawing.
    DiagramView& view() const { return *m_view; }

private:
    DiagramView* m_view;
};

} // namespace umlenkmagnet
