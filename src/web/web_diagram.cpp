#include "web_diagram.h"

namespace umlenkmagnet {

namespace {

// Every text the core writes is UTF-8 without control characters; quotes and backslashes
// are escaped all the same.
void appendString(std::string& json, std::string_view text)
{
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
        }
        json += c;
    }
    json += '"';
}

void appendNumbers(std::string& json, std::initializer_list<int> numbers)
{
    for (const int number : numbers) {
        json += ',';
        json += std::to_string(number);
    }
}

} // namespace

WebDiagram::WebDiagram(const FieldMap& fieldMap)
    : m_computation(fieldMap)
{
}

bool WebDiagram::follow(Setting axis, const TracerSettings& settings)
{
    m_settings = settings;
    if (axis != m_shown.axis) {
        m_shown = DiagramCurves{axis, settings, {}};
    }
    m_computation.request(axis, settings);
    return advance(0);
}

bool WebDiagram::advance(int positions)
{
    for (int i = 0; i < positions && m_computation.advance(); ++i) {
    }
    const DiagramCurves& curves = m_computation.curves();
    if (!curves.complete()) {
        return true;
    }
    if (curves.points.size() != m_shown.points.size() || !(curves.settings == m_shown.settings)
        || curves.axis != m_shown.axis) {
        m_shown = curves;
    }
    return false;
}

DiagramDrawing WebDiagram::drawing(std::string_view decimalSeparator) const
{
    return drawDiagram(m_shown, m_settings, decimalSeparator);
}

std::string drawingJson(const DiagramDrawing& drawing)
{
    std::string json = "{\"width\":" + std::to_string(drawing.width) + ",\"height\":" + std::to_string(drawing.height)
        + ",\"lines\":[";
    for (std::size_t i = 0; i < drawing.lines.size(); ++i) {
        const DiagramLine& line = drawing.lines[i];
        json += i == 0 ? "[" : ",[";
        json += std::to_string(line.colour);
        appendNumbers(json, {line.width});
        for (const Pixel& p : line.points) {
            appendNumbers(json, {p.x, p.y});
        }
        json += ']';
    }
    json += "],\"marks\":[";
    for (std::size_t i = 0; i < drawing.marks.size(); ++i) {
        const DiagramMark& mark = drawing.marks[i];
        json += i == 0 ? "[" : ",[";
        json += std::to_string(mark.centre.x);
        appendNumbers(json, {mark.centre.y, mark.radius, mark.colour, mark.hollow ? 1 : 0, mark.width});
        json += ']';
    }
    json += "],\"texts\":[";
    for (std::size_t i = 0; i < drawing.texts.size(); ++i) {
        const DiagramText& text = drawing.texts[i];
        json += i == 0 ? "[" : ",[";
        json += std::to_string(text.anchor.x);
        appendNumbers(json, {text.anchor.y});
        json += ',';
        appendString(json, text.text);
        appendNumbers(json, {static_cast<int>(text.align), text.pixelSize, text.colour, text.upright ? 1 : 0});
        json += ']';
    }
    json += "],\"sentence\":";
    appendString(json, drawing.sentence);
    json += '}';
    return json;
}

} // namespace umlenkmagnet
