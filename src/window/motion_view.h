#pragma once

#include "simulation/electron_motion.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>

class QAction;
class QWidget;

namespace umlenkmagnet {

class MotionBar;
class MotionLayer;

// "Bewegung" in the window: the bar that plays, pauses and steps the five electrons along
// the tracks shown, as numbered dots on a layer over the drawing area. It opens paused at
// the start and plays only when asked; every run stops it and sets it back to the start of
// the new tracks.
class MotionView : public QObject {
    Q_OBJECT

public:
    /// The bar stands on the form where its layout places it; the dots lie over the drawing area.
    MotionView(QWidget* form, QWidget* drawingArea);

    /// The entry that shows and hides the bar ("Bewegung"); its tick says which.
    QAction* action() const { return m_action; }

    MotionBar& bar() const { return *m_bar; }
    const MotionLayer& layer() const { return *m_layer; }

    bool shown() const;
    bool playing() const { return m_timer.isActive(); }

    /// The time shown, in nanoseconds from the start.
    double time() const { return m_time; }

    /// The speed chosen, as a factor of "1×".
    double speedFactor() const;

    /// The motion along the tracks shown, none before the first run.
    const std::optional<ElectronMotion>& motion() const { return m_motion; }

public slots:
    /// Shows the bar with the dots at the time shown, or hides both and stops.
    void setShown(bool shown);
    void toggle();

    void play();
    void pause();

    /// One kMotionStepNanoseconds on or back, paused.
    void stepForward();
    void stepBack();

    /// Chooses the speed kMotionSpeeds[index].
    void setSpeed(int index);

    /// Follows a run: stops, and sets the motion to the start of these tracks.
    void follow(const Tracks& tracks, const TracerSettings& settings);

private:
    void showTime(double nanoseconds);
    void advance();

    QWidget* m_form;
    MotionBar* m_bar;
    MotionLayer* m_layer;
    QAction* m_action;
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_playedFrom = 0.0;  // the time at which the clock was started
    double m_time = 0.0;
    std::optional<ElectronMotion> m_motion;
};

} // namespace umlenkmagnet
