#include "command_line.h"

#include <QCommandLineParser>
#include <QStringDecoder>

#include "comparison.h"
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace umlenkmagnet {

namespace {

// Room between the options and their meaning in the help.
constexpr int kHelpColumnGap = 4;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

OptionSpec settingOption(Setting setting, const char* valueName, const char* meaning)
{
    return {OptionKind::Setting, setting, {fromUtf8(settingName(setting))}, QString::fromUtf8(valueName),
            QString::fromUtf8(meaning), {}};
}

QString allowedOf(const OptionSpec& option)
{
    if (option.kind == OptionKind::Comparison) {
        return QString::fromStdString(comparisonAllowed());
    }
    if (option.kind == OptionKind::DiagramAxis) {
        return QString::fromStdString(allowedDiagramAxes());
    }
    return option.setting ? QString::fromStdString(allowedValues(*option.setting)) : option.allowed;
}

const OptionSpec& optionOf(OptionKind kind)
{
    const QList<OptionSpec>& options = commandLineOptions();
    return *std::find_if(options.begin(), options.end(), [kind](const OptionSpec& option) { return option.kind == kind; });
}

// The option a name given on the command line belongs to, or none.
const OptionSpec* optionNamed(const QString& name)
{
    for (const OptionSpec& option : commandLineOptions()) {
        if (option.names.contains(name)) {
            return &option;
        }
    }
    return nullptr;
}

QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

[[noreturn]] void rejectValue(const OptionSpec& option, const QString& value, const QString& reason)
{
    throw UsageError(QStringLiteral("%1 »%2«: %3. Erlaubt: %4.")
                         .arg(dashed(option.names.constFirst()), value, reason, allowedOf(option)));
}

[[noreturn]] void rejectMissingValue(const OptionSpec& option)
{
    throw UsageError(
        QStringLiteral("%1: Wert fehlt. Erlaubt: %2.").arg(dashed(option.names.constFirst()), allowedOf(option)));
}

void addOptions(QCommandLineParser& parser)
{
    for (const OptionSpec& option : commandLineOptions()) {
        parser.addOption(QCommandLineOption(option.names, option.meaning, option.valueName));
    }
}

QString knownOptionsText()
{
    QStringList names;
    for (const OptionSpec& option : commandLineOptions()) {
        names << dashed(option.names.constFirst());
    }
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

QString withoutDashes(const QString& argument)
{
    qsizetype dashes = 0;
    while (dashes < std::min<qsizetype>(argument.size(), 2) && argument[dashes] == QLatin1Char('-')) {
        ++dashes;
    }
    return argument.mid(dashes);
}

// An option's name as the user wrote it, with its dashes and without a value after "=".
QString spelledAs(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option.startsWith(QLatin1Char('-')) && withoutDashes(option) == name) {
            return option;
        }
    }
    return dashed(name);
}

// The parser only says in English what went wrong, so the cause is worked out here.
[[noreturn]] void rejectParseFailure(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        throw UsageError(QStringLiteral("Unbekannte Option »%1«. Erlaubt: %2.")
                             .arg(spelledAs(arguments, unknown.first()), knownOptionsText()));
    }
    const QString& last = arguments.last();
    const OptionSpec* lastOption = last.startsWith(QLatin1Char('-')) ? optionNamed(withoutDashes(last)) : nullptr;
    if (lastOption && !lastOption->valueName.isEmpty()) {
        rejectMissingValue(*lastOption);
    }
    // The one failure left is a value given to an option that takes none, as in "--hilfe=ja".
    for (const QString& argument : arguments.mid(1)) {
        const OptionSpec* option = optionNamed(withoutDashes(argument.section(QLatin1Char('='), 0, 0)));
        if (option && option->valueName.isEmpty() && argument.contains(QLatin1Char('='))) {
            throw UsageError(QStringLiteral("%1 nimmt keinen Wert.").arg(dashed(option->names.constFirst())));
        }
    }
    throw UsageError(QStringLiteral("%1 nimmt keinen Wert.").arg(dashed(optionOf(OptionKind::Help).names.constFirst())));
}

