#pragma once

#include "beam_tracer.h"

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QString>

namespace umlenkmagnet {

// The drawing area as a picture: a refresh restores the background, and the tracks
// are drawn on it with 1-pixel lines that include their end pixel.
class PictureSurface : public DrawingSurface {
public:
    /// A surface over the given background of 720 x 680 pixels.
    explicit PictureSurface(const QImage& background);

    void refresh() override;
    void setPen(int width, ColourValue colour) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;

    /// The background with everything drawn since the last refresh.
    const QImage& image() const { return m_image; }

private:
    QImage m_background;
    QImage m_image;
    QPen m_pen;
    QPoint m_current;
};

/// What a refresh shows beneath the tracks: the field map shown (with or without
/// gradient) and the target.
QImage sceneBackground(bool gradientOn, const TargetRect& target);

/// Draws the dispersion read-out as the window's label shows it: black text in an
/// opaque white box that fits the text. Needs a QGuiApplication for the font.
void drawReadout(QImage& picture, const QString& text);

} // namespace umlenkmagnet
