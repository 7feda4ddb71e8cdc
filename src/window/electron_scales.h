#pragma once

#include "simulation/field_colour_bar.h"

#include <QWidget>

#include <optional>

namespace umlenkmagnet {

// The scales under the electrons' table: a bar one centimetre long in the scale of the
// drawing area as it is shown, and a bar of the map's greys with the field each stands for.
class ElectronScales : public QWidget {
    Q_OBJECT

public:
    explicit ElectronScales(QWidget* parent = nullptr);

    /// Shows the map's greys with their fields, lightest first.
    void setColourBar(const FieldColourBar& bar);

    /// The drawing area's screen pixels per map pixel, which the centimetre's bar follows.
    void setPixelsPerMapPixel(double pixels);

    /// How long the centimetre's bar is drawn, in screen pixels.
    int centimetrePixels() const;

    /// The field's labels under the grey bar, lightest first, as they are drawn: one where
    /// every grey has the same field.
    QStringList fieldLabels() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineHeight() const;

    std::optional<FieldColourBar> m_bar;
    double m_pixelsPerMapPixel = 1.0;
};

} // namespace umlenkmagnet