void rejectPositionalArguments(const QCommandLineParser& parser)
{
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        throw UsageError(QStringLiteral("Unerwartetes Argument »%1«. Alle Angaben sind Optionen mit Wert, "
                                        "etwa --%2 %3.")
                             .arg(positional.first(), fromUtf8(settingName(Setting::FieldScale)))
                             .arg(kExampleFieldScale));
    }
}

void rejectRepeatedOptions(const QCommandLineParser& parser)
{
    const QStringList found = parser.optionNames();
    for (const OptionSpec& option : commandLineOptions()) {
        const auto times = std::count_if(found.begin(), found.end(),
                                         [&](const QString& name) { return option.names.contains(name); });
        if (times > 1) {
            throw UsageError(QStringLiteral("%1 ist mehrfach angegeben. Jede Option darf nur einmal vorkommen.")
                                 .arg(dashed(option.names.constFirst())));
        }
    }
}

// The option's value; a value that is itself an option means the value was left out.
QString presentValue(const QCommandLineParser& parser, const OptionSpec& option)
{
    QString value = parser.value(option.names.constFirst());
    if (value.isEmpty() || value.startsWith(QStringLiteral("--"))) {
        rejectMissingValue(option);
    }
    return value;
}

void readSetting(const QCommandLineParser& parser, const OptionSpec& option, TracerSettings& settings)
{
    const QString text = presentValue(parser, option);
    const SettingValue value = parseSettingValue(*option.setting, text.toStdString());
    if (!value.ok) {
        rejectValue(option, text, QString::fromStdString(value.reason));
    }
    assignSetting(settings, *option.setting, value.value);
}

// The comparison is read against the run's own settings, so they must be read first.
void readComparison(const QCommandLineParser& parser, const OptionSpec& option, CommandLine& commandLine)
{
    const QString text = presentValue(parser, option);
    const ComparisonParse parsed = parseComparison(text.toStdString(), commandLine.settings);
    if (!parsed.ok) {
        throw UsageError(QStringLiteral("%1 »%2«: %3. Erlaubt: %4.")
                             .arg(dashed(option.names.constFirst()), text, QString::fromStdString(parsed.reason),
                                  QString::fromStdString(parsed.allowed)));
    }
    commandLine.comparison = parsed.settings;
}

QString comparablePath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

void readDiagramAxis(const QCommandLineParser& parser, const OptionSpec& option, CommandLine& commandLine)
{
    const QString text = presentValue(parser, option);
    const std::optional<Setting> axis = diagramAxisNamed(text.toStdString());
    if (!axis) {
        rejectValue(option, text, QStringLiteral("unbekannte Achse"));
    }
    commandLine.diagramAxis = *axis;
}

void rejectUnusableOutputs(const CommandLine& commandLine)
{
    const std::pair<OptionKind, const QString*> outputs[] = {{OptionKind::Picture, &commandLine.picturePath},
                                                             {OptionKind::Tracks, &commandLine.tracksPath},
                                                             {OptionKind::Diagram, &commandLine.diagramPath},
                                                             {OptionKind::DiagramData, &commandLine.diagramDataPath}};
    for (const auto& [kind, path] : outputs) {
        if (kind != OptionKind::Tracks && *path == QLatin1String(kStandardOutputPath)) {
            rejectValue(optionOf(kind), *path,
                        kind == OptionKind::DiagramData
                            ? QStringLiteral("die Tabelle des Diagramms wird in eine Datei geschrieben")
                            : QStringLiteral("ein Bild kann nicht auf die Standardausgabe geschrieben werden"));
        }
    }
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
        for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
            const QString& first = *outputs[i].second;
            const QString& second = *outputs[j].second;
            if (!first.isEmpty() && second != QLatin1String(kStandardOutputPath)
                && comparablePath(first) == comparablePath(second)) {
                throw UsageError(
                    QStringLiteral("%1 und %2 nennen dieselbe Datei »%3«. Erlaubt: zwei verschiedene Dateien.")
                        .arg(dashed(optionName(outputs[i].first)), dashed(optionName(outputs[j].first)), second));
            }
        }
    }
}

