/*
 * Draws a centimetre bar and a grey gradient labelled with field values side by side, and
 * describes both to screen readers. The two setters store their value and ask for layout and
 * repaint. Size hint and painting both take the bar's length from centimetrePixels(), while
 * painting and the accessible description share fieldLabels(), so what is heard matches what is
 * drawn. Until a colour bar is set, the centimetre stands alone.
 */
#include "electron_scales.h"

#include "qt_text.h"
#include "simulation/physical_reading.h"
#include "words/field_probe_text.h"
#include "words/interface_texts.h"

#include <QPainter>

#include <cmath>

namespace umlenkmagnet {

namespace {

// The grey bar's length and both bars' thickness in screen pixels, and the room between the parts.
constexpr int kGreyBarLength = 240;
constexpr int kBarThickness = 10;
constexpr int kGap = 12;
constexpr double kMillimetresPerCentimetre = 10.0;

} // namespace

ElectronScales::ElectronScales(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ElectronScales"));
}

void ElectronScales::setColourBar(const FieldColourBar& bar)
{
    // Stored first, because fieldLabels() reads it for the description below.
    m_bar = bar;
    // A screen reader hears what the bar shows: the centimetre and the field of each grey.
    setAccessibleName(qtText(kColourBarText.text));
    const QString separator = qtText(kPhraseSeparator);
    setAccessibleDescription(qtText(kScaleBarText.text) + separator + fieldLabels().join(separator));
    updateGeometry();
    update();
}

void ElectronScales::setPixelsPerMapPixel(double pixels)
{
    m_pixelsPerMapPixel = pixels;
    // The centimetre's length enters sizeHint(), so the layout has to ask again.
    updateGeometry();
    update();
}

int ElectronScales::centimetrePixels() const
{
    return static_cast<int>(std::lround(kMillimetresPerCentimetre / kMillimetresPerPixel * m_pixelsPerMapPixel));
}

QStringList ElectronScales::fieldLabels() const
{
    if (!m_bar) {
        return {};
    }
    const std::string separator = decimalSeparatorOf();
    QStringList labels{qtText(teslaText(m_bar->lightestTesla, separator))};
    // A uniform field yields a single label, which paintEvent() centres under the bar.
    if (m_bar->darkestTesla != m_bar->lightestTesla) {
        labels << qtText(teslaText(m_bar->darkestTesla, separator));
    }
    return labels;
}

int ElectronScales::lineHeight() const
{
    return fontMetrics().height();
}

QSize ElectronScales::sizeHint() const
{
    // The centimetre's column is as wide as its bar or its name, whichever is wider; paintEvent()
    // places the greys by the same rule, so change both together.
    const int scaleBar = std::max(centimetrePixels(), fontMetrics().horizontalAdvance(qtText(kScaleBarText.text)));
    const int caption = fontMetrics().horizontalAdvance(qtText(kColourBarText.text));
    return {scaleBar + kGap + caption + kGap + kGreyBarLength + fontMetrics().horizontalAdvance(QStringLiteral("0,00 T")),
            kBarThickness + 2 * lineHeight()};
}

void ElectronScales::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(text);
    const int line = lineHeight();
    // The centimetre: a bar with its name beneath.
    const int centimetre = centimetrePixels();
    painter.fillRect(QRect(0, line / 2, centimetre, kBarThickness), text);
    painter.drawText(QRect(0, line / 2 + kBarThickness, width(), line), Qt::AlignLeft | Qt::AlignTop,
                     qtText(kScaleBarText.text));
    if (!m_bar) {
        return;
    }
    // The greys from the lightest to the darkest, with the field of each end beneath.
    int left = std::max(centimetre, fontMetrics().horizontalAdvance(qtText(kScaleBarText.text))) + kGap;
    const QString caption = qtText(kColourBarText.text);
    // Raised by a quarter line to sit level with the bar: at a line of 16 px the caption spans 4
    // to 20 and the bar 8 to 18.
    painter.drawText(QRect(left, line / 2 - line / 4, width() - left, line), Qt::AlignLeft | Qt::AlignTop, caption);
    left += fontMetrics().horizontalAdvance(caption) + kGap;
    const QRect bar(left, line / 2, kGreyBarLength, kBarThickness);
    QLinearGradient greys(bar.topLeft(), bar.topRight());
    greys.setColorAt(0.0, QColor(m_bar->lightestGrey, m_bar->lightestGrey, m_bar->lightestGrey));
    greys.setColorAt(1.0, QColor(m_bar->darkestGrey, m_bar->darkestGrey, m_bar->darkestGrey));
    painter.fillRect(bar, greys);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the outline
    // is shrunk to stay on the bar.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    const QStringList labels = fieldLabels();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // One label is handled apart, as the division would be by zero. With two, the offsets are
        // 0 and 239, the bar's first and last pixel columns.
        const int x = labels.size() == 1 ? bar.center().x()
                                         : bar.left() + static_cast<int>(i * (bar.width() - 1) / (labels.size() - 1));
        const int labelWidth = fontMetrics().horizontalAdvance(labels[i]);
        // The first label, centred on the bar's left end, would reach into the caption's gap; it
        // is moved to start at the bar instead.
        const int labelLeft = std::clamp(x - labelWidth / 2, bar.left(), width() - labelWidth);
        painter.drawText(QRect(labelLeft, bar.bottom() + 1, labelWidth, line), Qt::AlignLeft | Qt::AlignTop, labels[i]);
    }
}

} // namespace umlenkmagnet
