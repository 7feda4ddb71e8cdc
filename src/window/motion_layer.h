#pragma once

#include "simulation/electron_motion.h"

#include <QWidget>

#include <optional>

namespace umlenkmagnet {

// The electrons' dots over the drawing area, a layer of the window's own: the model's
// picture beneath stays as it is, and so do the pictures saved from it.
class MotionLayer : public QWidget {
    Q_OBJECT

public:
    explicit MotionLayer(QWidget* drawingArea);

    /// The dots' radius in map pixels.
    static constexpr double kDotRadius = 6.0;

    /// Shows the dots, or none.
    void showDots(const std::optional<MotionDots>& dots);

    const std::optional<MotionDots>& dots() const { return m_dots; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<MotionDots> m_dots;
};

} // namespace umlenkmagnet
