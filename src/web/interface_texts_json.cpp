// Writes the core's interface texts, "Die Physik dahinter" and the sizes of the drawing area
// and the diagram as JSON, for the build step that makes the page, which fills them in where
// its template names them. The build runs it under Node.js. "Die Physik dahinter" is written
// here rather than in the page, so that its text lies in the page once instead of in the
// core's WebAssembly: its figures stand with kDecimalPlaceholder for the decimal separator,
// which the page puts in.
//
// Usage: interface_texts_json FILE

#include "diagram/diagram_drawing.h"
#include "embedded_picture.h"
#include "simulation/field_map.h"
#include "words/interface_texts.h"
#include "words/physics_text.h"
#include "words/physics_texts.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using umlenkmagnet::AccessibleText;
using umlenkmagnet::InterfaceText;
using umlenkmagnet::TextSection;

// What stands in "Die Physik dahinter" for the decimal separator, which the page knows.
constexpr std::string_view kDecimalPlaceholder = "\x01";

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 as it is.
std::string quoted(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string textsJson()
{
    std::string json = "{\n  \"texts\": {";
    const char* separator = "\n";
    // "Die Physik dahinter" names its menu item and its dialog; its text stands with the physics' own.
    const auto addText = [&json, &separator](const InterfaceText& text) {
        json += separator + std::string("    ") + quoted(text.name) + ": " + quoted(text.text);
        separator = ",\n";
    };
    for (const InterfaceText& text : umlenkmagnet::kInterfaceTexts) {
        addText(text);
    }
    addText(umlenkmagnet::kPhysicsText);
    json += "\n  },\n  \"accessible\": [";
    separator = "\n";
    for (const AccessibleText& text : umlenkmagnet::kAccessibleTexts) {
        json += separator + std::string("    {\"control\": ") + quoted(text.control) + ", \"name\": " + quoted(text.name)
            + ", \"description\": " + quoted(text.description) + "}";
        separator = ",\n";
    }
    json += "\n  ],\n  \"physics\": [";
    separator = "\n";
    const umlenkmagnet::FieldMap gradientMap(umlenkmagnet::decodePicture(umlenkmagnet::kGradientFieldMap));
    for (const TextSection& section : umlenkmagnet::physicsSections(gradientMap, kDecimalPlaceholder)) {
        json += separator + std::string("    {\"heading\": ") + quoted(std::string_view(section.heading)) + ", \"paragraphs\": [";
        const char* paragraphSeparator = "";
        for (const std::string& paragraph : section.paragraphs) {
            json += paragraphSeparator + quoted(std::string_view(paragraph));
            paragraphSeparator = ", ";
        }
        json += "]}";
        separator = ",\n";
    }
    // The sizes of the drawing area and the diagram, for the page's canvases.
    json += "\n  ],\n  \"sizes\": {\"drawingAreaWidth\": " + std::to_string(umlenkmagnet::kMapWidth)
        + ", \"drawingAreaHeight\": " + std::to_string(umlenkmagnet::kMapHeight)
        + ", \"diagramWidth\": " + std::to_string(umlenkmagnet::kDiagramWidth)
        + ", \"diagramHeight\": " + std::to_string(umlenkmagnet::kDiagramHeight) + "}";
    return json + "\n}\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: interface_texts_json FILE\n";
        return 2;
    }
    // The file is replaced only once it is whole.
    const std::string path = argv[1];
    const std::string part = path + ".part";
    std::ofstream file(part, std::ios::binary);
    file << textsJson();
    file.close();
    if (!file || std::rename(part.c_str(), path.c_str()) != 0) {
        std::cerr << "interface_texts_json: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}
