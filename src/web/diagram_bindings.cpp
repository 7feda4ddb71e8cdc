// What the web page sees of its diagram, bound with embind: WebDiagram as a class over the
// page's edition, its drawing as a plain JavaScript object, the points that the page and its
// worker hand each other as typed arrays. Each function here only converts; the work is done
// by WebDiagram and the core's diagram.

#include "binding_conversions.h"
#include "files/diagram_csv.h"
#include "web_diagram.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace umlenkmagnet;
using namespace umlenkmagnet::binding;
using emscripten::val;

namespace {

// The curves' points are handed between the page and its worker as their numbers: hits,
// leftmost and rightmost column with the gradient, then the same without.
constexpr std::size_t kNumbersPerPoint = 6;

// The diagram computes with a tracer of its own over the edition's field map and shows the
// edition's comparison; the edition must outlive it.
WebDiagram* diagramOver(const SimulationModel& edition)
{
    return new WebDiagram(edition);
}

/// A diagram that computes only this share of the positions, as the page and its worker do
/// side by side.
WebDiagram* diagramShareOver(const SimulationModel& edition, int part, int parts)
{
    return new WebDiagram(edition, DiagramShare{part, parts});
}

/// The drawing as the page paints it: {width, height, lines: [{colour, width, points}],
/// marks, texts, sentence}, points as in pointsOf.
val drawing(const WebDiagram& diagram, const std::string& decimalSeparator)
{
    const DiagramDrawing drawing = diagram.drawing(decimalSeparator);
    val lines = val::array();
    for (std::size_t i = 0; i < drawing.lines.size(); ++i) {
        const DiagramLine& line = drawing.lines[i];
        val item = val::object();
        item.set("colour", line.colour);
        item.set("width", line.width);
        item.set("points", pointsOf(line.points));
        lines.set(i, item);
    }
    val result = val::object();
    result.set("width", drawing.width);
    result.set("height", drawing.height);
    result.set("lines", lines);
    result.set("marks", arrayOf(drawing.marks));
    result.set("texts", arrayOf(drawing.texts));
    result.set("sentence", drawing.sentence);
    return result;
}

/// A copy of the points of its share as far as computed, as an Int32Array, one point after
/// another.
val computedNumbers(const WebDiagram& diagram)
{
    return numbersOf<DiagramPoint, kNumbersPerPoint>(diagram.computedPoints());
}

/// Shows the points of every share computed elsewhere, each as computedNumbers gives them,
/// in the order of the shares' parts, as the curves asked for last. Returns whether it
/// shows them.
bool showNumbers(WebDiagram& diagram, const val& sharesNumbers)
{
    std::vector<std::vector<DiagramPoint>> shares(sharesNumbers["length"].as<std::size_t>());
    for (std::size_t part = 0; part < shares.size(); ++part) {
        const val numbers = sharesNumbers[part];
        std::vector<DiagramPoint>& points = shares[part];
        points.resize(numbers["length"].as<std::size_t>() / kNumbersPerPoint);
        auto* into = reinterpret_cast<std::int32_t*>(points.data());
        val(emscripten::typed_memory_view(kNumbersPerPoint * points.size(), into)).call<void>("set", numbers);
    }
    return diagram.show(std::move(shares));
}

/// The diagram's table as --diagramm-daten writes it, or the spreadsheet's; empty while
/// its curves are computed.
std::string diagramCsvOf(const WebDiagram& diagram, CsvKind kind, const std::string& decimalSeparator)
{
    const DiagramCurves& curves = diagram.shownCurves();
    return curves.complete() ? diagramCsv(curves, csvFormat(kind, decimalSeparator)) : std::string();
}

} // namespace

EMSCRIPTEN_BINDINGS(umlenkmagnet_diagram)
{
    using namespace emscripten;

    enum_<SavedDiagram>("SavedDiagram").value("Picture", SavedDiagram::Picture).value("Data", SavedDiagram::Data);
    enum_<TextAlign>("TextAlign")
        .value("Left", TextAlign::Left)
        .value("Centre", TextAlign::Centre)
        .value("Right", TextAlign::Right);

    value_object<DiagramMark>("DiagramMark")
        .field("centre", &DiagramMark::centre)
        .field("radius", &DiagramMark::radius)
        .field("colour", &DiagramMark::colour)
        .field("hollow", &DiagramMark::hollow)
        .field("width", &DiagramMark::width);
    value_object<DiagramText>("DiagramText")
        .field("anchor", &DiagramText::anchor)
        .field("text", &DiagramText::text)
        .field("align", &DiagramText::align)
        .field("pixelSize", &DiagramText::pixelSize)
        .field("colour", &DiagramText::colour)
        .field("upright", &DiagramText::upright);

    class_<WebDiagram>("WebDiagram")
        .constructor(&diagramOver, allow_raw_pointers())
        .constructor(&diagramShareOver, allow_raw_pointers())
        .function("follow", &WebDiagram::follow)
        .function("advance", &WebDiagram::advance)
        .function("computedNumbers", &computedNumbers)
        .function("showNumbers", &showNumbers)
        .function("drawing", &drawing)
        .function("csv", &diagramCsvOf)
        .function("fileName", &WebDiagram::fileName);
}
