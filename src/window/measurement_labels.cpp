#include "measurement_labels.h"

#include "colour_image.h"
#include "layout_font.h"
#include "legend_label.h"
#include "picture/colour.h"
#include "qt_text.h"
#include "reading_announcer.h"
#include "simulation/simulation_model.h"
#include "words/track_sentence.h"

#include <QColor>
#include <QLabel>
#include <QTextDocument>

namespace umlenkmagnet {

namespace {

// Puts a label over the drawing area where the model places its box, in the size it gives it.
void placeOverDrawingArea(QLabel& label, const TextBox& box)
{
    label.move(kDrawingAreaOffset + box.anchor.x, kDrawingAreaOffset + box.anchor.y);
    label.setFont(layoutFont(box.fontPixels, QFont::Normal));
}

// Where the legend can lie in the drawing area, whatever the width of its text: its
// lines, as far as the area reaches to the right.
ChangedRect legendReach(const TextBox& legend)
{
    return {legend.anchor.x, legend.anchor.y, kMapWidth,
            legend.anchor.y + static_cast<int>(legend.lines.size()) * legend.lineHeight};
}

// The read-out "Am Target" as the label shows it: each part under its heading, the
// comparison's in its orange.
QString atTargetHtml(const SpotReadout& spot)
{
    const auto lines = [](const std::vector<std::string>& spotLines) {
        QStringList text;
        for (const std::string& line : spotLines) {
            text << QString::fromStdString(line).toHtmlEscaped();
        }
        return text.join(QStringLiteral("<br>"));
    };
    QString readout = QStringLiteral("%1<br>%2").arg(QString::fromStdString(spot.heading), lines(spot.lines));
    if (!spot.comparisonHeading.empty()) {
        const QString orange = QColor(toQRgb(kComparisonOrange)).name();
        readout += QStringLiteral("<br><br><span style=\"color:%1\">%2<br>%3</span>")
                       .arg(orange, QString::fromStdString(spot.comparisonHeading), lines(spot.comparisonLines));
    }
    return readout;
}

} // namespace

MeasurementLabels::MeasurementLabels(const SimulationModel& model, QLabel& readout, LegendLabel& legend,
                                     QLabel& atTarget)
    : m_model(model)
    , m_readout(readout)
    , m_legend(legend)
    , m_atTarget(atTarget)
    , m_atTargetReading(new ReadingAnnouncer(atTarget, QString::fromStdString(spokenReadout(model.spotReadout()))))
{
    placeOverDrawingArea(m_legend, m_model.legendBox(decimalSeparatorOf()));
    placeOverDrawingArea(m_readout, m_model.readoutBox(decimalSeparatorOf()));
}

void MeasurementLabels::showReadout() const
{
    m_readout.setText(QString::fromStdString(m_model.readout(decimalSeparatorOf())));
    m_readout.adjustSize();
}

void MeasurementLabels::showMeasurements() const
{
    const SpotReadout spot = m_model.spotReadout();
    m_atTarget.setText(atTargetHtml(spot));
    m_atTargetReading->show(QString::fromStdString(spokenReadout(spot)));
    const TextBox legend = m_model.legendBox(decimalSeparatorOf());
    m_legend.setVisible(!legend.lines.empty());
    m_legend.setBox(legend);
    if (!legend.lines.empty()) {
        // The live tracks lie over the legend; it puts back those that cross it.
        m_legend.setTrackPixels(m_model.trackPixelsIn(legendReach(legend)));
    }
}

QString MeasurementLabels::atTargetText() const
{
    QTextDocument document;
    document.setHtml(m_atTarget.text());
    return document.toPlainText();
}

} // namespace umlenkmagnet
