#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace umlenkmagnet {

// The messages that more than one front end shows: what is wrong with a named value, as
// the command line's values and the page address's parameters give them, and why a file
// could not be written, which the window and the command line both report. %1, %2, ...
// stand for the parts filled in, as Qt's QString::arg and fillIn below both take them.

// A named value's fault, one line each: the name, the value as typed, the reason, what is allowed.
inline constexpr std::string_view kBadValueMessage = "%1 »%2«: %3. Erlaubt: %4.";
inline constexpr std::string_view kMissingValueMessage = "%1: Wert fehlt. Erlaubt: %2.";
inline constexpr std::string_view kRepeatedValueMessage = "%1 ist mehrfach angegeben. Erlaubt: %2, einmal.";
inline constexpr std::string_view kUnknownNameMessage = "Unbekannter Name »%1«. Erlaubt: %2.";

// The reasons, in the order a value is checked.
inline constexpr std::string_view kMissingValueReason = "Wert fehlt";
inline constexpr std::string_view kUnknownWordReason = "unbekannter Wert";
inline constexpr std::string_view kNotWholeNumberReason = "keine ganze Zahl";
inline constexpr std::string_view kNotANumberReason = "keine Zahl";
inline constexpr std::string_view kTooManyDecimalsReason = "mehr als %1 Stellen nach dem Komma";
// A value beside a scroll bar that no position has: the values and positions on either side.
inline constexpr std::string_view kBetweenPositionsReason =
    "keine Stellung hat diesen Wert; er liegt zwischen %1 (%2) und %3 (%4)";
inline constexpr std::string_view kOutOfRangeReason = "außerhalb des erlaubten Bereichs";
inline constexpr std::string_view kNotAPairReason = "»%1« ist kein Paar name:wert";
inline constexpr std::string_view kUnknownSettingReason = "unbekannte Einstellung »%1«";
inline constexpr std::string_view kRepeatedSettingReason = "%1 ist mehrfach angegeben";
inline constexpr std::string_view kPairFaultReason = "%1 »%2«: %3";

// What is allowed instead.
inline constexpr std::string_view kWholeNumberAllowed = "eine ganze Zahl von %1 bis %2";
// A setting written with decimals: its positions, then its values as they are shown.
inline constexpr std::string_view kDisplayValueAllowed = "%1 oder ein angezeigter Wert von %2 bis %3";
inline constexpr std::string_view kEitherWordAllowed = "»%1« oder »%2«";
inline constexpr std::string_view kPairsAllowed = "Paare name:wert, durch Kommas getrennt, mit den Namen %1";
inline constexpr std::string_view kEachSettingOnceAllowed = "jede Einstellung höchstens einmal";
inline constexpr std::string_view kSettingTakesAllowed = "%1 nimmt %2";
// A list of names: "a, b und c".
inline constexpr std::string_view kListSeparator = ", ";
inline constexpr std::string_view kLastListSeparator = " und ";

// A file that could not be written: its name and the reason; the command line puts the
// option before it.
inline constexpr std::string_view kCannotWriteMessage = "»%1« kann nicht geschrieben werden: %2.";
inline constexpr std::string_view kIsAFolderReason = "das ist ein Ordner";
inline constexpr std::string_view kNoWritePermissionReason = "keine Schreibberechtigung";
inline constexpr std::string_view kNotAFolderReason = "»%1« ist kein Ordner";
inline constexpr std::string_view kMissingFolderReason = "der Ordner »%1« existiert nicht";
inline constexpr std::string_view kNameTooLongReason = "der Dateiname ist länger als %1 Bytes";
inline constexpr std::string_view kNoWritePermissionInFolderReason = "keine Schreibberechtigung im Ordner »%1«";
inline constexpr std::string_view kCannotCreateReason = "die Datei lässt sich nicht anlegen";
inline constexpr std::string_view kCannotReplaceReason = "die vorhandene Datei lässt sich nicht ersetzen";
inline constexpr std::string_view kOutOfResourcesReason = "dem System fehlen Mittel, etwa Speicherplatz";
inline constexpr std::string_view kWriteErrorReason = "Schreibfehler";

