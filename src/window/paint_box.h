#pragma once

#include "picture/changed_area.h"

#include <QImage>
#include <QWidget>

#include <vector>

namespace umlenkmagnet {

class DrawingAreaPicture;

// The drawing area over the field map and the target. It shows the model's comparison
// layer and tracks, transparent elsewhere, as they are in the model's memory, and repaints
// only the areas that the model says a change touched. Where a map pixel is one device
// pixel it can show the model's whole picture instead, opaque, so that the widgets beneath
// need no painting.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    /// An empty drawing area; it paints nothing until it shows a picture's layers.
    explicit PaintBox(QWidget* parent = nullptr);

    /// Shows the layers of this picture, which must outlive the box; paints nothing new
    /// until the next repaint.
    void showLayersOf(const DrawingAreaPicture& picture);

    /// Shows the layers of this picture as showLayersOf does; where a map pixel is one device
    /// pixel, shows the whole picture, map and target included, over the widgets beneath,
    /// which must show the same map and target.
    void showPictureOf(const DrawingAreaPicture& picture);

    /// Repaints at once, and only, the areas of the picture that changed.
    void repaintChanges(const std::vector<ChangedRect>& changes);

    /// Shows the drawing area, layoutSize pixels of the field map, at factor window pixels
    /// per map pixel. The lines stay in map pixels: where a map pixel covers a whole number
    /// of device pixels they are enlarged pixel for pixel, and every line stays unbroken.
    void setScale(QSize layoutSize, double factor);

    /// The layers shown, in map pixels, transparent but for the held and the live tracks.
    const QImage& layers() const { return m_canvas; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Device pixels per map pixel.
    double deviceScale() const;
    /// Whether the box paints the whole picture now, opaque.
    bool showsWholePicture() const;
    /// Marks the box opaque while it shows the whole picture, so that Qt paints nothing beneath it.
    void updateOpacity();
    /// The layers made smaller for a screen with fewer device pixels than map pixels: each
    /// pixel of a line moves to the device pixel that holds its centre, so lines stay unbroken.
    void shrinkLines();
    /// Window pixels that show the map pixels of the rectangle.
    QRect toWindow(const QRect& mapPixels) const;

    const DrawingAreaPicture* m_picture = nullptr;
    QImage m_canvas;  // shares the picture's layer pixels
    QImage m_whole;   // shares the picture's pixels; null unless the whole picture may show
    QSize m_layoutSize;
    double m_factor = 1.0;
    double m_ratio = 1.0;  // device pixels per window pixel when the scale was last set
    QImage m_shrunk;
    bool m_shrunkStale = true;
};

} // namespace umlenkmagnet
