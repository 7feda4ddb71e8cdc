#pragma once

#include <QString>

class QLabel;

namespace umlenkmagnet {

class LegendLabel;
class SimulationModel;

// The labels that show what the model measured: the read-out "Am Target" beside the
// controls, each part under its heading, and the legend over the drawing area, which
// shows only while a comparison is held.
class MeasurementLabels {
public:
    MeasurementLabels(QLabel& atTarget, LegendLabel& legend);

    /// Shows the model's read-out and legend, after every run and change of the comparison.
    void show(const SimulationModel& model);

    /// The read-out at the target as plain text, line by line.
    QString atTargetText() const;

private:
    QLabel& m_atTarget;
    LegendLabel& m_legend;
};

} // namespace umlenkmagnet
