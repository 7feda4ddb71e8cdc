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

// The worksheet's own lines: where pupils write their name and the date, and the heading
// above the ruled lines for their notes.
inline constexpr std::string_view kNameAndDateText = "Name: ________________________    Datum: ______________";
inline constexpr std::string_view kNotesText = "Notizen";
// The worksheet's line for a task's code, which the pupil fills in after "Code:".
inline constexpr std::string_view kCodeBlankText = "____________";

// The menu bar's menus and the items that only they offer, in their order. The items of the
// drawing area's menu above are theirs too.
inline constexpr InterfaceText kFileMenuText{"fileMenu", "Datei"};
inline constexpr InterfaceText kEditMenuText{"editMenu", "Bearbeiten"};
inline constexpr InterfaceText kComparisonMenuText{"comparisonMenu", "Vergleich"};
inline constexpr InterfaceText kViewMenuText{"viewMenu", "Ansicht"};
inline constexpr InterfaceText kHelpMenuText{"helpMenu", "Hilfe"};
inline constexpr InterfaceText kPrintMenuText{"print", "Drucken …"};
inline constexpr InterfaceText kQuitText{"quit", "Beenden"};
inline constexpr InterfaceText kFullScreenText{"fullScreen", "Vollbild"};
inline constexpr InterfaceText kInfoMenuText{"info", "Info"};
inline constexpr InterfaceText kGuideText{"guide", "Anleitung"};
inline constexpr InterfaceText kShortcutsText{"shortcuts", "Tastenkürzel"};
inline constexpr InterfaceText kAboutText{"about", "Über Umlenkmagnet"};
// The page's button that opens the same menus.
inline constexpr InterfaceText kMenuButtonText{"menuButton", "Menü"};

// What the keys do that no menu item names, for the list of keys.
inline constexpr InterfaceText kMenuBarKeyText{"menuBarKey", "Menüleiste"};
inline constexpr InterfaceText kDrawingAreaMenuKeyText{"drawingAreaMenuKey", "Menü der Zeichenfläche"};
inline constexpr InterfaceText kCloseInfoKeyText{"closeInfoKey", "Zurück aus Info und aus dem Vollbild"};
inline constexpr InterfaceText kNextControlKeyText{"nextControlKey", "Zum nächsten oder vorigen Bedienelement"};
inline constexpr InterfaceText kScrollBarStepKeyText{"scrollBarStepKey", "Schieberegler um einen Schritt"};
inline constexpr InterfaceText kScrollBarPageKeyText{"scrollBarPageKey", "Schieberegler um einen großen Schritt"};
inline constexpr InterfaceText kScrollBarEndKeyText{"scrollBarEndKey", "Schieberegler an den Anfang oder das Ende"};
inline constexpr InterfaceText kPressButtonKeyText{"pressButtonKey", "Schaltfläche drücken"};
// The keys that stand for a group, in words.
inline constexpr InterfaceText kArrowKeysText{"arrowKeys", "Pfeiltasten"};
inline constexpr InterfaceText kPageKeysText{"pageKeys", "Bild auf, Bild ab"};
inline constexpr InterfaceText kHomeEndKeysText{"homeEndKeys", "Pos1, Ende"};
inline constexpr InterfaceText kTabKeysText{"tabKeys", "Tab, Umschalt+Tab"};
inline constexpr InterfaceText kPressKeysText{"pressKeys", "Leertaste, Eingabe"};
inline constexpr InterfaceText kMenuKeysText{"menuKeys", "Menütaste, Umschalt+F10"};

// "Über Umlenkmagnet": the program, what it is, under which licence it may be shared, and
// the libraries it draws on.
inline constexpr std::string_view kProgramName = "Umlenkmagnet";
inline constexpr std::string_view kProgramPurpose =
    "Simulation des 270°-Umlenkmagneten eines medizinischen Linearbeschleunigers für den Physikunterricht";
inline constexpr std::string_view kProgramLicence =
    "Lizenz: GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later)";
inline constexpr std::string_view kProgramWarranty = "Ohne jede Gewährleistung.";
// The QR codes are drawn by libraries of others, each under the MIT licence, whose notice the
// page carries with the library's code and the Debian package with the library's.
inline constexpr std::string_view kQrCodeLibraries =
    "QR-Codes: qrcode-generator von Kazuhiko Arase (in der Seite) und QR Code generator von Project Nayuki (im "
    "Programmfenster), beide unter der MIT-Lizenz.";

