#include "motion_bar.h"

#include "qt_text.h"
#include "words/interface_texts.h"
#include "words/motion_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace umlenkmagnet {

namespace {

// The controls' places in the bar at 1:1: the buttons in the upper row, the speed and the
// time in the lower.
constexpr QRect kPlayPlace{4, 4, 66, 24};
constexpr QRect kPausePlace{72, 4, 50, 24};
constexpr QRect kStepBackPlace{124, 4, 88, 24};
constexpr QRect kStepForwardPlace{214, 4, 78, 24};
constexpr QRect kSpeedLabelPlace{6, 32, 40, 24};
constexpr QRect kSpeedPlace{48, 32, 64, 24};
constexpr QRect kTimeLabelPlace{120, 32, 40, 24};
constexpr QRect kTimePlace{160, 32, 132, 24};

} // namespace

MotionBar::MotionBar(QWidget* form)
    : QFrame(form)
    , m_play(new QPushButton(qtText(kPlayText.text), this))
    , m_pause(new QPushButton(qtText(kPauseText.text), this))
    , m_stepBack(new QPushButton(qtText(kStepBackText.text), this))
    , m_stepForward(new QPushButton(qtText(kStepForwardText.text), this))
    , m_speedLabel(new QLabel(QLatin1Char('&') + qtText(kMotionSpeedText.text), this))
    , m_speed(new QComboBox(this))
    , m_timeLabel(new QLabel(qtText(kMotionTimeText.text), this))
    , m_time(new QLabel(this))
{
    setObjectName(QStringLiteral("MotionBar"));
    setAccessibleName(qtText(kMotionText.text));
    // A raised panel like the window's own, whose colours the window gives it; its controls
    // take the layout's font, which the window's zoom scales.
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setGeometry(kPlace);
    m_play->setObjectName(QStringLiteral("PlayButton"));
    m_pause->setObjectName(QStringLiteral("PauseButton"));
    m_stepBack->setObjectName(QStringLiteral("StepBackButton"));
    m_stepForward->setObjectName(QStringLiteral("StepForwardButton"));
    m_speed->setObjectName(QStringLiteral("MotionSpeed"));
    m_time->setObjectName(QStringLiteral("MotionTime"));
    m_play->setGeometry(kPlayPlace);
    m_pause->setGeometry(kPausePlace);
    m_stepBack->setGeometry(kStepBackPlace);
    m_stepForward->setGeometry(kStepForwardPlace);
    m_speedLabel->setGeometry(kSpeedLabelPlace);
    m_speed->setGeometry(kSpeedPlace);
    m_timeLabel->setGeometry(kTimeLabelPlace);
    m_time->setGeometry(kTimePlace);
    m_speedLabel->setBuddy(m_speed);
    m_speed->setAccessibleName(qtText(kMotionSpeedText.text));
    m_speed->view()->setAccessibleName(qtText(kMotionSpeedText.text));
    // Screen readers take the speeds' list for showing wherever the list has a size; it
    // takes one when it pops up first.
    m_speed->view()->resize(0, 0);
    m_timeLabel->setBuddy(m_time);
    m_time->setAccessibleName(qtText(kMotionTimeText.text));
    m_time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const MotionSpeed& speed : kMotionSpeeds) {
        m_speed->addItem(qtText(speed.text));
    }
    for (QPushButton* button : {m_play, m_pause, m_stepBack, m_stepForward}) {
        button->setAutoDefault(true);
    }
    hide();
}

} // namespace umlenkmagnet
