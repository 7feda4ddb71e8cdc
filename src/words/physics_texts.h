#pragma once

#include "words/interface_texts.h"

#include <string_view>

namespace umlenkmagnet {

// "Die Physik dahinter": the physics of the simulation for pupils of the upper secondary
// level, in short paragraphs under headings. The formulas are plain text. %1, %2, ... stand
// for the figures that the core works out from the physical reading and writes with the
// user's decimal separator; the comment before a paragraph names them in their order.

inline constexpr InterfaceText kPhysicsText{"physics", "Die Physik dahinter"};

inline constexpr std::string_view kLorentzForceHeading = "Die Lorentzkraft";
inline constexpr std::string_view kLorentzForceText =
    "Bewegt sich ein Elektron der Ladung q mit der Geschwindigkeit v senkrecht zu einem Magnetfeld der "
    "Flussdichte B, so wirkt auf es die Lorentzkraft F = q·v·B. Sie steht senkrecht auf v und auf B.";
inline constexpr std::string_view kCircleText =
    "Weil die Kraft immer senkrecht zur Bewegung zeigt, ändert sie die Richtung des Elektrons, aber nicht den "
    "Betrag seiner Geschwindigkeit. In einem gleichförmigen Feld läuft es deshalb auf einem Kreis, und die "
    "Lorentzkraft ist die Zentripetalkraft.";

inline constexpr std::string_view kRadiusHeading = "Der Radius der Bahn";
inline constexpr std::string_view kSlowRadiusText =
    "Für ein langsames Teilchen folgt aus q·v·B = m·v² / r der Radius r = m·v / (q·B). Allgemein gilt "
    "r = p / (q·B) mit dem Impuls p: Je größer der Impuls, desto weiter der Bogen; je stärker das Feld, desto "
    "enger.";
// The middle electron's kinetic energy, the electron's rest energy, γ and β of the middle electron.
inline constexpr std::string_view kFastRadiusText =
    "Die Elektronen eines medizinischen Linearbeschleunigers sind aber nicht langsam. Das mittlere hat die "
    "Bewegungsenergie T = %1 MeV. Mit der Ruheenergie mₑc² = %2 MeV ist seine Gesamtenergie E = T + mₑc² das "
    "γ-Fache der Ruheenergie, γ = E / (mₑc²) ≈ %3. Es fliegt mit β = v / c ≈ %4 fast so schnell wie das Licht, "
    "und sein Impuls p = γ·m·v ist %3-mal so groß wie m·v. Für diese Elektronen braucht der Radius deshalb den "
    "Impuls: r = p / (q·B).";

inline constexpr std::string_view kFocusingHeading = "Warum das ansteigende Feld bündelt";
inline constexpr std::string_view kFanningText =
    "Die fünf Elektronen verlassen den Beschleuniger mit etwas verschiedenen Impulsen. In einem gleichförmigen "
    "Feld (Magnetfeldgradient aus) läuft das schnellere auf einem größeren Kreis: Die fünf kommen an "
    "verschiedenen Stellen aus dem Magneten, der Strahl fächert auf.";
inline constexpr std::string_view kFocusingText =
    "Im Umlenkmagneten steigt das Feld über die Polfläche an; in der Feldkarte ist das stärkere Feld dunkler. "
    "Ein schnelleres Elektron läuft auf einem weiteren Bogen tiefer in den stärkeren Teil des Feldes und wird "
    "dort stärker abgelenkt, als ein gleichförmiges Feld es ablenken würde. So verlassen alle fünf den Magneten "
    "fast an derselben Stelle und treffen das Target in einem kleinen Fleck.";

inline constexpr std::string_view kJaggedHeading = "Warum die Kurven im Diagramm zackig sind";
inline constexpr std::string_view kPixelsText =
    "Die Feldkarte besteht aus Pixeln, und das Feld ändert sich von Pixel zu Pixel in Stufen von einem "
    "Grauwert. Auch die Bahnen enden auf ganzen Pixeln des Targets; die Fleckbreite ist also immer eine ganze "
    "Zahl von Pixeln.";
inline constexpr std::string_view kStepsText =
    "Ändert man eine Einstellung ein wenig, bleibt der Fleck deshalb oft gleich breit und springt dann um ein "
    "Pixel: Die Kurven des Diagramms steigen in Stufen und Zacken statt glatt.";

inline constexpr std::string_view kReadingHeading = "Vom Modell zum echten Magneten";
inline constexpr std::string_view kReadingText =
    "Das Modell rechnet in eigenen Einheiten. Das Programm liest es als den 270°-Umlenkmagneten eines "
    "medizinischen Linearbeschleunigers, mit zwei Annahmen.";
// The millimetres of a pixel, the pixels of the model's unit of length and its centimetres.
inline constexpr std::string_view kScaleAssumptionText =
    "Erste Annahme: 1 px der Zeichenfläche entspricht %1 mm, die Längeneinheit des Modells von %2 px also %3 cm.";
// The middle electron's model speed, its kinetic energy and its momentum p₀·c.
inline constexpr std::string_view kMomentumAssumptionText =
    "Zweite Annahme: Das mittlere Elektron (Geschwindigkeit %1 im Modell) hat den Impuls eines Elektrons mit "
    "%2 MeV Bewegungsenergie, p₀·c = %3 MeV, und die Geschwindigkeiten des Modells stehen für Impulse: "
    "p = p₀·v / %1.";
// The slowest and the fastest real speed the controls allow, in c, and the tesla of one model unit of field.
inline constexpr std::string_view kConsequencesText =
    "Daraus folgt alles andere: die Bewegungsenergie T = √((p·c)² + (mₑc²)²) − mₑc², die echte Geschwindigkeit "
    "β·c = p·c² / E zwischen %1 c und %2 c und das Feld: Eine Feldeinheit des Modells sind %3 T.";
// The example's field scale and dispersion, the grey level at the magnet's centre, the field
// there and the uniform field in tesla, the kinetic energies of electrons 1 and 5.
inline constexpr std::string_view kExampleFiguresText =
    "Im Beispiel (Magnetfeld %1, Dispersion %2) hat das Feld in der Magnetmitte (Grauwert %3) %4 T, ein "
    "gleichförmiges Feld bei derselben Einstellung %5 T. Die Bewegungsenergien der fünf Elektronen reichen von "
    "%6 MeV bis %7 MeV.";

} // namespace umlenkmagnet
