#pragma once

#include <string_view>

namespace umlenkmagnet {

// The texts that the command line alone shows, in UTF-8: its options' names and help, its
// own messages and the summary of a run. The messages about the settings' values and about
// files that cannot be written are the core's (message_texts.h), as the page and the window
// show them too. %1, %2, ... stand for the parts filled in.

// The options' names; the first of each is the one the help and the messages use.
inline constexpr std::string_view kPictureOptionName = "bild";
inline constexpr std::string_view kTracksOptionName = "bahnen";
inline constexpr std::string_view kElectronsOptionName = "elektronen";
inline constexpr std::string_view kDiagramOptionName = "diagramm";
inline constexpr std::string_view kDiagramDataOptionName = "diagramm-daten";
inline constexpr std::string_view kSpreadsheetOptionName = "semikolon";
inline constexpr std::string_view kTaskLinkOptionName = "aufgabe-link";
inline constexpr std::string_view kCodeCheckOptionName = "code-pruefen";
inline constexpr std::string_view kWebAddressOptionName = "web-adresse";
inline constexpr std::string_view kHelpOptionName = "hilfe";
inline constexpr std::string_view kShortHelpOptionName = "h";
// "--help" too, as users type it by habit.
inline constexpr std::string_view kEnglishHelpOptionName = "help";

// What the help puts after an option for its value.
inline constexpr std::string_view kNumberValueName = "N";
inline constexpr std::string_view kWordValueName = "W";
inline constexpr std::string_view kPairsValueName = "PAARE";
inline constexpr std::string_view kFileValueName = "DATEI";
inline constexpr std::string_view kAxisValueName = "A";
inline constexpr std::string_view kNamesValueName = "NAMEN";
inline constexpr std::string_view kConditionsValueName = "BEDINGUNGEN";
inline constexpr std::string_view kTextValueName = "TEXT";
inline constexpr std::string_view kBaseValueName = "BASIS";
inline constexpr std::string_view kCodeValueName = "CODE";
inline constexpr std::string_view kAddressValueName = "URL";

// What the help says each option does.
inline constexpr std::string_view kFieldScaleMeaning = "Magnetfeld B";
inline constexpr std::string_view kDispersionMeaning = "Dispersion der Geschwindigkeiten";
inline constexpr std::string_view kGradientMeaning = "Magnetfeldgradient";
inline constexpr std::string_view kTargetMeaning = "Oberkante des Targets";
inline constexpr std::string_view kComparisonMeaning =
    "Vergleichsbahnen in Orange unter den Bahnen, etwa gradient:aus oder\n"
    "gradient:aus,magnetfeld:600; was nicht genannt ist, gilt wie oben;\n"
    "angezeigte Werte mit Punkt, etwa dispersion:8.0%";
inline constexpr std::string_view kPictureMeaning = "Zeichenfläche nach dem Durchlauf als PNG-Bild, %1 × %2";
inline constexpr std::string_view kTracksMeaning = "Bahnpunkte als CSV; »-« schreibt sie auf die Standardausgabe";
inline constexpr std::string_view kElectronsMeaning =
    "Die fünf Elektronen als CSV: Impuls, Energie, Weg und Flugzeit;\n"
    "»-« schreibt sie auf die Standardausgabe";
inline constexpr std::string_view kDiagramMeaning = "Diagramm der Fleckbreite mit und ohne Gradient als PNG-Bild, %1 × %2";
inline constexpr std::string_view kDiagramDataMeaning = "Werte des Diagramms als CSV, eine Zeile je Stellung der Achse";
inline constexpr std::string_view kDiagramAxisMeaning = "Achse des Diagramms: %1 oder %2 (Vorgabe %3)";
inline constexpr std::string_view kSpreadsheetMeaning =
    "CSV für Tabellenkalkulation: Semikolons und das Dezimaltrennzeichen\n"
    "der Spracheinstellung (LC_ALL, LC_NUMERIC, LANG) statt Kommas";
inline constexpr std::string_view kFreeSettingsMeaning =
    "stellt eine Aufgabe: die Einstellungen, die frei bleiben, etwa magnetfeld;\n"
    "die übrigen bleiben, wie oben angegeben";
inline constexpr std::string_view kGoalMeaning = "Ziel der Aufgabe, etwa treffer:5,fleck:3 (Vorgabe %1)";
inline constexpr std::string_view kQuestionMeaning = "Frage der Aufgabe, als Text gezeigt";
inline constexpr std::string_view kTaskLinkMeaning =
    "den Link der Aufgabe auf die Seite unter BASIS ausgeben, etwa\nhttps://schule.example/umlenkmagnet/";
inline constexpr std::string_view kCodeCheckMeaning =
    "einen Code der Aufgabe prüfen; »-« prüft einen Code je Zeile\nder Standardeingabe";
inline constexpr std::string_view kWebAddressMeaning =
    "die Adresse, unter der die Seite im Netz steht, für die Links von\n"
    "»Teilen …« und »Aufgabe stellen …« im Fenster";
inline constexpr std::string_view kHelpMeaning = "diese Hilfe zeigen";
// A setting's lines in the help: its meaning and its value at start, then its values.
inline constexpr std::string_view kSettingHelp = "%1 (Vorgabe %3):\n%2";

// What the file options take.
inline constexpr std::string_view kFileAllowed = "ein Dateiname";
inline constexpr std::string_view kFileOrStandardOutputAllowed = "ein Dateiname oder »-« für die Standardausgabe";
inline constexpr std::string_view kCodeOrStandardInputAllowed =
    "ein Code wie 7K3QW-M2XPD oder »-« für einen Code je Zeile der Standardeingabe";

// The command line's own faults.
inline constexpr std::string_view kUnknownOptionMessage = "Unbekannte Option »%1«. Erlaubt: %2.";
inline constexpr std::string_view kTakesNoValueMessage = "%1 nimmt keinen Wert.";
inline constexpr std::string_view kRepeatedOptionMessage =
    "%1 ist mehrfach angegeben. Jede Option darf nur einmal vorkommen.";
inline constexpr std::string_view kUnexpectedArgumentMessage =
    "Unerwartetes Argument »%1«. Alle Angaben sind Optionen mit Wert, etwa --%2 %3.";
inline constexpr std::string_view kPictureToStandardOutputReason =
    "ein Bild kann nicht auf die Standardausgabe geschrieben werden";
inline constexpr std::string_view kDiagramDataToStandardOutputReason =
    "die Tabelle des Diagramms wird in eine Datei geschrieben";
inline constexpr std::string_view kStandardOutputTwiceMessage =
    "%1 und %2 schreiben beide auf die Standardausgabe. Erlaubt: »-« für eine der beiden Tabellen.";
inline constexpr std::string_view kSameFileMessage = "%1 und %2 nennen dieselbe Datei »%3«. Erlaubt: zwei verschiedene Dateien.";
// --semikolon without a table to write: %1 is the option, %2, %3 and %4 those of the tables.
inline constexpr std::string_view kSpreadsheetWithoutTableMessage =
    "%1 gilt nur für Dateien mit Tabellen; das Fenster fragt beim Speichern nach der Art der CSV. "
    "Erlaubt: zusammen mit %2, %3 oder %4.";
inline constexpr std::string_view kNotUtf8Message =
    "Das Argument »%1« ist kein gültiger UTF-8-Text. Erlaubt: Namen und Werte in UTF-8.";
inline constexpr std::string_view kStandardOutputFailedMessage = "Die Standardausgabe lässt sich nicht schreiben.";
// The task's link and the check of codes: %1 is the option, %2 what it needs or excludes.
inline constexpr std::string_view kNeedsTaskMessage = "%1 braucht eine Aufgabe. Erlaubt: %1 zusammen mit %2.";
inline constexpr std::string_view kTaskModeAloneMessage =
    "%1 und %2 gehen nicht zusammen. Erlaubt: %1 nur mit den Einstellungen und %3.";
inline constexpr std::string_view kNoCodesMessage = "Auf der Standardeingabe steht kein Code.";

// The usage that --hilfe prints: the options of the settings, of the outputs, of the tasks
// and the help's own.
inline constexpr std::string_view kUsageText =
    "Aufruf: umlenkmagnet [OPTIONEN]\n"
    "\n"
    "Ohne Optionen öffnet sich das Fenster der Simulation. Mit einer der\n"
    "Ausgaben, etwa %1 oder %2, rechnet das Programm ohne Fenster, schreibt\n"
    "die Ausgaben und eine kurze Zusammenfassung und endet.\n"
    "\n"
    "Einstellungen:\n%3"
    "\n"
    "Ausgaben:\n%4"
    "\n"
    "Aufgaben:\n%5"
    "\n"
    "%6"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 wenn eine Ausgabe nicht geschrieben werden\n"
    "konnte, 2 bei falschen Angaben, 3 wenn ein Code ungültig ist.\n";

// The summary of a run without a window: where each track ended, and the spots.
inline constexpr std::string_view kTrackSummary = "Teilchen %1: %2 bei (%3, %4) nach %5 Schritten";
inline constexpr std::string_view kEndedOnTarget = "Target";
inline constexpr std::string_view kEndedAtEdge = "Rand";

} // namespace umlenkmagnet