// The explanation that "Info" shows: its title, three paragraphs on why the magnet bends the
// beam by 270° with a rising field gradient, and the headings and labels of its two pairs of
// sketches. The window shows them in its info picture, which the picture's generator draws
// from here; the page sets them as text.
inline constexpr InterfaceText kInfoTitleText{"infoTitle", "Umlenkmagnet (270°) mit ansteigendem Feldgradienten"};
inline constexpr InterfaceText kInfoParagraphTexts[] = {
    {"infoParagraph1",
     "Medizinische Linearbeschleuniger sind wegen ihrer Länge waagerecht im Bestrahlungsgerät eingebaut. Ihr "
     "Elektronenstrahl muss deshalb um 90° nach unten zur Patientenliege umgelenkt werden. Dort wird er entweder "
     "direkt zur Bestrahlung genutzt, oder er trifft auf ein Target und erzeugt harte Röntgenstrahlung."},
    {"infoParagraph2",
     "Die Elektronen verlassen den Beschleuniger jedoch nicht alle mit derselben Energie: Der Strahl besitzt eine "
     "gewisse Energieunschärfe. In einem einfachen 90°-Sektormagneten mit homogenem Feld laufen schnellere "
     "Elektronen auf größeren Kreisbahnen als langsamere. Der Strahl würde dadurch aufgefächert und verlöre seine "
     "Schärfe."},
    {"infoParagraph3",
     "Abhilfe schafft ein Magnetfeld, dessen Flussdichte quer zum Strahl linear ansteigt. Man erzeugt es mit "
     "hyperbolisch geformten Polschuhen, deren Abstand zur einen Seite hin abnimmt. Ein solches Feld sammelt die "
     "Teilchen wieder zu einem schmalen Bündel. Werden sie dabei um insgesamt 270° umgelenkt, so treffen sich "
     "Elektronen unterschiedlicher Geschwindigkeit wieder in einem Punkt. Steht dort ein Metalltarget im "
     "gebündelten Strahl, entsteht durch Bremsstrahlung harte, stark nach vorn gerichtete Röntgenstrahlung."},
};
inline constexpr InterfaceText kUniformDipoleHeadingText{"uniformDipoleHeading", "Dipolmagnet mit homogenem Magnetfeld:"};
inline constexpr InterfaceText kGradientDipoleHeadingText{"gradientDipoleHeading",
                                                          "Dipolmagnet mit linear ansteigender Flussdichte"};
inline constexpr InterfaceText kTopViewText{"topView", "Aufsicht"};
inline constexpr InterfaceText kSideViewText{"sideView", "Seitenansicht"};
// The physics' views, which the menus' "Ansicht" shows and hides, and the save of the
// electrons' table, whose question which kind of CSV to write has a title of its own.
inline constexpr InterfaceText kElectronsText{"electrons", "Elektronen"};
inline constexpr InterfaceText kMotionText{"motion", "Bewegung"};
inline constexpr InterfaceText kProbeText{"probe", "Feldsonde"};
inline constexpr InterfaceText kSaveElectronsText{"saveElectrons", "Elektronen speichern …"};
inline constexpr InterfaceText kSaveElectronsTitleText{"saveElectronsTitle", "Elektronen speichern"};
// The motion's bar: its buttons, the caption of its speed and the time's caption.
inline constexpr InterfaceText kPlayText{"play", "Abspielen"};
inline constexpr InterfaceText kPauseText{"pause", "Pause"};
inline constexpr InterfaceText kStepBackText{"stepBack", "Schritt zurück"};
inline constexpr InterfaceText kStepForwardText{"stepForward", "Schritt vor"};
inline constexpr InterfaceText kMotionSpeedText{"motionSpeed", "Tempo"};
inline constexpr InterfaceText kMotionTimeText{"motionTime", "Zeit"};
// The caption of the scale bar under the electrons' table, which is as long as a centimetre
// of the reading.
inline constexpr InterfaceText kScaleBarText{"scaleBar", "1 cm"};
// The caption of the bar of the map's greys under the electrons' table, with the field they stand for.
inline constexpr InterfaceText kColourBarText{"colourBar", "Feld der Karte"};

