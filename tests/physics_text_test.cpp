// "Die Physik dahinter": every heading has its text, and the figures in it are the physical
// reading's, written with the front end's decimal separator.

#include "simulation/electron_table.h"
#include "simulation/field_map.h"
#include "simulation/physical_reading.h"
#include "test_maps.h"
#include "words/decimals.h"
#include "words/physics_text.h"
#include "words/readout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace umlenkmagnet;
using umlenkmagnet::testing::gradientMap;

namespace {

// Each heading and paragraph ends in a line break, so a quote searched for in the result can't
// match across the seam between two paragraphs.
std::string wholeText(const std::vector<TextSection>& sections)
{
    std::string text;
    for (const TextSection& section : sections) {
        text += section.heading + "\n";
        for (const std::string& paragraph : section.paragraphs) {
            text += paragraph + "\n";
        }
    }
    return text;
}

// Whether a pattern's marker, %1 to %9, was left in the text.
bool hasMarker(const std::string& text)
{
    // A percent sign not followed by 1 to 9, as in "8,0 %)", is ordinary text. The search resumes
    // one character on, not two, so the marker in "%%1" is still found at its second sign.
    for (std::size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 1)) {
        if (i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            return true;
        }
    }
    return false;
}

// One figure, stated twice over: computed by the core, and as literal text in both notations. The
// quotes may carry words the computed string lacks, such as "von" before "4,97 MeV", which tie the
// number to its place in the sentence.
struct FigureCase {
    const char* name;
    std::string (*figure)(std::string_view separator);  // as the core's functions give it
    const char* comma;                                 // as the lesson quotes it
    const char* point;
};

// Kinetic energy of electron n at the example, to 10 keV.
std::string exampleEnergy(int n, std::string_view separator)
{
    // Electrons count from 1 here: number 1 starts slowest, at 3.0 − 2 · 0.239 = 2.522, which
    // gives 4.97 MeV.
    return fixedDecimals(kineticEnergyMeV(startSpeed(n, exampleSettings())), 2, separator) + " MeV";
}

std::string exampleCentreTesla(bool gradientOn, std::string_view separator)
{
    TracerSettings settings = exampleSettings();
    settings.gradientOn = gradientOn;
    // With the gradient, grey 135 gives 0.630 · 40000000 / (65793 · 135) ≈ 2.837 field units, or
    // 0.41 T. Without it the field is 6.504 · 0.630 ≈ 4.098 units, or 0.59 T.
    const double field = fieldStrength(gradientMap().colourAt(kMagnetCentre.x, kMagnetCentre.y),
                                       fieldScaleOf(settings), settings.gradientOn);
    return fixedDecimals(fieldInTesla(field), 2, separator) + " T";
}

