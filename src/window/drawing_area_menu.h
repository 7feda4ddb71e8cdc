#pragma once

#include <QObject>

#include <memory>

class QMenu;
class QPoint;
class QWidget;

namespace umlenkmagnet {

class WindowMenus;

// The drawing area's menu, which a right click on the drawing area or its read-out, the menu
// key and Shift+F10 open. It lists those items of the window's menus that act on the drawing
// area, the same actions as the menu bar's: the picture copied and saved, the tracks saved,
// the page printed; the comparison held and cleared; the zoom; the diagram.
class DrawingAreaMenu : public QObject {
    Q_OBJECT

public:
    /// A menu for the form's drawing area and read-out, out of reach while the cover shows.
    DrawingAreaMenu(QWidget* form, const WindowMenus& menus, const QWidget* drawingArea, const QWidget* readout,
                    const QWidget* cover);
    ~DrawingAreaMenu() override;

    /// The menu, a window of its own rather than one of the form's controls.
    QMenu& menu() const { return *m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void popup(const QPoint& globalPosition);
    QPoint centreOfDrawingArea() const;

    QWidget* m_form;
    const QWidget* m_drawingArea;
    const QWidget* m_readout;
    const QWidget* m_cover;
    std::unique_ptr<QMenu> m_menu;
};

} // namespace umlenkmagnet
