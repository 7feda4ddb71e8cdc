/*
 * Turns computed curves into a list of lines, marks and texts in fixed diagram pixels, plus a
 * sentence that says the same in words. drawDiagram settles first whether the comparison shows and
 * how far the width axis reaches; the helpers then append to one drawing, all placing their points
 * through xOf and yOf with that same scale, so ticks, curves and rings line up. The order of the
 * calls matters, since later lines and marks cover earlier ones. Curves that are still growing can
 * be drawn, while the sentence waits until they are complete.
 */
#include "diagram/diagram_drawing.h"

#include "picture/colour.h"
#include "words/interface_texts.h"
#include "words/legend.h"
#include "words/readout.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace umlenkmagnet {

namespace {

// The plot's frame in diagram pixels; below and left of it the ticks' labels and the axes'
// titles, above it the caption and beneath that the legend.
constexpr int kPlotLeft = 64;
constexpr int kPlotRight = 616;
constexpr int kPlotTop = 50;
constexpr int kPlotBottom = 336;
constexpr int kTickLength = 5;
constexpr int kTickLabelGap = 8;
constexpr int kTickLabelPixels = 12;
constexpr int kTitlePixels = 13;
constexpr int kXTitleTop = kPlotBottom + 44;
constexpr int kYTitleLeft = 18;
constexpr int kCaptionTop = 12;
constexpr int kCaptionPixels = 12;
constexpr int kLegendTop = 32;
constexpr int kLegendSample = 24;
constexpr int kLegendTextGap = 6;
constexpr int kLegendEntryWidth = 130;
constexpr int kLegendMarkerEntryWidth = 100;
constexpr int kMaximumYTicks = 5;
constexpr std::array<int, 9> kWidthSteps{1, 2, 5, 10, 20, 25, 50, 100, 200};
// Neighbouring hollow marks closer than this stand for one another.
constexpr int kMarkSpacing = 4;
constexpr int kHollowRadius = 3;
constexpr int kLoneRadius = 2;
constexpr int kCurveWidth = 2;

struct YScale {
    int top;
    int step;
};

// The spot width the axis reaches to and its ticks' step: at most five steps above zero.
YScale widthScale(const DiagramCurves& curves)
{
    // Both gradient states share one scale, so that their curves can be compared by eye.
    int widest = 0;
    for (const DiagramPoint& point : curves.points) {
        widest = std::max({widest, point.gradientOn.width(), point.gradientOff.width()});
    }
    for (const int step : kWidthSteps) {
        // Steps needed to reach the widest spot, rounded up. For 33 pixels, the steps 1, 2 and 5
        // would need 33, 17 and 7 ticks, but 10 needs only 4, so the axis ends at 40. At least one
        // step is kept even when no width is above zero, because yOf divides by the top.
        const int steps = std::max(1, (widest + step - 1) / step);
        if (steps <= kMaximumYTicks) {
            return {steps * step, step};
        }
    }
    // Reached when even the coarsest step needs more than five ticks: the axis then ends at 5 *
    // 200 = 1000.
    return {kWidthSteps.back() * kMaximumYTicks, kWidthSteps.back()};
}

int xOf(Setting axis, int position)
{
    const SettingRange& range = settingRange(axis);
    const int span = range.max - range.min;
    const int width = kPlotRight - kPlotLeft;
    // Doubling both sides and adding the span rounds to the nearest pixel instead of down. The
    // range's minimum lands exactly on kPlotLeft and its maximum on kPlotRight.
    return kPlotLeft + ((position - range.min) * width * 2 + span) / (2 * span);
}

int yOf(const YScale& scale, int width)
{
    const int height = kPlotBottom - kPlotTop;
    // Subtracted from the bottom because y grows downwards. With a top of 40, a width of 6 gives
    // (6 * 286 * 2 + 40) / 80 = 43 pixels of height, so y is 336 - 43 = 293.
    return kPlotBottom - (width * height * 2 + scale.top) / (2 * scale.top);
}

// The positions that get a tick and a label: the field scale in halves, the dispersion in
// steps of two percent.
std::vector<int> tickPositions(Setting axis)
{
    const SettingRange& range = settingRange(axis);
    const int step = axis == Setting::FieldScale ? 500 : 60;
    std::vector<int> positions;
    // Counts from the minimum, so the maximum gets a tick only if the range is a whole number of
    // steps long.
    for (int position = range.min; position <= range.max; position += step) {
        positions.push_back(position);
    }
    return positions;
}

void drawAxes(DiagramDrawing& drawing, const DiagramCurves& curves, const YScale& scale,
              std::string_view decimalSeparator)
{
    // A single line runs down the left edge and on along the bottom, leaving the plot open at the
    // top and right.
    drawing.lines.push_back({{{kPlotLeft, kPlotTop}, {kPlotLeft, kPlotBottom}, {kPlotRight, kPlotBottom}}});
    for (const int position : tickPositions(curves.axis)) {
        const int x = xOf(curves.axis, position);
        drawing.lines.push_back({{{x, kPlotBottom}, {x, kPlotBottom + kTickLength}}});
        drawing.texts.push_back({{x, kPlotBottom + kTickLength + kTickLabelGap},
                                 diagramAxisValue(curves.axis, position, decimalSeparator), TextAlign::Centre,
                                 kTickLabelPixels});
    }
    // The top is a whole multiple of the step, so the last tick sits exactly at kPlotTop.
    for (int width = 0; width <= scale.top; width += scale.step) {
        const int y = yOf(scale, width);
        drawing.lines.push_back({{{kPlotLeft - kTickLength, y}, {kPlotLeft, y}}});
        drawing.texts.push_back({{kPlotLeft - kTickLength - kTickLabelGap / 2, y}, std::to_string(width),
                                 TextAlign::Right, kTickLabelPixels});
    }
    drawing.texts.push_back({{(kPlotLeft + kPlotRight) / 2, kXTitleTop}, std::string(diagramAxisTitle(curves.axis)),
                             TextAlign::Centre, kTitlePixels});
    drawing.texts.push_back({{kYTitleLeft, (kPlotTop + kPlotBottom) / 2}, "Fleckbreite in px", TextAlign::Centre,
                             kTitlePixels, kDiagramInk, true});
}

// Blue for the tracks' gradient state, orange for the comparison's where the diagram shows
// it and it is the other state, grey otherwise.
ColourValue curveColour(bool gradient, const TracerSettings& current, const TracerSettings* held)
{
    // Tested before the comparison, so when both have the same gradient state their shared curve
    // stays blue and the other one turns grey.
    if (gradient == current.gradientOn) {
        return kTrackBlue;
    }
    return held != nullptr && gradient == held->gradientOn ? kComparisonOrange : kOtherCurveGrey;
}

// One gradient state's curve: lines through the positions where a track hits, broken
// where none does, and hollow marks where not all do.
void drawCurve(DiagramDrawing& drawing, const DiagramCurves& curves, const YScale& scale, bool gradient,
               ColourValue colour)
{
    const int first = settingRange(curves.axis).min;
    DiagramLine line{{}, colour, kCurveWidth};
    const auto endLine = [&] {
        // A line of one point would have no length to show, so it becomes a small filled mark.
        // This happens to a lone hit between gaps, and also to neighbouring hits that all fall on
        // one pixel.
        if (line.points.size() == 1) {
            drawing.marks.push_back({line.points.front(), kLoneRadius, colour});
        } else if (line.points.size() > 1) {
            drawing.lines.push_back(line);
        }
        // Only the points are emptied: colour and width stay for the next stretch, and the drawing
        // already holds its own copy of this one.
        line.points.clear();
    };
    // Starts far enough outside the plot that the first hollow mark is never held back.
    Pixel lastHollow{-kMarkSpacing, -kMarkSpacing};
    for (std::size_t i = 0; i < curves.points.size(); ++i) {
        const SpotMeasurement& spot = curves.points[i].spot(gradient);
        // Without a hit there is no width to plot; ending the line here keeps it from bridging the
        // gap.
        if (spot.hits == 0) {
            endLine();
            continue;
        }
        const Pixel p{xOf(curves.axis, first + static_cast<int>(i)), yOf(scale, spot.width())};
        // Several positions can fall on the same pixel, so repeated points are left out.
        if (line.points.empty() || !(line.points.back() == p)) {
            line.points.push_back(p);
        }
        // The distance is taken from the last mark drawn, not from the last position. On a level
        // curve with partial hits at x = 100, 102 and 104, the mark at 102 is dropped and the one
        // at 104 is drawn, being 4 away from 100. A jump of 4 pixels in height is enough as well.
        if (spot.hits < kParticleCount
            && (std::abs(p.x - lastHollow.x) >= kMarkSpacing || std::abs(p.y - lastHollow.y) >= kMarkSpacing)) {
            drawing.marks.push_back({p, kHollowRadius, colour, true});
            lastHollow = p;
        }
    }
    endLine();
}

// A ring on the settings' own gradient state's curve at their position of the axis, where
// a track hits there.
void drawMarker(DiagramDrawing& drawing, const DiagramCurves& curves, const YScale& scale,
                const TracerSettings& settings, int radius, ColourValue colour)
{
    const int position = settingValue(settings, curves.axis);
    const std::size_t index = static_cast<std::size_t>(position - settingRange(curves.axis).min);
    // Curves still being computed may not reach this position yet, and a position below the
    // minimum becomes a huge index; in both cases the ring is left out.
    if (index < curves.points.size() && curves.points[index].spot(settings.gradientOn).hits > 0) {
        const Pixel centre{xOf(curves.axis, position), yOf(scale, curves.points[index].spot(settings.gradientOn).width())};
        drawing.marks.push_back({centre, radius, colour, true, kMarkerWidth});
    }
}

// Each curve's sample line in its colour and, where the comparison shows, the two rings,
// named as the drawing area's legend names the two layers; the words in the legend's dark text.
void drawLegend(DiagramDrawing& drawing, const TracerSettings& current, const TracerSettings* held)
{
    struct Entry {
        std::string_view text;
        ColourValue colour;
        int ringRadius;  // none for a curve's sample line
        int width;
    };
    const std::array<Entry, 4> entries{{
        {"Gradient ein", curveColour(true, current, held), 0, kLegendEntryWidth},
        {"Gradient aus", curveColour(false, current, held), 0, kLegendEntryWidth},
        {kLiveTracksText.text, kTrackBlue, kMarkerRadius, kLegendMarkerEntryWidth},
        {kComparisonText.text, kComparisonOrange, kHeldMarkerRadius, kLegendMarkerEntryWidth},
    }};
    int left = kPlotLeft;
    // The ring entries stand last, so without a comparison the loop stops after the two curves.
    for (std::size_t i = 0; i < (held != nullptr ? entries.size() : 2); ++i) {
        const Entry& entry = entries[i];
        // A ring takes its diameter, 12 pixels for a radius of 6, so that its text keeps the same
        // gap as after a sample line.
        const int sample = entry.ringRadius > 0 ? 2 * entry.ringRadius : kLegendSample;
        if (entry.ringRadius > 0) {
            drawing.marks.push_back({{left + entry.ringRadius, kLegendTop}, entry.ringRadius, entry.colour, true,
                                     kMarkerWidth});
        } else {
            drawing.lines.push_back({{{left, kLegendTop}, {left + sample, kLegendTop}}, entry.colour, kCurveWidth});
        }
        drawing.texts.push_back({{left + sample + kLegendTextGap, kLegendTop}, std::string(entry.text),
                                 TextAlign::Left, kTitlePixels, kLegendTextColour});
        // Moves on by a fixed width, not by the text's measured one, since no font is known here;
        // a longer text needs a larger entry width.
        left += entry.width;
    }
}

constexpr std::string_view kWidthAt = "Fleckbreite bei ";

constexpr std::string_view gradientWords(bool gradient)
{
    return gradient ? "mit Gradient " : "ohne Gradient ";
}

std::string widthWords(const SpotMeasurement& spot)
{
    // Tells a miss in words, so that it cannot be mistaken for a spot of some width.
    return spot.hits == 0 ? "kein Treffer" : std::to_string(spot.width()) + " Pixel";
}

// "Geschwindigkeitsdispersion 8,0 %" or "Feldskala 0,630".
std::string settingWords(Setting axis, int position, std::string_view decimalSeparator)
{
    const std::string value = diagramAxisValue(axis, position, decimalSeparator);
    return axis == Setting::FieldScale ? "Feldskala " + value : "Geschwindigkeitsdispersion " + value + " %";
}

std::string widestWords(const DiagramCurves& curves, bool gradient, std::string_view decimalSeparator)
{
    // Of several equally wide spots max_element returns the first, so the lowest position is the
    // one named.
    const auto widest = std::max_element(curves.points.begin(), curves.points.end(),
                                         [gradient](const DiagramPoint& a, const DiagramPoint& b) {
                                             return a.spot(gradient).width() < b.spot(gradient).width();
                                         });
    // The test for the end comes first because empty curves have no element to look at.
    if (widest == curves.points.end() || widest->spot(gradient).hits == 0) {
        return "kein Treffer";
    }
    const int position = settingRange(curves.axis).min + static_cast<int>(widest - curves.points.begin());
    return widthWords(widest->spot(gradient)) + " bei " + settingWords(curves.axis, position, decimalSeparator);
}

// "Vergleich: Fleckbreite bei Geschwindigkeitsdispersion 8,0 % mit Gradient 6 Pixel."
std::string comparisonWords(const DiagramCurves& curves, const TracerSettings& held,
                            std::string_view decimalSeparator)
{
    // The curves must reach this position, as at() throws otherwise; diagramSentence calls this
    // only once they are complete.
    const int position = settingValue(held, curves.axis);
    return concatenated({kComparisonText.text, ": ", kWidthAt, settingWords(curves.axis, position, decimalSeparator),
                         " ", gradientWords(held.gradientOn), widthWords(curves.at(position).spot(held.gradientOn)),
                         "."});
}

} // namespace

