#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace umlenkmagnet {

class WindowZoom;

// "Vollbild": the window on its whole screen with the layout as large as the screen allows,
// beyond the zoom's steps, for a projector; chosen again, or left with Escape, the window
// returns to the state and zoom it had before. The item's tick says which.
class FullScreen : public QObject {
    Q_OBJECT

public:
    FullScreen(QWidget* form, WindowZoom& zoom, QAction* action);

    /// Whether the window shows full screen.
    bool shown() const;

    /// Shows the window full screen, or returns it to how it was.
    void toggle();

    /// Returns the window to the state and zoom it had before it showed full screen.
    void leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();

    QWidget* m_form;
    WindowZoom& m_zoom;
    QAction* m_action;
    Qt::WindowStates m_stateBefore;
    double m_zoomBefore = 1.0;
};

} // namespace umlenkmagnet
