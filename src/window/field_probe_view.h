#pragma once

#include "simulation/settings.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QLabel;
class QWidget;

namespace umlenkmagnet {

class FieldMap;
class ProbeCross;

// "Feldsonde" in the window: while it is on, the pointer over the drawing area places a probe
// at its pixel, and the probe's lines stand beside the point, never over it. A cross marks
// the point; it takes the keyboard's focus and the arrow keys move it.
class FieldProbeView : public QObject {
    Q_OBJECT

public:
    /// A probe over the drawing area, which shows kMapWidth × kMapHeight map pixels at its
    /// size; it reads the field map with the settings that the controls give.
    FieldProbeView(QWidget* drawingArea, const FieldMap& fieldMap, std::function<TracerSettings()> settings);

    /// The entry that switches the probe on and off ("Feldsonde"); its tick says which.
    QAction* action() const { return m_action; }

    bool isOn() const { return m_on; }

    /// The map pixel measured.
    Pixel pixel() const { return m_pixel; }

    /// The probe's lines as they are shown.
    QStringList lines() const;

    /// Where the lines and the cross stand, in the drawing area's coordinates.
    QRect linesRect() const;
    QRect crossRect() const;

    /// The drawing area's point at the middle of a map pixel.
    QPoint pointOf(Pixel pixel) const;

public slots:
    /// Switches the probe on, at the pixel it measured last, or off.
    void setOn(bool on);

    /// Switches the probe on where it is off and off where it is on.
    void toggle();

    /// Measures at a map pixel, kept inside the map.
    void probeAt(Pixel pixel);

    /// Measures again at the same pixel, after the settings changed.
    void refresh();

    /// Takes the cross out of reach of the keys while the info panel covers it, or gives it back.
    void setReachable(bool reachable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double scale() const;
    void place();

    QWidget* m_drawingArea;
    const FieldMap& m_fieldMap;
    std::function<TracerSettings()> m_settings;
    QAction* m_action;
    ProbeCross* m_cross;
    QLabel* m_lines;
    bool m_on = false;
    Pixel m_pixel;
};

} // namespace umlenkmagnet
