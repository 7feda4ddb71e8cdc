/*
 * Turns elapsed clock time into a place along the electrons' tracks. While the timer runs,
 * advance() works out the time from m_playedFrom, the clock and the speed. Every change of m_time
 * goes through showTime(), which passes it on to the bar's read-out and the layer's dots. Steps,
 * hiding and new tracks stop the timer first, so that no later tick overwrites the time they set.
 */
#include "motion_view.h"

#include "motion_bar.h"
#include "motion_layer.h"
#include "qt_text.h"
#include "words/interface_texts.h"
#include "words/motion_text.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace umlenkmagnet {

namespace {

// A frame of the screen: the dots move at most this often.
constexpr int kFrameMilliseconds = 16;
constexpr double kMillisecondsPerSecond = 1000.0;

} // namespace

MotionView::MotionView(QWidget* form, QWidget* drawingArea)
    : QObject(form)
    , m_form(form)
    , m_bar(new MotionBar(form))
    , m_layer(new MotionLayer(drawingArea))
    , m_action(new QAction(qtText(kMotionText.text), form))
{
    m_action->setCheckable(true);
    // setChecked() does not emit triggered, so setShown() can set the tick without being called
    // again.
    connect(m_action, &QAction::triggered, this, &MotionView::setShown);
    m_timer.setInterval(kFrameMilliseconds);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MotionView::advance);
    connect(&m_bar->play(), &QPushButton::clicked, this, &MotionView::play);
    connect(&m_bar->pause(), &QPushButton::clicked, this, &MotionView::pause);
    connect(&m_bar->stepBack(), &QPushButton::clicked, this, &MotionView::stepBack);
    connect(&m_bar->stepForward(), &QPushButton::clicked, this, &MotionView::stepForward);
    connect(&m_bar->speed(), &QComboBox::currentIndexChanged, this, &MotionView::setSpeed);
    // The speed "1×" at first, at which the example's longest track takes about 4 s.
    m_bar->speed().setCurrentIndex(static_cast<int>(std::size(kMotionSpeeds)) - 1);
    showTime(0.0);
}

bool MotionView::shown() const
{
    // Holds even while the form itself is hidden.
    return m_bar->isVisibleTo(m_form);
}

double MotionView::speedFactor() const
{
    // The index is -1 where no speed is chosen, which counts as the first.
    const int index = std::clamp(m_bar->speed().currentIndex(), 0, static_cast<int>(std::size(kMotionSpeeds)) - 1);
    return kMotionSpeeds[index].factor;
}

void MotionView::setShown(bool shown)
{
    pause();
    m_bar->setVisible(shown);
    m_action->setChecked(shown);
    // Must follow setVisible(), since showTime() asks shown() whether the layer gets dots.
    showTime(m_time);
}

void MotionView::toggle()
{
    setShown(!shown());
}

void MotionView::play()
{
    if (!m_motion || !shown()) {
        return;
    }
    // Played to the end, it starts again from the start.
    if (m_time >= m_motion->duration()) {
        showTime(0.0);
    }
    m_playedFrom = m_time;
    m_clock.start();
    m_timer.start();
}

void MotionView::pause()
{
    m_timer.stop();
}

void MotionView::stepForward()
{
    pause();
    if (m_motion) {
        showTime(std::min(m_time + kMotionStepNanoseconds, m_motion->duration()));
    }
}

void MotionView::stepBack()
{
    pause();
    showTime(std::max(m_time - kMotionStepNanoseconds, 0.0));
}

void MotionView::setSpeed(int index)
{
    // A call from code only moves the box, whose signal comes back here with the indices equal.
    if (m_bar->speed().currentIndex() != index) {
        m_bar->speed().setCurrentIndex(index);
        return;
    }
    // A change of speed while playing goes on from the time shown.
    if (playing()) {
        // advance() applies the present factor to all the time on the clock. Without a new start,
        // halving the factor 2 s after playing from 0 would throw the dots back to where they
        // stood after 1 s.
        m_playedFrom = m_time;
        m_clock.restart();
    }
}

void MotionView::follow(const Tracks& tracks, const TracerSettings& settings)
{
    pause();
    m_motion.emplace(tracks, settings);
    showTime(0.0);
}

void MotionView::advance()
{
    const double seconds = static_cast<double>(m_clock.elapsed()) / kMillisecondsPerSecond;
    const double now = m_playedFrom + seconds * kNanosecondsPerSecondAtNormalSpeed * speedFactor();
    // The last tick seldom meets the end exactly, so the time is cut to the duration, from which
    // play() starts over.
    if (!m_motion || now >= m_motion->duration()) {
        pause();
    }
    showTime(m_motion ? std::min(now, m_motion->duration()) : 0.0);
}

void MotionView::showTime(double nanoseconds)
{
    m_time = nanoseconds;
    m_bar->time().setText(qtText(motionTimeText(nanoseconds, decimalSeparatorOf())));
    m_layer->showDots(m_motion && shown() ? std::optional(m_motion->dotsAt(nanoseconds)) : std::nullopt);
}

} // namespace umlenkmagnet
