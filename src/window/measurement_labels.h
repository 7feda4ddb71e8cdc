#pragma once

#include <QString>

class QLabel;

namespace umlenkmagnet {

class LegendLabel;
class ReadingAnnouncer;
class SimulationModel;

// The labels that show what the model measured: the dispersion read-out and the legend
// over the drawing area, where the model places them and in the sizes it gives them, and
// the read-out "Am Target" beside the controls, each part under its heading, which screen
// readers get in one line and hear of once the controls are still.
class MeasurementLabels {
public:
    /// Places the labels over the drawing area and sets their fonts.
    MeasurementLabels(const SimulationModel& model, QLabel& readout, LegendLabel& legend, QLabel& atTarget);
    MeasurementLabels(const MeasurementLabels&) = delete;
    MeasurementLabels& operator=(const MeasurementLabels&) = delete;

    /// Shows the dispersion read-out of the run just made, in the user's number format.
    void showReadout() const;

    /// Shows the read-out "Am Target" and the legend, after every run and change of the comparison.
    void showMeasurements() const;

    /// The read-out at the target as plain text, line by line.
    QString atTargetText() const;

private:
    const SimulationModel& m_model;
    QLabel& m_readout;
    LegendLabel& m_legend;
    QLabel& m_atTarget;
    ReadingAnnouncer* m_atTargetReading;  // the label's child
};

} // namespace umlenkmagnet