/// The pattern with %1, %2, ... replaced by the parts in their order; "%" before anything
/// else stays as it is. A part is never searched for markers itself.
inline std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> parts)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && '1' <= next && next <= '9' && index < parts.size()) {
            text += *(parts.begin() + index);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// A task's values: the settings a pupil may change, what counts as solved and the question.
inline constexpr std::string_view kUnknownConditionReason = "unbekannte Bedingung »%1«";
inline constexpr std::string_view kNotUtf8Reason = "kein gültiger UTF-8-Text";
inline constexpr std::string_view kControlCharacterReason = "Steuerzeichen sind nicht erlaubt";
inline constexpr std::string_view kQuestionTooLongReason = "im Link %1 Bytes lang, mehr als ein ganzer Link haben darf";
inline constexpr std::string_view kFreeSettingsAllowed = "Namen von Einstellungen, durch Kommas getrennt: %1";
inline constexpr std::string_view kGoalAllowed =
    "Paare name:wert, durch Kommas getrennt: %1:N (mindestens N von %2 Teilchen treffen das Target, N von 1 bis %2) "
    "und %3:N (Fleckbreite höchstens N px, N von 1 bis %4; dafür müssen alle %2 treffen, wenn %1 nicht weniger "
    "verlangt)";
inline constexpr std::string_view kQuestionAllowed = "Text ohne Steuerzeichen; der ganze Link höchstens %1 Bytes";
// A goal or a question without the free settings, which alone make a task.
inline constexpr std::string_view kNoTaskWithoutFreeSettingsReason = "ohne %1 gibt es keine Aufgabe";
inline constexpr std::string_view kOnlyWithFreeSettingsAllowed = "%1 nur zusammen mit %2";

// A task's link: the address the page is published at, and a link too long for its QR code.
inline constexpr std::string_view kBadAddressMessage = "Adresse »%1«: %2. Erlaubt: %3.";
inline constexpr std::string_view kNotWebAddressReason = "keine Adresse mit http:, https: oder file:";
inline constexpr std::string_view kNoHostReason = "ohne Rechnernamen";
inline constexpr std::string_view kAddressTooLongReason = "zu lang für einen Link von höchstens %1 Bytes";
inline constexpr std::string_view kWebAddressAllowed =
    "eine Adresse, die mit http://, https:// oder file: beginnt, ohne Steuerzeichen";
inline constexpr std::string_view kLinkTooLongMessage =
    "Der Link hätte %1 Bytes; als QR-Code gut lesbar bleiben höchstens %2. Die Frage muss um mindestens %3 Bytes "
    "kürzer sein (ein Umlaut zählt 6 Bytes, ein Leerzeichen 3).";

// A pupil's code that is refused: the code as typed and the reason.
inline constexpr std::string_view kBadCodeMessage = "Code »%1«: %2.";
inline constexpr std::string_view kCodeLengthReason = "ein Code hat %1 Zeichen, in zwei Gruppen zu %2";
inline constexpr std::string_view kCodeCharacterReason = "»%1« kommt in keinem Code vor";
inline constexpr std::string_view kCodeCheckReason =
    "falsch abgeschrieben: die Prüfzeichen passen nicht zu den übrigen Zeichen";
inline constexpr std::string_view kCodeOtherTaskReason = "der Code gehört zu einer anderen Aufgabe";
inline constexpr std::string_view kCodeNotSolvedReason = "mit seinen Einstellungen ist das Ziel nicht erreicht";

// The verdict on a pupil's code, one line: the code as typed, then the free settings it
// stands for or why it is refused.
inline constexpr std::string_view kValidCodeVerdict = "%1: gültig, %2";
inline constexpr std::string_view kInvalidCodeVerdict = "%1: ungültig, %2";

// A task's view: the goal as a sentence, and what follows a run that meets it.
inline constexpr std::string_view kGoalAllHitsSentence = "Ziel: alle %1 Elektronen treffen das Target";
inline constexpr std::string_view kGoalSomeHitsSentence = "Ziel: mindestens %1 von %2 Elektronen treffen das Target";
inline constexpr std::string_view kGoalSpotClause = ", der Fleck ist höchstens %1 px breit";
inline constexpr std::string_view kSolvedSentence = "Geschafft! Dein Code: %1";
inline constexpr std::string_view kNotSolvedSentence = "Noch nicht geschafft.";

// A link shared from an address that only this computer reaches: a file on it, or a server
// on it.
inline constexpr std::string_view kLocalAddressSentence =
    "Diese Adresse erreichen nur Sie an diesem Rechner: Damit die Schülerinnen und Schüler die Seite öffnen "
    "können, legen Sie die Datei umlenkmagnet.html auf einen Webserver der Schule (etwa in den Ordner einer "
    "Schul-Homepage) und teilen die Adresse, unter der sie dort steht.";

// "Aufgabe stellen …" without a setting ticked, and "Code prüfen …" without a task open.
inline constexpr std::string_view kNoFreeSettingSentence =
    "Kreuzen Sie mindestens eine Einstellung an, die die Schülerinnen und Schüler ändern dürfen.";
inline constexpr std::string_view kNoTaskOpenSentence =
    "Es ist keine Aufgabe geöffnet: Öffnen Sie den Link der Aufgabe, dann prüfen Sie die Codes.";

} // namespace umlenkmagnet
