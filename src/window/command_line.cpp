/*
 * Turns the program's arguments into a checked CommandLine, or throws a UsageError in German for
 * the first thing found wrong. Qt's parser splits the arguments; repeated options, values, output
 * paths and stray arguments are then checked in that order, which decides the message when several
 * things are wrong. One table of options with a value feeds the parser, the repeat check and the
 * lists of allowed values. The start mode is chosen last, once everything has passed.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <charconv>

namespace umlenkmagnet {

namespace {

const QString kFieldScale = QStringLiteral("magnetfeld");
const QString kDispersion = QStringLiteral("dispersion");
const QString kGradient = QStringLiteral("gradient");
const QString kTargetTop = QStringLiteral("target");
const QString kPicture = QString::fromLatin1(kPictureOption);
const QString kTracks = QString::fromLatin1(kTracksOption);
const QString kHelp = QStringLiteral("hilfe");
const QString kHelpShort = QStringLiteral("h");
const QString kGradientOn = QStringLiteral("ein");
const QString kGradientOff = QStringLiteral("aus");

struct ValueOption {
    QString name;
    QString allowed;  // German description of the values the option takes
};

QString rangeText(int min, int max)
{
    return QStringLiteral("eine ganze Zahl von %1 bis %2").arg(min).arg(max);
}

// An option added to this table is accepted by the parser and checked for repeats. Reading its
// value, the usage text and the list in the message for unknown options are separate places to
// extend. It also counts as a setting unless parseCommandLine excludes it.
const QList<ValueOption>& valueOptions()
{
    static const QList<ValueOption> options = {
        {kFieldScale, rangeText(kFieldScaleMin, kFieldScaleMax)},
        {kDispersion, rangeText(kDispersionMin, kDispersionMax)},
        {kGradient, QStringLiteral("»ein« oder »aus«")},
        {kTargetTop, rangeText(kTargetTopMin, kTargetTopMax)},
        {kPicture, QStringLiteral("ein Dateiname")},
        {kTracks, QStringLiteral("ein Dateiname oder »-« für die Standardausgabe")},
    };
    return options;
}

// The empty result for a name outside the table also tells rejectParseFailure that the name is no
// option with a value.
QString allowedValues(const QString& name)
{
    for (const ValueOption& option : valueOptions()) {
        if (option.name == name) {
            return option.allowed;
        }
    }
    return {};
}

// A single letter gets one dash and a longer name two: "h" becomes "-h", "bild" becomes "--bild".
QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

[[noreturn]] void rejectValue(const QString& name, const QString& value, const QString& reason)
{
    // One arg() call with all the texts fills the markers in a single pass, so a "%3" typed by the
    // user is quoted as it is and not taken for a marker.
    throw UsageError(QStringLiteral("%1 »%2«: %3. Erlaubt: %4.").arg(dashed(name), value, reason, allowedValues(name)));
}

[[noreturn]] void rejectMissingValue(const QString& name)
{
    throw UsageError(QStringLiteral("%1: Wert fehlt. Erlaubt: %2.").arg(dashed(name), allowedValues(name)));
}

void addOptions(QCommandLineParser& parser)
{
    for (const ValueOption& option : valueOptions()) {
        parser.addOption(QCommandLineOption(option.name, option.allowed, QStringLiteral("wert")));
    }
    parser.addOption(QCommandLineOption({kHelpShort, kHelp}, QStringLiteral("Hilfe")));
}

// The parser only says in English what went wrong, so the cause is worked out here.
[[noreturn]] void rejectParseFailure(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        throw UsageError(QStringLiteral("Unbekannte Option »%1«. Erlaubt: --%2, --%3, --%4, --%5, --%6, --%7 und --%8.")
                             .arg(dashed(unknown.first()), kFieldScale, kDispersion, kGradient, kTargetTop, kPicture,
                                  kTracks, kHelp));
    }
    // The parser takes whatever follows an option as its value, so it misses a value only when the
    // option is the last argument.
    const QString& last = arguments.last();
    if (last.startsWith(QStringLiteral("--")) && !allowedValues(last.mid(2)).isEmpty()) {
        rejectMissingValue(last.mid(2));
    }
    // The one failure left is a value given to the only option that takes none, as in "--hilfe=ja".
    throw UsageError(QStringLiteral("%1 nimmt keinen Wert.").arg(dashed(kHelp)));
}

void rejectPositionalArguments(const QCommandLineParser& parser)
{
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        throw UsageError(QStringLiteral("Unerwartetes Argument »%1«. Alle Angaben sind Optionen mit Wert, "
                                        "etwa --%2 630.")
                             .arg(positional.first(), kFieldScale));
    }
}

void rejectRepeatedOptions(const QCommandLineParser& parser)
{
    // The parser lists a name once for each time it was given. Without this check value() would
    // quietly return the last of several values.
    const QStringList found = parser.optionNames();
    for (const ValueOption& option : valueOptions()) {
        if (found.count(option.name) > 1) {
            throw UsageError(QStringLiteral("%1 ist mehrfach angegeben. Jede Option darf nur einmal vorkommen.")
                                 .arg(dashed(option.name)));
        }
    }
    // The short and the long name are listed as they were typed, so "-h --hilfe" shows up only in
    // the sum of both counts.
    if (found.count(kHelp) + found.count(kHelpShort) > 1) {
        throw UsageError(QStringLiteral("%1 ist mehrfach angegeben.").arg(dashed(kHelp)));
    }
}

// The option's value; a value that is itself an option means the value was left out.
QString presentValue(const QCommandLineParser& parser, const QString& name)
{
    QString value = parser.value(name);
    // Two dashes are needed to count as an option, so "-5" goes on to the number check and "-" can
    // stand for standard output. An empty value comes from "--bild=", for example.
    if (value.isEmpty() || value.startsWith(QStringLiteral("--"))) {
        rejectMissingValue(name);
    }
    return value;
}

int wholeNumber(const QCommandLineParser& parser, const QString& name, int defaultValue, int min, int max)
{
    if (!parser.isSet(name)) {
        return defaultValue;
    }
    const QString text = presentValue(parser, name);
    // The bytes need a variable of their own because the pointer that from_chars returns points
    // into them. from_chars ignores the locale and accepts neither leading spaces nor a plus sign,
    // so "+630" is no whole number here.
    const QByteArray digits = text.toUtf8();
    int number = 0;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), number);
    // Parsing stops at the first character that does not fit, so "630x" and "630.5" yield 630 with
    // the end short of the text.
    const bool wholeText = end == digits.constData() + digits.size();
    // A number too large for int is still a whole number, so "99999999999" is reported as out of
    // range, while "99999999999x" falls through to the next check.
    if (error == std::errc::result_out_of_range && wholeText) {
        rejectValue(name, text, QStringLiteral("außerhalb des erlaubten Bereichs"));
    }
    if (error != std::errc() || !wholeText) {
        rejectValue(name, text, QStringLiteral("keine ganze Zahl"));
    }
    if (number < min || number > max) {
        rejectValue(name, text, QStringLiteral("außerhalb des erlaubten Bereichs"));
    }
    return number;
}

bool gradientOn(const QCommandLineParser& parser)
{
    if (!parser.isSet(kGradient)) {
        return true;
    }
    // The comparison is exact, so "Ein" with a capital letter is rejected.
    const QString value = presentValue(parser, kGradient);
    if (value != kGradientOn && value != kGradientOff) {
        rejectValue(kGradient, value, QStringLiteral("unbekannter Wert"));
    }
    return value == kGradientOn;
}

TracerSettings tracerSettings(const QCommandLineParser& parser)
{
    const TracerSettings defaults;
    // This starts from the defaults as well, so whatever is not assigned below keeps its default.
    TracerSettings settings;
    settings.fieldScalePosition =
        wholeNumber(parser, kFieldScale, defaults.fieldScalePosition, kFieldScaleMin, kFieldScaleMax);
    settings.dispersionPosition =
        wholeNumber(parser, kDispersion, defaults.dispersionPosition, kDispersionMin, kDispersionMax);
    settings.gradientOn = gradientOn(parser);
    settings.target.top = wholeNumber(parser, kTargetTop, defaults.target.top, kTargetTopMin, kTargetTopMax);
    return settings;
}

// An empty path can stand for an output not asked for because presentValue rejects an option given
// with an empty value.
QString outputPath(const QCommandLineParser& parser, const QString& name)
{
    return parser.isSet(name) ? presentValue(parser, name) : QString();
}

QString comparablePath(const QString& path)
{
    const QFileInfo info(path);
    // Qt resolves links and dots only for a file that exists and otherwise returns an empty text.
    // The cleaned absolute path then still makes "a/../x.png" and "x.png" equal.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

void rejectUnusableOutputs(const CommandLine& commandLine)
{
    if (commandLine.picturePath == QLatin1String(kStandardOutputPath)) {
        rejectValue(kPicture, commandLine.picturePath,
                    QStringLiteral("ein Bild kann nicht auf die Standardausgabe geschrieben werden"));
    }
    // A track path of "-" names the stream and no file, so it is left out of the comparison.
    if (!commandLine.picturePath.isEmpty() && commandLine.tracksPath != QLatin1String(kStandardOutputPath)
        && comparablePath(commandLine.picturePath) == comparablePath(commandLine.tracksPath)) {
        throw UsageError(QStringLiteral("--%1 und --%2 nennen dieselbe Datei »%3«. Erlaubt: zwei verschiedene Dateien.")
                             .arg(kPicture, kTracks, commandLine.tracksPath));
    }
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    // parse() only reports failure, whereas process() would print the parser's own message and end
    // the program.
    if (!parser.parse(arguments)) {
        rejectParseFailure(parser, arguments);
    }
    rejectRepeatedOptions(parser);

    // Values come before stray arguments: "--magnetfeld --bild x" lacks a value rather than having an extra "x".
    CommandLine commandLine;
    commandLine.settings = tracerSettings(parser);
    commandLine.picturePath = outputPath(parser, kPicture);
    commandLine.tracksPath = outputPath(parser, kTracks);
    rejectUnusableOutputs(commandLine);
    rejectPositionalArguments(parser);

    // What counts is that the option was given, not its value: a setting given with its default
    // value sets this too.
    commandLine.settingsGiven = std::any_of(valueOptions().begin(), valueOptions().end(), [&](const ValueOption& option) {
        return option.name != kPicture && option.name != kTracks && parser.isSet(option.name);
    });
    const bool anyOutput = !commandLine.picturePath.isEmpty() || !commandLine.tracksPath.isEmpty();
    // Help wins over the outputs, but only after all the checks: "--hilfe --magnetfeld abc" is
    // still a usage error.
    if (parser.isSet(kHelp)) {
        commandLine.mode = StartMode::Help;
    } else {
        commandLine.mode = anyOutput ? StartMode::Headless : StartMode::Window;
    }
    return commandLine;
}

QString usageText()
{
    const TracerSettings defaults;
    // The first arg() fills %1 to %7 at once. Each later call replaces the lowest marker left,
    // from %8 to %16, so the order of the calls must follow the numbers in the text.
    return QStringLiteral(
               "Aufruf: umlenkmagnet [OPTIONEN]\n"
               "\n"
               "Ohne Optionen öffnet sich das Fenster der Simulation. Mit --%5 oder --%6\n"
               "rechnet das Programm einen Durchlauf ohne Fenster, schreibt die Ausgaben\n"
               "und eine kurze Zusammenfassung und endet.\n"
               "\n"
               "Einstellungen:\n"
               "  --%1 N    Magnetfeld B, ganze Zahl von %8 bis %9 (Vorgabe %10)\n"
               "  --%2 N    Dispersion der Geschwindigkeiten, %11 bis %12 (Vorgabe %13)\n"
               "  --%3 W      Magnetfeldgradient, »ein« oder »aus« (Vorgabe ein)\n"
               "  --%4 N        Oberkante des Targets, %14 bis %15 (Vorgabe %16)\n"
               "\n"
               "Ausgaben:\n"
               "  --%5 DATEI      Zeichenfläche nach dem Durchlauf als PNG-Bild, 720 × 680\n"
               "  --%6 DATEI    Bahnpunkte als CSV; »-« schreibt sie auf die Standardausgabe\n"
               "\n"
               "  -h, --%7       diese Hilfe zeigen\n"
               "\n"
               "Rückgabewert: 0 bei Erfolg, 1 wenn eine Ausgabe nicht geschrieben werden\n"
               "konnte, 2 bei falschen Angaben.\n")
        .arg(kFieldScale, kDispersion, kGradient, kTargetTop, kPicture, kTracks, kHelp)
        .arg(kFieldScaleMin)
        .arg(kFieldScaleMax)
        .arg(defaults.fieldScalePosition)
        .arg(kDispersionMin)
        .arg(kDispersionMax)
        .arg(defaults.dispersionPosition)
        .arg(kTargetTopMin)
        .arg(kTargetTopMax)
        .arg(defaults.target.top);
}

QString printableText(const QString& text)
{
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        // Control characters include the line feed, the tab and the escape that starts terminal
        // sequences; the Unicode line and paragraph separators have categories of their own.
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph) {
            printable += QStringLiteral("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper();
        } else {
            printable += c;
        }
    }
    return printable;
}

} // namespace umlenkmagnet
