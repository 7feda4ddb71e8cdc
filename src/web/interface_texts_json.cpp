// Writes the core's interface texts, "Die Physik dahinter", the sizes of the drawing area and
// the diagram, the menus with their keys, the list of the page's keys, what "Über
// Umlenkmagnet" says and the lesson's steps as JSON, for the build step that makes the page,
// which fills them in where its template names them. The build runs it under Node.js. "Die
// Physik dahinter" is written here rather than in the page, so that its text lies in the page
// once instead of in the core's WebAssembly: its figures stand with kDecimalPlaceholder for
// the decimal separator, which the page puts in.
//
// Usage: interface_texts_json FILE

#include "diagram/diagram_drawing.h"
#include "embedded_picture.h"
#include "simulation/field_map.h"
#include "words/about.h"
#include "words/guide.h"
#include "words/interface_texts.h"
#include "words/physics_text.h"
#include "words/physics_texts.h"
#include "words/menu_tree.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using umlenkmagnet::AccessibleText;
using umlenkmagnet::InterfaceText;
using umlenkmagnet::TextSection;

// What stands in "Die Physik dahinter" for the decimal separator, which the page knows.
constexpr std::string_view kDecimalPlaceholder = "\x01";

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 as it is.
std::string jsonString(std::string_view text)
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

// A JSON array of the strings that each element gives.
template <typename Elements, typename Text>
std::string arrayJson(const Elements& elements, Text text)
{
    std::string json = "[";
    const char* separator = "";
    for (const auto& element : elements) {
        json += separator + jsonString(text(element));
        separator = ", ";
    }
    return json + "]";
}

// The menus as the page offers them: each item by its text's name, which names its handler in
// the page, with its text, its keys in the portable notation and as a German keyboard names
// them, whether it acts on the simulation, and whether it shows a view's on or off.
std::string menusJson()
{
    using umlenkmagnet::FrontEnd;
    std::string json = "[";
    const char* menuSeparator = "\n";
    for (const umlenkmagnet::Menu& menu : umlenkmagnet::menuTree()) {
        json += menuSeparator + std::string("    {\"title\": ") + jsonString(menu.title.text) + ", \"items\": [";
        const char* separator = "\n";
        for (const umlenkmagnet::MenuItem& item : menu.items) {
            if (!umlenkmagnet::offeredIn(item.place, FrontEnd::Page)) {
                continue;
            }
            json += separator + std::string("      {\"action\": ") + jsonString(item.text.name) + ", \"text\": "
                + jsonString(item.text.text) + ", \"keys\": " + jsonString(item.keys) + ", \"keysText\": "
                + jsonString(umlenkmagnet::keysText(item.keys))
                + ", \"actsOnSimulation\": " + (item.actsOnSimulation ? "true" : "false")
                + ", \"showsState\": " + (item.showsState ? "true" : "false") + "}";
            separator = ",\n";
        }
        json += "]}";
        menuSeparator = ",\n";
    }
    return json + "\n  ]";
}

// The lesson's numbered steps, then the guide's closing notes on them.
std::string stepsAndNotes()
{
    std::vector<std::string_view> paragraphs(umlenkmagnet::guideLessonSteps().begin(), umlenkmagnet::guideLessonSteps().end());
    paragraphs.insert(paragraphs.end(), umlenkmagnet::guideLessonNotes().begin(), umlenkmagnet::guideLessonNotes().end());
    return arrayJson(paragraphs, [](std::string_view text) { return text; });
}

// What the help menu's dialogs show: the page's keys, what "Über Umlenkmagnet" says, and the
// lesson's steps followed by the guide's closing notes.
std::string helpJson()
{
    std::string json = "  \"shortcuts\": [";
    const char* separator = "\n";
    for (const umlenkmagnet::ShortcutLine& line : umlenkmagnet::shortcutLines(umlenkmagnet::FrontEnd::Page)) {
        json += separator + std::string("    {\"keys\": ") + jsonString(line.keys) + ", \"meaning\": " + jsonString(line.meaning) + "}";
        separator = ",\n";
    }
    const auto same = [](const auto& text) { return std::string(text); };
    return json + "\n  ],\n  \"about\": " + arrayJson(umlenkmagnet::aboutLines(), same) + ",\n  \"guide\": {\"heading\": "
        + jsonString(umlenkmagnet::guideLessonHeading())
        + ", \"stepCount\": " + std::to_string(umlenkmagnet::guideLessonSteps().size())
        + ",\n    \"steps\": " + stepsAndNotes() + "}";
}

std::string textsJson()
{
    std::string json = "{\n  \"texts\": {";
    const char* separator = "\n";
    // "Die Physik dahinter" names its menu item and its dialog; its text stands with the physics' own.
    const auto addText = [&json, &separator](const InterfaceText& text) {
        json += separator + std::string("    ") + jsonString(text.name) + ": " + jsonString(text.text);
        separator = ",\n";
    };
    for (const InterfaceText& text : umlenkmagnet::kInterfaceTexts) {
        addText(text);
    }
    addText(umlenkmagnet::kPhysicsText);
    json += "\n  },\n  \"accessible\": [";
    separator = "\n";
    for (const AccessibleText& text : umlenkmagnet::kAccessibleTexts) {
        json += separator + std::string("    {\"control\": ") + jsonString(text.control) + ", \"name\": " + jsonString(text.name)
            + ", \"description\": " + jsonString(text.description) + "}";
        separator = ",\n";
    }
    json += "\n  ],\n  \"physics\": [";
    separator = "\n";
    const umlenkmagnet::FieldMap gradientMap(umlenkmagnet::decodePicture(umlenkmagnet::kGradientFieldMap));
    for (const TextSection& section : umlenkmagnet::physicsSections(gradientMap, kDecimalPlaceholder)) {
        json += separator + std::string("    {\"heading\": ") + jsonString(section.heading) + ", \"paragraphs\": [";
        const char* paragraphSeparator = "";
        for (const std::string& paragraph : section.paragraphs) {
            json += paragraphSeparator + jsonString(paragraph);
            paragraphSeparator = ", ";
        }
        json += "]}";
        separator = ",\n";
    }
    // The sizes of the drawing area and the diagram, for the page's canvases.
    json += "\n  ],\n  \"sizes\": {\"drawingAreaWidth\": " + std::to_string(umlenkmagnet::kMapWidth)
        + ", \"drawingAreaHeight\": " + std::to_string(umlenkmagnet::kMapHeight)
        + ", \"diagramWidth\": " + std::to_string(umlenkmagnet::kDiagramWidth)
        + ", \"diagramHeight\": " + std::to_string(umlenkmagnet::kDiagramHeight) + "},\n  \"menus\": " + menusJson()
        + ",\n" + helpJson();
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
