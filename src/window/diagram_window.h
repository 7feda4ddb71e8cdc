#pragma once

#include "csv_format.h"
#include "diagram_drawing.h"

#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QComboBox;

namespace umlenkmagnet {

class DiagramView;
class DiagramWorker;

// What the diagram's window saves: its picture as PNG or its table as CSV.
enum class SavedDiagram { Picture, Data };

// The diagram in a window of its own beside the main window, or on a second screen: the
// spot width along the axis chosen, with and without the gradient, following every run.
class DiagramWindow : public QWidget {
    Q_OBJECT

public:
    /// The axes to choose from, in their order, each with its caption.
    using AxisCaptions = std::vector<std::pair<Setting, QString>>;

    DiagramWindow(const FieldMap& fieldMap, const AxisCaptions& axes, QWidget* parent = nullptr);
    ~DiagramWindow() override;

    /// Follows a run: moves the marker at once and asks for new curves where the run's
    /// settings shape them otherwise. Returns without waiting for them.
    void follow(const TracerSettings& settings);

    /// The setting the diagram runs along.
    Setting axis() const { return m_axis; }
    void setAxis(Setting axis);

    /// The curves shown: the last complete ones for the axis, empty while the first are computed.
    const DiagramCurves& curves() const { return m_curves; }

    /// What the window shows, as the core drew it.
    const DiagramDrawing& drawing() const { return m_drawing; }

    /// Writes the picture (as --diagramm) or the table in the given format to the path,
    /// completely or not at all. Returns an empty string on success, otherwise the German reason.
    QString saveOutput(SavedDiagram kind, const QString& path, const CsvFormat& format = kCommaCsv) const;

signals:
    /// New curves are shown.
    void curvesShown();

private:
    void showCurves(const DiagramCurves& curves);
    void redraw();
    void askAndSave(SavedDiagram kind);

    DiagramWorker* m_worker;
    QComboBox* m_axisBox;
    DiagramView* m_view;
    Setting m_axis = kDefaultDiagramAxis;
    TracerSettings m_settings;
    DiagramCurves m_curves;
    DiagramDrawing m_drawing;
    QString m_saveFolder;
};

} // namespace umlenkmagnet
