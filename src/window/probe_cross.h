#pragma once

#include <QWidget>

namespace umlenkmagnet {

// The field probe's mark: a cross over the pixel it measures, which takes the keyboard's
// focus and moves with the arrow keys, a pixel a press, ten with Shift.
class ProbeCross : public QWidget {
    Q_OBJECT

public:
    explicit ProbeCross(QWidget* parent = nullptr);

    /// The cross's size in screen pixels, its centre over the pixel measured.
    static constexpr int kSize = 15;

signals:
    /// An arrow key asks to move the probe by so many map pixels.
    void moveAsked(int dx, int dy);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace umlenkmagnet
