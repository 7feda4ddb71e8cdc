#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QPushButton;

namespace umlenkmagnet {

// The motion's small bar over the drawing area's empty lower left corner: "Abspielen",
// "Pause", "Schritt zurück", "Schritt vor", the speed and the time read-out. Its controls
// stand at fixed places of the layout, so that the window's zoom scales them with the rest.
class MotionBar : public QFrame {
    Q_OBJECT

public:
    /// A hidden bar on the form, where the layout at 1:1 places it.
    explicit MotionBar(QWidget* form);

    /// The bar's rectangle on the form at 1:1: over the drawing area, left of the target and
    /// below every track that reaches the target.
    static constexpr QRect kPlace{16, 620, 296, 60};

    QPushButton& play() const { return *m_play; }
    QPushButton& pause() const { return *m_pause; }
    QPushButton& stepBack() const { return *m_stepBack; }
    QPushButton& stepForward() const { return *m_stepForward; }
    QComboBox& speed() const { return *m_speed; }
    QLabel& time() const { return *m_time; }

private:
    QPushButton* m_play;
    QPushButton* m_pause;
    QPushButton* m_stepBack;
    QPushButton* m_stepForward;
    QLabel* m_speedLabel;
    QComboBox* m_speed;
    QLabel* m_timeLabel;
    QLabel* m_time;
};

} // namespace umlenkmagnet
