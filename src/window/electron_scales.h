#pragma once

#include "simulation/field_scale.h"

#include <QWidget>

#include <vector>

namespace umlenkmagnet {

// The scales under the electrons' table: a bar one centimetre long in the scale of the
// drawing area as it is shown, and a bar of the map's greys with the field each stands for.
class ElectronScales : public QWidget {
    Q_OBJECT

public:
    explicit ElectronScales(QWidget* parent = nullptr);

    /// Shows the map's greys with their fields, lightest first.
    void setFieldScale(const std::vector<FieldScaleStop>& stops);

    /// The drawing area's screen pixels per map pixel, which the centimetre's bar follows.
    void setPixelsPerMapPixel(double pixels);

    /// How long the centimetre's bar is drawn, in screen pixels.
    int centimetrePixels() const;

    /// The field's labels under the grey bar, lightest first, as they are drawn.
    QStringList fieldLabels() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineHeight() const;

    std::vector<FieldScaleStop> m_stops;
    double m_pixelsPerMapPixel = 1.0;
};

} // namespace umlenkmagnet