// "-h, --hilfe N" as the help shows an option: the short names first.
QString helpNames(const OptionSpec& option)
{
    QStringList names;
    for (const QString& name : option.names) {
        if (name.size() == 1) {
            names.prepend(dashed(name));
        } else if (name == option.names.constFirst()) {
            names << dashed(name);
        }
    }
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName.isEmpty()) {
        text += QLatin1Char(' ') + option.valueName;
    }
    return text;
}

QString helpMeaning(const OptionSpec& option)
{
    if (!option.setting) {
        return option.meaning;
    }
    const TracerSettings defaults;
    return QStringLiteral("%1, %2 (Vorgabe %3)")
        .arg(option.meaning, allowedOf(option), QString::fromStdString(settingText(defaults, *option.setting)));
}

} // namespace

const QList<OptionSpec>& commandLineOptions()
{
    static const QList<OptionSpec> options = {
        settingOption(Setting::FieldScale, "N", "Magnetfeld B"),
        settingOption(Setting::Dispersion, "N", "Dispersion der Geschwindigkeiten"),
        settingOption(Setting::Gradient, "W", "Magnetfeldgradient"),
        settingOption(Setting::TargetTop, "N", "Oberkante des Targets"),
        // After the settings: the comparison takes from them what it does not name.
        {OptionKind::Comparison, std::nullopt, {QStringLiteral("vergleich")}, QStringLiteral("PAARE"),
         QStringLiteral("Vergleichsbahnen in Orange unter den Bahnen, etwa gradient:aus oder\n"
                        "gradient:aus,magnetfeld:600; was nicht genannt ist, gilt wie oben"),
         {}},
        {OptionKind::Picture, std::nullopt, {QStringLiteral("bild")}, QStringLiteral("DATEI"),
         QStringLiteral("Zeichenfläche nach dem Durchlauf als PNG-Bild, 720 × 680"), QStringLiteral("ein Dateiname")},
        {OptionKind::Tracks, std::nullopt, {QStringLiteral("bahnen")}, QStringLiteral("DATEI"),
         QStringLiteral("Bahnpunkte als CSV; »-« schreibt sie auf die Standardausgabe"),
         QStringLiteral("ein Dateiname oder »-« für die Standardausgabe")},
        {OptionKind::Diagram, std::nullopt, {QStringLiteral("diagramm")}, QStringLiteral("DATEI"),
         QStringLiteral("Diagramm der Fleckbreite mit und ohne Gradient als PNG-Bild, 640 × 400"),
         QStringLiteral("ein Dateiname")},
        {OptionKind::DiagramData, std::nullopt, {QStringLiteral("diagramm-daten")}, QStringLiteral("DATEI"),
         QStringLiteral("Werte des Diagramms als CSV, eine Zeile je Stellung der Achse"),
         QStringLiteral("ein Dateiname")},
        {OptionKind::DiagramAxis, std::nullopt, {QStringLiteral("achse")}, QStringLiteral("A"),
         QStringLiteral("Achse des Diagramms: magnetfeld oder dispersion (Vorgabe dispersion)"), {}},
        {OptionKind::SpreadsheetCsv, std::nullopt, {QStringLiteral("semikolon")}, {},
         QStringLiteral("CSV für Tabellenkalkulation: Semikolons und das Dezimaltrennzeichen\n"
                        "der Spracheinstellung (LC_ALL, LC_NUMERIC, LANG) statt Kommas"),
         {}},
        // "--help" too, as users type it by habit.
        {OptionKind::Help, std::nullopt, {QStringLiteral("hilfe"), QStringLiteral("h"), QStringLiteral("help")}, {},
         QStringLiteral("diese Hilfe zeigen"), {}},
    };
    return options;
}

QString optionName(OptionKind kind)
{
    return optionOf(kind).names.constFirst();
}

QStringList decodeArguments(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString argument = utf8(QByteArrayView(argv[i]));
        // The program's own path is only shown, never used as a name.
        if (utf8.hasError() && i > 0) {
            throw UsageError(QStringLiteral("Das Argument »%1« ist kein gültiger UTF-8-Text. "
                                            "Erlaubt: Namen und Werte in UTF-8.")
                                 .arg(argument));
        }
        arguments << argument;
    }
    return arguments;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    // Read once: the view in the result refers to it for as long as the program runs.
    static const std::string systemDecimalSeparator = QLocale::system().decimalPoint().toStdString();
    return parseCommandLine(arguments, systemDecimalSeparator);
}

