#pragma once

#include <cstddef>
#include <string_view>

namespace umlenkmagnet {

// The texts that the window and the web page both show around the simulation: the drawing
// area's menu, the headings, the legend's labels and what screen readers say about each
// control. Both front ends take them from here; the page's build step fills them into the
// page under their names. The controls' captions are the layout's own (tform1.ui).

/// A text under the name by which the page's template asks for it.
struct InterfaceText {
    std::string_view name;
    std::string_view text;
};

// The drawing area's menu, in its order; the window adds its zoom in between.
inline constexpr InterfaceText kCopyPictureText{"copyPicture", "Bild kopieren"};
inline constexpr InterfaceText kSavePictureText{"savePicture", "Bild speichern …"};
inline constexpr InterfaceText kSaveTracksText{"saveTracks", "Bahnen speichern …"};
inline constexpr InterfaceText kHoldComparisonText{"holdComparison", "Zum Vergleich festhalten"};
inline constexpr InterfaceText kClearComparisonText{"clearComparison", "Vergleich löschen"};
inline constexpr InterfaceText kOpenDiagramText{"openDiagram", "Diagramm …"};
// The window's zoom, which the page leaves to the browser.
inline constexpr InterfaceText kLargerText{"larger", "Größer"};
inline constexpr InterfaceText kSmallerText{"smaller", "Kleiner"};
inline constexpr InterfaceText kOriginalSizeText{"originalSize", "Originalgröße"};

// The diagram's controls; it saves its picture as the drawing area's menu does. The axes
// are named by the scroll bars' captions.
inline constexpr InterfaceText kSaveDataText{"saveData", "Daten speichern …"};
inline constexpr InterfaceText kDiagramAxisText{"diagramAxis", "Achse:"};

// The two kinds of CSV, as a save dialog and the page's choice name them, the spreadsheet's first.
inline constexpr InterfaceText kSpreadsheetCsvText{"spreadsheetCsv", "CSV für Tabellenkalkulation (Semikolon)"};
inline constexpr InterfaceText kCommaCsvText{"commaCsv", "CSV (Komma)"};
// The title of the question which kind of CSV the tracks are saved as.
inline constexpr InterfaceText kSaveTracksTitleText{"saveTracksTitle", "Bahnen speichern"};

// The heading of the read-out at the target and the names of the two layers of tracks,
// which head the read-out's parts and begin the legend's lines.
inline constexpr InterfaceText kAtTargetText{"atTarget", "Am Target"};
inline constexpr InterfaceText kLiveTracksText{"liveTracks", "Bahnen"};
inline constexpr InterfaceText kComparisonText{"comparison", "Vergleich"};

// The settings as the legend's lines and the diagram's caption name them, each before its
// value (the settings' table gives each its own), and what stands between two of them:
// "Feld 0,630 · Dispersion 8,0 % · Gradient ein · Target 650".
inline constexpr std::string_view kFieldScaleLabel = "Feld";
inline constexpr std::string_view kDispersionLabel = "Dispersion";
inline constexpr std::string_view kGradientLabel = "Gradient";
inline constexpr std::string_view kTargetLabel = "Target";
inline constexpr std::string_view kPhraseSeparator = " · ";

/// The texts above, for the page's build step.
inline constexpr InterfaceText kInterfaceTexts[] = {
    kCopyPictureText, kSavePictureText,    kSaveTracksText, kHoldComparisonText,  kClearComparisonText,
    kOpenDiagramText, kLargerText,         kSmallerText,    kOriginalSizeText,    kSaveDataText,
    kDiagramAxisText, kSpreadsheetCsvText, kCommaCsvText,   kSaveTracksTitleText, kAtTargetText,
    kLiveTracksText,  kComparisonText,
};

/// What screen readers say about a control, named as the window's layout and the page name
/// it: its accessible name (empty where its own caption or text names it) and its
/// description (empty where it needs none).
struct AccessibleText {
    std::string_view control;
    std::string_view name;
    std::string_view description;
};

inline constexpr AccessibleText kAccessibleTexts[] = {
    {"Form1", "", "Simulation eines 270°-Umlenkmagneten mit fünf Elektronen"},
    {"PaintBox1", "Simulation",
     "Die Bahnen der fünf Elektronen durch den Umlenkmagneten bis zum Target. Das Kontextmenü (rechte Maustaste, "
     "Menütaste oder Umschalt+F10) kopiert oder speichert Bild und Bahnen, hält die Bahnen zum Vergleich fest und "
     "öffnet das Diagramm."},
    {"drawingAreaMenu", "Zeichenfläche", ""},
    {"Image1", "Magnet mit Feldgradient", "Feldkarte des Umlenkmagneten, dessen Feld über die Polfläche ansteigt"},
    {"Image2", "Magnet ohne Feldgradient", "Feldkarte des Umlenkmagneten mit gleichförmigem Feld"},
    {"Shape1", "Target", "Das Target, auf das die Elektronen treffen sollen"},
    {"Label5", "", "Geschwindigkeitsdispersion der gezeichneten Bahnen"},
    {"Label6", "Legende", "Einstellungen und Fleckbreite der Bahnen und des Vergleichs"},
    {"Label7", kAtTargetText.text, "Wie viele Teilchen das Target treffen, wo und wie breit der Fleck ist"},
    {"Panel1", "Einstellungen", "Magnetfeld, Dispersion, Gradient und Target"},
    {"ScrollBar1", "", "Stärke des Magnetfelds als Feldskala von 0 bis 2; jede Änderung zeichnet die Bahnen neu"},
    {"ScrollBar2", "", "Unterschied der Geschwindigkeiten der fünf Elektronen; jede Änderung zeichnet die Bahnen neu"},
    {"RadioButton1", "Magnetfeldgradient ein",
     "Das Feld steigt über die Polfläche an und bündelt die Elektronen auf dem Target"},
    {"RadioButton2", "Magnetfeldgradient aus", "Gleichförmiges Feld: die Elektronen laufen auseinander"},
    {"ScrollBar3", "",
     "Höhe des Targets unter dem Magneten; oben ist es dem Magneten am nächsten; jede Änderung zeichnet die Bahnen "
     "neu"},
    {"Panel2", "Bedienung", "Start, Info, Beispiel und Ende"},
    {"Button1", "", "Zeichnet die fünf Bahnen mit den eingestellten Werten"},
    {"Button2", "", "Zeigt das Erklärungsbild anstelle der Simulation"},
    {"Button4", "", "Stellt Magnetfeld und Dispersion des Beispiels ein und zeichnet die Bahnen"},
    // The page cannot close its tab; its "Ende" describes what it does there instead.
    {"Button3", "", "Beendet das Programm"},
    {"Panel3", "Info", "Erklärung des Umlenkmagneten"},
    {"Image3", "Erklärungsbild",
     "Umlenkmagnet (270°) mit ansteigendem Feldgradienten. Medizinische Linearbeschleuniger liegen waagerecht, ihr "
     "Elektronenstrahl muss um 90° zur Patientenliege umgelenkt werden, wo er direkt genutzt wird oder auf einem "
     "Target harte Röntgenstrahlung erzeugt. Die Elektronen verlassen den Beschleuniger mit einer Energieunschärfe; "
     "ein einfacher 90°-Sektormagnet würde den Strahl auffächern. Ein Feld, dessen Flussdichte linear ansteigt "
     "(hyperbolische Polschuhe), bündelt die Teilchen wieder; ein Metalltarget im fokussierten Strahl erzeugt durch "
     "Bremsstrahlung harte, stark vorwärts gerichtete Röntgenstrahlung. Skizzen: Dipolmagnet mit homogenem "
     "Magnetfeld, Aufsicht und Seitenansicht mit flachen Polen N und S; Dipolmagnet mit linear ansteigender "
     "Flussdichte, Aufsicht von hell nach dunkel schattiert und Seitenansicht mit gekrümmten Polschuhen."},
    {"Button5", "", "Schließt das Erklärungsbild und zeichnet die Bahnen neu"},
};

/// Whether no two entries of the table share the key that the page asks by.
template <typename Entry, std::size_t count, typename Key>
constexpr bool keysDiffer(const Entry (&table)[count], Key key)
{
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (table[i].*key == table[j].*key) {
                return false;
            }
        }
    }
    return true;
}

static_assert(keysDiffer(kInterfaceTexts, &InterfaceText::name), "two interface texts share a name");
static_assert(keysDiffer(kAccessibleTexts, &AccessibleText::control), "a control is described twice");

} // namespace umlenkmagnet