bool diagramShowsComparison(Setting axis, const TracerSettings& current,
                            const std::optional<TracerSettings>& comparison)
{
    // Without a comparison the test stops at the empty optional, so it is not dereferenced.
    return comparison && sameCurves(axis, current, *comparison);
}

std::string diagramCaption(Setting axis, const TracerSettings& settings, std::string_view decimalSeparator)
{
    std::string caption;
    for (const Setting setting : kAllSettings) {
        // The axis's own setting varies along the curve and both gradient states are drawn, so
        // neither is fixed and both are left out.
        if (setting != axis && setting != Setting::Gradient) {
            caption += (caption.empty() ? "" : std::string(kPhraseSeparator))
                + settingPhrase(settings, setting, decimalSeparator);
        }
    }
    return caption;
}

DiagramDrawing drawDiagram(const DiagramCurves& curves, const TracerSettings& current,
                           const std::optional<TracerSettings>& comparison, std::string_view decimalSeparator)
{
    DiagramDrawing drawing;
    // Points into the caller's optional and is used only during this call; null means that no
    // comparison shows, which the helpers test for.
    const TracerSettings* held = diagramShowsComparison(curves.axis, current, comparison) ? &*comparison : nullptr;
    const YScale scale = widthScale(curves);
    const int markerX = xOf(curves.axis, settingValue(current, curves.axis));
    // Goes in before everything else, so that the axes and curves lie over it. It needs only the
    // current settings and so shows even before the first point is computed.
    drawing.lines.push_back({{{markerX, kPlotTop}, {markerX, kPlotBottom}}, kMarkerLineGrey});
    // Until the first curves come, the caption names the settings they are computed for.
    drawing.texts.push_back({{kPlotLeft, kCaptionTop},
                             diagramCaption(curves.axis, curves.complete() ? curves.settings : current, decimalSeparator),
                             TextAlign::Left, kCaptionPixels});
    drawAxes(drawing, curves, scale, decimalSeparator);
    // The current state's curve last, so that it lies on top where both coincide.
    for (const bool gradient : {!current.gradientOn, current.gradientOn}) {
        drawCurve(drawing, curves, scale, gradient, curveColour(gradient, current, held));
    }
    // The comparison's ring first, so that the tracks' lies inside it where both meet.
    if (held != nullptr) {
        drawMarker(drawing, curves, scale, *held, kHeldMarkerRadius, kComparisonOrange);
    }
    // Last of the marks within the plot, so the blue ring also lies over the curves' hollow and
    // lone marks.
    drawMarker(drawing, curves, scale, current, kMarkerRadius, kTrackBlue);
    drawLegend(drawing, current, held);
    drawing.sentence = diagramSentence(curves, current, comparison, decimalSeparator);
    return drawing;
}

std::string diagramSentence(const DiagramCurves& curves, const TracerSettings& current,
                            const std::optional<TracerSettings>& comparison, std::string_view decimalSeparator)
{
    // The largest width is known only once every position is computed, and at() below would throw
    // for a missing one.
    if (!curves.complete()) {
        return "Das Diagramm wird berechnet.";
    }
    const int position = settingValue(current, curves.axis);
    const DiagramPoint& point = curves.at(position);
    std::string sentence = concatenated(
        {kWidthAt, settingWords(curves.axis, position, decimalSeparator), ": ", gradientWords(true),
         widthWords(point.gradientOn), ", ", gradientWords(false), widthWords(point.gradientOff),
         ". Größte Fleckbreite entlang der Achse: ", gradientWords(true), widestWords(curves, true, decimalSeparator),
         ", ", gradientWords(false), widestWords(curves, false, decimalSeparator), "."});
    // Applies the same test as drawDiagram, so the sentence mentions a comparison exactly when the
    // drawing treats it as shown.
    if (diagramShowsComparison(curves.axis, current, comparison)) {
        sentence += ' ';
        sentence += comparisonWords(curves, *comparison, decimalSeparator);
    }
    return sentence;
}

} // namespace umlenkmagnet