// The lambdas must capture nothing, since they convert to plain function pointers. The "scale" row
// writes its 0.5 out instead of computing it: 5 cm per plane unit over 100 px. A change of scale
// has to be carried into that row by hand.
const FigureCase kFigures[] = {
    {"centre_field", [](std::string_view s) { return exampleCentreTesla(true, s); }, "0,41 T", "0.41 T"},
    {"uniform_field", [](std::string_view s) { return exampleCentreTesla(false, s); }, "0,59 T", "0.59 T"},
    {"electron_1", [](std::string_view s) { return exampleEnergy(1, s); }, "von 4,97 MeV", "von 4.97 MeV"},
    {"electron_5", [](std::string_view s) { return exampleEnergy(5, s); }, "bis 7,03 MeV", "bis 7.03 MeV"},
    {"middle_momentum",
     [](std::string_view s) { return "p₀·c = " + fixedDecimals(middleMomentumMeV(), 3, s) + " MeV"; },
     "p₀·c = 6,491 MeV", "p₀·c = 6.491 MeV"},
    {"gamma",
     [](std::string_view s) { return "γ = E / (mₑc²) ≈ " + fixedDecimals(totalEnergyMeV(3.0) / kElectronRestEnergyMeV, 1, s); },
     "γ = E / (mₑc²) ≈ 12,7", "γ = E / (mₑc²) ≈ 12.7"},
    {"tesla_per_unit",
     [](std::string_view s) { return fixedDecimals(teslaPerFieldUnit(), 4, s) + " T"; }, "sind 0,1443 T",
     "sind 0.1443 T"},
    {"scale", [](std::string_view s) { return "1 px der Zeichenfläche entspricht " + fixedDecimals(0.5, 1, s) + " mm"; },
     "entspricht 0,5 mm", "entspricht 0.5 mm"},
    {"slowest_beta", [](std::string_view s) { return fixedDecimals(speedFraction(2.4), 3, s) + " c"; },
     "zwischen 0,995 c", "zwischen 0.995 c"},
    {"fastest_beta", [](std::string_view s) { return fixedDecimals(speedFraction(3.6), 3, s) + " c"; },
     "und 0,998 c", "und 0.998 c"},
    {"example_settings",
     [](std::string_view s) {
         // The read-out's own wording supplies the percent sign, so no unit is appended as in the
         // rows above.
         return "Magnetfeld " + scrollBarValueText(Setting::FieldScale, kExampleFieldScale, s) + ", Dispersion "
              + scrollBarValueText(Setting::Dispersion, kExampleDispersion, s);
     },
     "(Magnetfeld 0,630, Dispersion 8,0 %)", "(Magnetfeld 0.630, Dispersion 8.0 %)"},
    {"centre_grey",
     [](std::string_view) {
         // A pure grey has three equal channels, so red alone gives its value. It is a whole
         // number, so the separator goes unused.
         return "(Grauwert " + std::to_string(redOf(gradientMap().colourAt(kMagnetCentre.x, kMagnetCentre.y))) + ")";
     },
     "(Grauwert 135) 0,41 T", "(Grauwert 135) 0.41 T"},
};

class PhysicsFigure : public ::testing::TestWithParam<FigureCase> {};

// The computed string fails when the core's result and the lesson drift apart; the literal quote
// also fails when both change together or the wording around the number does.
TEST_P(PhysicsFigure, IsTheReadingsOwn)
{
    const FigureCase& figure = GetParam();
    const std::string withComma = wholeText(physicsSections(gradientMap(), ","));
    const std::string withPoint = wholeText(physicsSections(gradientMap(), "."));
    EXPECT_NE(withComma.find(figure.figure(",")), std::string::npos) << withComma;
    EXPECT_NE(withPoint.find(figure.figure(".")), std::string::npos) << withPoint;
    EXPECT_NE(withComma.find(figure.comma), std::string::npos) << withComma;
    EXPECT_NE(withPoint.find(figure.point), std::string::npos) << withPoint;
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique,
// which binds the name column of the table.
INSTANTIATE_TEST_SUITE_P(Example, PhysicsFigure, ::testing::ValuesIn(kFigures),
                         [](const ::testing::TestParamInfo<FigureCase>& info) { return std::string(info.param.name); });

TEST(PhysicsText, HasTextUnderEveryHeading)
{
    const std::vector<TextSection> sections = physicsSections(gradientMap(), ",");
    ASSERT_EQ(sections.size(), 5U);
    std::set<std::string> headings;
    for (const TextSection& section : sections) {
        EXPECT_FALSE(section.heading.empty());
        // The insertion reports false for a heading already in the set, so a repeated heading
        // fails here.
        EXPECT_TRUE(headings.insert(section.heading).second) << section.heading;
        ASSERT_FALSE(section.paragraphs.empty()) << section.heading;
        for (const std::string& paragraph : section.paragraphs) {
            // The size counts UTF-8 bytes, so an umlaut or a formula sign weighs more than one.
            EXPECT_GT(paragraph.size(), 40U) << section.heading;
            EXPECT_FALSE(hasMarker(paragraph)) << paragraph;
        }
    }
}

TEST(PhysicsText, StatesTheFormulasAndBothAssumptions)
{
    const std::string text = wholeText(physicsSections(gradientMap(), ","));
    // Matching is byte for byte: the middle dots, subscripts and the long minus sign must be the
    // very characters the lesson uses, and a hyphen in place of "−" would not be found.
    for (const char* part : {"F = q·v·B", "r = m·v / (q·B)", "r = p / (q·B)", "p = γ·m·v",
                             "T = √((p·c)² + (mₑc²)²) − mₑc²", "β·c = p·c² / E", "Erste Annahme:", "Zweite Annahme:",
                             "p = p₀·v / 3", "Grauwert", "Pixel"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

} // namespace
