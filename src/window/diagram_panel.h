#pragma once

#include "diagram/diagram_drawing.h"
#include "files/csv_format.h"
#include "files/saved_file_name.h"
#include "panel_placement.h"

#include <QFrame>
#include <QString>

#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace umlenkmagnet {

class DiagramDialog;
class DiagramView;
class DiagramWorker;
class SaveFlow;

// The diagram as a panel of the main window, beside or below the tracks and the controls:
// the spot width along the axis chosen, with and without the gradient, following every run.
class DiagramPanel : public QFrame {
    Q_OBJECT

public:
    /// The axes to choose from, in their order, each with its caption.
    using AxisCaptions = std::vector<std::pair<Setting, QString>>;

    /// Saves through the window's saves, which remember the folder of the last.
    DiagramPanel(const FieldMap& fieldMap, const AxisCaptions& axes, SaveFlow& saves, QWidget* parent = nullptr);
    ~DiagramPanel() override;

    /// Follows a run, or a comparison held or cleared: moves the markers at once and asks
    /// for new curves where the run's settings shape them otherwise. Returns without waiting
    /// for them.
    void follow(const TracerSettings& settings, const std::optional<TracerSettings>& comparison);

    /// The setting the diagram runs along.
    Setting axis() const { return m_axis; }
    void setAxis(Setting axis);

    /// The curves shown: the last complete ones for the axis, empty while the first are computed.
    const DiagramCurves& curves() const { return m_curves; }

    /// What the panel shows, as the core drew it.
    const DiagramDrawing& drawing() const { return m_drawing; }

    /// The diagram at its own size, once the panel's view was asked for it; it closes when the panel hides.
    DiagramDialog* enlarged() const { return m_enlarged; }

    /// What the panel needs of the window: room for the drawing, scaled as a whole, and for
    /// its controls.
    const PanelNeeds& needs() const { return m_needs; }

    /// Writes the picture (as --diagramm) or the table in the given format to the path,
    /// completely or not at all. Returns an empty string on success, otherwise the German reason.
    QString saveOutput(SavedDiagram kind, const QString& path, const CsvFormat& format = kCommaCsv) const;

signals:
    /// New curves are shown.
    void curvesShown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Where the controls stand: above the drawing in a narrow panel, beside it in a wide one.
    enum class ControlsPlace { Above, Beside };

    void arrangeControls(ControlsPlace place);
    PanelShape shapeWith(ControlsPlace place);

    void showCurves(const DiagramCurves& curves);
    void redraw();
    void showEnlarged();
    void askAndSave(SavedDiagram kind);

    SaveFlow& m_saves;
    DiagramWorker* m_worker;
    QLabel* m_axisLabel;
    QComboBox* m_axisBox;
    QPushButton* m_savePicture;
    QPushButton* m_saveData;
    DiagramView* m_view;
    DiagramDialog* m_enlarged = nullptr;
    ControlsPlace m_controlsPlace = ControlsPlace::Above;
    PanelNeeds m_needs;  // measured once, with the controls in either place
    Setting m_axis = kDefaultDiagramAxis;
    TracerSettings m_settings;
    std::optional<TracerSettings> m_comparison;
    DiagramCurves m_curves;
    DiagramDrawing m_drawing;
    QString m_saveFolder;
};

} // namespace umlenkmagnet
