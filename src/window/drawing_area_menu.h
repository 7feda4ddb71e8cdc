#pragma once

#include <QList>
#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace umlenkmagnet {

struct MenuStates;

// The drawing area's menu, which a right click on the drawing area or its read-out, the menu
// key and Shift+F10 open: the picture copied and saved, the tracks saved, the page printed,
// the comparison held and cleared, and after them the groups of entries that the other
// parts of the window add. Its entries say what was chosen; the window does it.
class DrawingAreaMenu : public QObject {
    Q_OBJECT

public:
    /// A menu for the form's drawing area and read-out, out of reach while the cover shows.
    DrawingAreaMenu(QWidget* form, const QWidget* drawingArea, const QWidget* readout, const QWidget* cover);
    ~DrawingAreaMenu() override;

    /// The menu, a window of its own rather than one of the form's controls.
    QMenu& menu() const { return *m_menu; }

    /// Adds the entries after a separator; their shortcuts work while the menu is closed too.
    void addGroup(const QList<QAction*>& actions);

    /// Enables the entries that need tracks or a comparison.
    void setStates(const MenuStates& states);

signals:
    void copyPictureChosen();
    void savePictureChosen();
    void saveTracksChosen();
    void printChosen();
    void holdComparisonChosen();
    void clearComparisonChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addEntry(const QString& text, void (DrawingAreaMenu::*chosen)());
    void popup(const QPoint& globalPosition);
    QPoint centreOfDrawingArea() const;

    QWidget* m_form;
    const QWidget* m_drawingArea;
    const QWidget* m_readout;
    const QWidget* m_cover;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_saveTracks;
    QAction* m_hold;
    QAction* m_clear;
};

} // namespace umlenkmagnet