// A task: the menu and the heading over its question, "Teilen …", the dialogs that set a task
// and check a pupil's code, and what a task's view and its locked controls say.
inline constexpr InterfaceText kTaskText{"task", "Aufgabe"};
inline constexpr InterfaceText kSetTaskText{"setTask", "Aufgabe stellen …"};
inline constexpr InterfaceText kSetTaskTitleText{"setTaskTitle", "Aufgabe stellen"};
inline constexpr InterfaceText kCheckCodeText{"checkCode", "Code prüfen …"};
inline constexpr InterfaceText kCheckCodeTitleText{"checkCodeTitle", "Code prüfen"};
inline constexpr InterfaceText kShareText{"share", "Teilen …"};
inline constexpr InterfaceText kShareTitleText{"shareTitle", "Teilen"};
inline constexpr InterfaceText kCopyLinkText{"copyLink", "Link kopieren"};
inline constexpr InterfaceText kLinkText{"link", "Link"};
inline constexpr InterfaceText kQrCodeText{"qrCode", "QR-Code des Links"};
inline constexpr InterfaceText kWebAddressText{"webAddress", "Adresse, unter der die Seite im Netz steht:"};
inline constexpr InterfaceText kFreeSettingsText{"freeSettings", "Die Schülerinnen und Schüler dürfen ändern:"};
inline constexpr InterfaceText kGoalHitsText{"goalHits", "Treffer auf dem Target, mindestens:"};
inline constexpr InterfaceText kGoalSpotText{"goalSpot", "Fleckbreite höchstens (px):"};
inline constexpr InterfaceText kGoalAnySpotText{"goalAnySpot", "beliebig"};
inline constexpr InterfaceText kQuestionText{"question", "Frage an die Klasse:"};
inline constexpr InterfaceText kCodeText{"code", "Code:"};
inline constexpr InterfaceText kCheckText{"check", "Prüfen"};
inline constexpr InterfaceText kSolvedText{"solved", "Geschafft"};
inline constexpr InterfaceText kCopyCodeText{"copyCode", "Code kopieren"};
inline constexpr InterfaceText kLockedText{"locked", "In dieser Aufgabe festgelegt"};

/// The texts above, for the page's build step.
inline constexpr InterfaceText kInterfaceTexts[] = {
    kCopyPictureText, kSavePictureText,    kSaveTracksText, kHoldComparisonText,  kClearComparisonText,
    kOpenDiagramText, kLargerText,         kSmallerText,    kOriginalSizeText,    kSaveDataText,
    kDiagramAxisText, kSpreadsheetCsvText, kCommaCsvText,   kSaveTracksTitleText, kAtTargetText,
    kLiveTracksText,  kComparisonText,
    kFileMenuText, kEditMenuText, kComparisonMenuText, kViewMenuText, kHelpMenuText, kPrintMenuText, kQuitText,
    kFullScreenText, kInfoMenuText, kGuideText, kShortcutsText, kAboutText, kMenuButtonText,
    kMenuBarKeyText, kDrawingAreaMenuKeyText, kCloseInfoKeyText, kNextControlKeyText, kScrollBarStepKeyText,
    kScrollBarPageKeyText, kScrollBarEndKeyText, kPressButtonKeyText, kArrowKeysText, kPageKeysText,
    kHomeEndKeysText, kTabKeysText, kPressKeysText, kMenuKeysText,
    kInfoTitleText, kInfoParagraphTexts[0], kInfoParagraphTexts[1], kInfoParagraphTexts[2],
    kUniformDipoleHeadingText, kGradientDipoleHeadingText, kTopViewText, kSideViewText,
    kElectronsText, kMotionText, kProbeText, kSaveElectronsText, kSaveElectronsTitleText, kPlayText, kPauseText,
    kStepBackText, kStepForwardText, kMotionSpeedText, kMotionTimeText, kScaleBarText, kColourBarText,
    kTaskText, kSetTaskText, kSetTaskTitleText, kCheckCodeText, kCheckCodeTitleText, kShareText, kShareTitleText,
    kCopyLinkText, kLinkText, kQrCodeText, kWebAddressText, kFreeSettingsText, kGoalHitsText, kGoalSpotText,
    kGoalAnySpotText, kQuestionText, kCodeText, kCheckText, kSolvedText, kCopyCodeText, kLockedText,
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

// The field probe's words, which the core puts together into the probe's lines: what lies
// under the probe, the field there in the model's units and in tesla, and the radius of the
// middle electron's circle there.
inline constexpr std::string_view kProbeNoFieldText = "kein Feld";
inline constexpr std::string_view kProbeGreyLevelText = "Grauwert";
inline constexpr std::string_view kProbeUniformText = "gleichförmiges Feld";
inline constexpr std::string_view kProbeArrowText = "Pfeil: auch hier wirkt ein Feld";
inline constexpr std::string_view kProbeModelUnitsText = "Modell";
inline constexpr std::string_view kProbeMiddleElectronText = "Elektron 3";
inline constexpr std::string_view kProbeStraightText = "keine Ablenkung";

// The electrons' table: its columns' headings, the end of a track that misses the target,
// and the figures under the table, each before its value.
inline constexpr std::string_view kElectronColumnHeadings[] = {
    "Nr.", "v (Modell)", "p·c (MeV)", "T (MeV)", "Ende (px)", "Weg (px)", "Weg (cm)", "Flugzeit (Modell)",
    "Flugzeit (ns)",
};
inline constexpr std::string_view kLeavesPictureText = "verlässt das Bild";
inline constexpr std::string_view kCentreFieldLabel = "Feld in der Magnetmitte:";
inline constexpr std::string_view kSpotWidthLabel = "Fleckbreite:";
inline constexpr std::string_view kTargetDepthLabel = "Target unter der Eintrittslinie:";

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