CommandLine parseCommandLine(const QStringList& arguments, std::string_view decimalSeparator)
{
    QCommandLineParser parser;
    // "-magnetfeld 630" means the long option, as many programs accept it, not -m -a -g ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions(parser);
    if (!parser.parse(arguments)) {
        rejectParseFailure(parser, arguments);
    }
    rejectRepeatedOptions(parser);

    // Values come before stray arguments: "--magnetfeld --bild x" lacks a value rather than having an extra "x".
    CommandLine commandLine;
    bool help = false;
    for (const OptionSpec& option : commandLineOptions()) {
        if (!parser.isSet(option.names.constFirst())) {
            continue;
        }
        switch (option.kind) {
        case OptionKind::Setting:
            readSetting(parser, option, commandLine.settings);
            commandLine.settingsGiven = true;
            break;
        case OptionKind::Comparison:
            readComparison(parser, option, commandLine);
            break;
        case OptionKind::Picture:
            commandLine.picturePath = presentValue(parser, option);
            break;
        case OptionKind::Tracks:
            commandLine.tracksPath = presentValue(parser, option);
            break;
        case OptionKind::Diagram:
            commandLine.diagramPath = presentValue(parser, option);
            break;
        case OptionKind::DiagramData:
            commandLine.diagramDataPath = presentValue(parser, option);
            break;
        case OptionKind::DiagramAxis:
            readDiagramAxis(parser, option, commandLine);
            break;
        case OptionKind::SpreadsheetCsv:
            commandLine.csvFormat = spreadsheetCsv(decimalSeparator);
            break;
        case OptionKind::Help:
            help = true;
            break;
        }
    }
    rejectUnusableOutputs(commandLine);
    rejectPositionalArguments(parser);

    const bool anyOutput = !commandLine.picturePath.isEmpty() || !commandLine.tracksPath.isEmpty()
        || !commandLine.diagramPath.isEmpty() || !commandLine.diagramDataPath.isEmpty();
    if (help) {
        commandLine.mode = StartMode::Help;
    } else {
        commandLine.mode = anyOutput ? StartMode::Headless : StartMode::Window;
    }
    return commandLine;
}

QString usageText()
{
    qsizetype column = 0;
    for (const OptionSpec& option : commandLineOptions()) {
        column = std::max(column, helpNames(option).size() + kHelpColumnGap);
    }
    const auto lines = [column](bool (*inGroup)(OptionKind)) {
        QString text;
        for (const OptionSpec& option : commandLineOptions()) {
            if (inGroup(option.kind)) {
                const QString indent = QStringLiteral("\n") + QString(column + 2, QLatin1Char(' '));
                text += QStringLiteral("  ") + helpNames(option).leftJustified(column)
                    + helpMeaning(option).replace(QLatin1Char('\n'), indent) + QLatin1Char('\n');
            }
        }
        return text;
    };
    return QStringLiteral("Aufruf: umlenkmagnet [OPTIONEN]\n"
                          "\n"
                          "Ohne Optionen öffnet sich das Fenster der Simulation. Mit einer der\n"
                          "Ausgaben, etwa %1 oder %2, rechnet das Programm ohne Fenster, schreibt\n"
                          "die Ausgaben und eine kurze Zusammenfassung und endet.\n"
                          "\n"
                          "Einstellungen:\n%3"
                          "\n"
                          "Ausgaben:\n%4"
                          "\n"
                          "%5"
                          "\n"
                          "Rückgabewert: 0 bei Erfolg, 1 wenn eine Ausgabe nicht geschrieben werden\n"
                          "konnte, 2 bei falschen Angaben.\n")
        .arg(dashed(optionName(OptionKind::Picture)), dashed(optionName(OptionKind::Tracks)),
             lines([](OptionKind kind) { return kind == OptionKind::Setting || kind == OptionKind::Comparison; }),
             lines([](OptionKind kind) { return kind != OptionKind::Setting && kind != OptionKind::Comparison
                                                   && kind != OptionKind::Help; }),
             lines([](OptionKind kind) { return kind == OptionKind::Help; }));
}

QString printableText(const QString& text)
{
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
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
