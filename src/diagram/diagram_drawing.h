#pragma once

#include "diagram/diagram_curves.h"
#include "picture/colour.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace umlenkmagnet {

// The diagram is laid out once, at this size in pixels; a front end scales it as a whole.
inline constexpr int kDiagramWidth = 640;
inline constexpr int kDiagramHeight = 400;

// The curve of the gradient state that neither the tracks nor the comparison show: a dark
// grey, apart from the tracks' blue and from the comparison's orange.
inline constexpr ColourValue kOtherCurveGrey = greyValue(0x55);
inline constexpr ColourValue kDiagramInk = 0x000000;
inline constexpr ColourValue kMarkerLineGrey = greyValue(0xBB);
// The rings that mark the settings on their curves: the tracks' in blue, and the held
// comparison's in orange, larger, so that both show where they coincide.
inline constexpr int kMarkerRadius = 6;
inline constexpr int kHeldMarkerRadius = 9;
inline constexpr int kMarkerWidth = 2;

// A line through points in diagram pixels, with its colour and pen width.
struct DiagramLine {
    std::vector<Pixel> points;
    ColourValue colour = kDiagramInk;
    int width = 1;
};

// A round mark: hollow where fewer than all particles hit the target, filled otherwise.
struct DiagramMark {
    Pixel centre;
    int radius = 3;
    ColourValue colour = kDiagramInk;
    bool hollow = false;
    int width = 1;  // of the ring, when hollow
};

enum class TextAlign { Left, Centre, Right };

// A piece of text, vertically centred on its anchor; upright text reads from bottom to top.
struct DiagramText {
    Pixel anchor;
    std::string text;
    TextAlign align = TextAlign::Left;
    int pixelSize = 12;
    ColourValue colour = kDiagramInk;
    bool upright = false;
};

// All a front end draws: the lines first, then the marks, then the texts, each in order.
struct DiagramDrawing {
    int width = kDiagramWidth;
    int height = kDiagramHeight;
    std::vector<DiagramLine> lines;
    std::vector<DiagramMark> marks;
    std::vector<DiagramText> texts;
    std::string sentence;  // the text alternative for screen readers
};

/// The diagram of the curves with a marker at the current settings: a caption with the
/// settings the curves hold fixed, axes with ticks and labels, the curve of the current
/// gradient state and its marker in the tracks' blue, gaps where no track hits, hollow marks
/// where fewer than all do, and the legend. A comparison held with the same fixed settings
/// (sameCurves) gets an orange marker on its gradient state's curve, which is orange too
/// unless it is the blue one; otherwise the other curve is grey. With incomplete curves,
/// only the axes and what is computed show.
DiagramDrawing drawDiagram(const DiagramCurves& curves, const TracerSettings& current,
                           const std::optional<TracerSettings>& comparison, std::string_view decimalSeparator);

/// Whether the diagram along the axis shows the comparison: whether it differs from the
/// current settings in nothing but the gradient and the axis's own setting.
bool diagramShowsComparison(Setting axis, const TracerSettings& current,
                            const std::optional<TracerSettings>& comparison);

/// The caption: the settings that curves along the axis hold fixed, as "Feld 0,630 ·
/// Target 650" along the dispersion.
std::string diagramCaption(Setting axis, const TracerSettings& settings, std::string_view decimalSeparator);

/// The text alternative: both widths at the current setting and the largest along the axis,
/// as "Fleckbreite bei Geschwindigkeitsdispersion 8,0 %: mit Gradient 6 px, ohne Gradient
/// 31 px. Größte Fleckbreite entlang der Achse: mit Gradient 6 px, ohne Gradient 33 px.",
/// and then, where the diagram shows a comparison, its setting and width, as "Vergleich:
/// Fleckbreite bei Geschwindigkeitsdispersion 8,0 % mit Gradient 6 Pixel."
std::string diagramSentence(const DiagramCurves& curves, const TracerSettings& current,
                            const std::optional<TracerSettings>& comparison, std::string_view decimalSeparator);

} // namespace umlenkmagnet
