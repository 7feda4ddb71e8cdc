#pragma once

#include "simulation/settings.h"

#include <QObject>

#include <optional>

class QAction;
class QWidget;

namespace Ui {
class TForm1;
}

namespace umlenkmagnet {

class DiagramPanel;
class FieldMap;
class LayoutZoom;
class SaveFlow;
class SettingControls;

// The diagram's panel in the window: made when first shown, shown and hidden by the entry
// "Diagramm …", beside or below the layout, which shrinks to make room for it.
class DiagramHost : public QObject {
    Q_OBJECT

public:
    /// The panel will trace through the field map and save through the window's saves; the
    /// item "Diagramm …" shows and hides it, and its tick says which.
    DiagramHost(QWidget* form, const Ui::TForm1& ui, const SettingControls& controls, const FieldMap& fieldMap,
                SaveFlow& saves, LayoutZoom& zoom, QAction* action);
    /// The panel's worker stops here, while the field map it traces through is still there.
    ~DiagramHost() override;

    /// Shows the panel, made at the first time.
    void open();

    /// Hides the panel.
    void close();

    /// Whether the panel shows.
    bool shown() const;

    /// The panel, once it was first shown.
    DiagramPanel* panel() const { return m_panel; }

    /// Lets the panel follow a run or a change of the comparison while it shows.
    void follow(const TracerSettings& settings, const std::optional<TracerSettings>& comparison);

    /// Takes the panel out of reach of mouse and keys, or gives it back.
    void setReachable(bool reachable);

signals:
    /// The panel was shown and waits for the settings to follow.
    void opened();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void toggle();

    QWidget* m_form;
    const Ui::TForm1& m_ui;
    const SettingControls& m_controls;
    const FieldMap& m_fieldMap;
    SaveFlow& m_saves;
    LayoutZoom& m_zoom;
    QAction* m_action;
    DiagramPanel* m_panel = nullptr;
};

} // namespace umlenkmagnet
