#include "command_line.h"

#include "command_line_texts.h"

#include "diagram/diagram_drawing.h"
#include "files/picture_suffix.h"
#include "qt_text.h"
#include "simulation/field_map.h"
#include "words/address_text.h"
#include "words/message_texts.h"
#include "words/named_values.h"
#include "words/printable_text.h"
#include "words/task_link.h"
#include "words/task_values.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>
#include <utility>

namespace umlenkmagnet {

namespace {

// Room between the options and their meaning in the help.
constexpr int kHelpColumnGap = 4;

// The task's values, which the core reads, and the options that work on a task.
bool isTaskValue(OptionKind kind)
{
    return kind == OptionKind::FreeSettings || kind == OptionKind::Goal || kind == OptionKind::Question;
}

bool isTaskOption(OptionKind kind)
{
    return isTaskValue(kind) || kind == OptionKind::TaskLink || kind == OptionKind::CodeCheck
        || kind == OptionKind::WebAddress;
}

// The options whose values the core reads, as the page reads its address.
bool readByCore(OptionKind kind)
{
    return kind == OptionKind::Setting || kind == OptionKind::Comparison || kind == OptionKind::DiagramAxis
        || isTaskValue(kind);
}

// What the help says each setting's option sets, in the order of the settings' rows.
constexpr std::pair<Setting, std::string_view> kSettingMeanings[] = {
    {Setting::FieldScale, kFieldScaleMeaning},
    {Setting::Dispersion, kDispersionMeaning},
    {Setting::Gradient, kGradientMeaning},
    {Setting::TargetTop, kTargetMeaning},
};

constexpr bool meaningsFollowTheSettings()
{
    if (std::size(kSettingMeanings) != kAllSettings.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kAllSettings.size(); ++i) {
        if (kSettingMeanings[i].first != kAllSettings[i]) {
            return false;
        }
    }
    return true;
}

static_assert(meaningsFollowTheSettings(), "each setting needs its meaning, in the order of the settings");

// The settings' options, one for each, in their order: a setting on a scroll bar takes a
// number, one that is on or off a word.
QList<OptionSpec> settingOptions()
{
    QList<OptionSpec> options;
    for (const auto& [setting, meaning] : kSettingMeanings) {
        const std::string_view valueName = settingFacts(setting).range ? kNumberValueName : kWordValueName;
        options.push_back({OptionKind::Setting, setting, {qtText(settingName(setting))}, qtText(valueName),
                           qtText(meaning), {}});
    }
    return options;
}

QString allowedOf(const OptionSpec& option)
{
    return readByCore(option.kind) ? qtText(allowedValuesOf(option.names.constFirst().toStdString())) : option.allowed;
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

// How the command line's own messages name an option; faults of values name the value
// without dashes, as the page's address and the core name it.
QString mainName(const OptionSpec& option)
{
    return dashed(option.names.constFirst());
}

QString message(std::string_view pattern)
{
    return qtText(pattern);
}

void addOptions(QCommandLineParser& parser)
{
    for (const OptionSpec& option : commandLineOptions()) {
        parser.addOption(QCommandLineOption(option.names, option.meaning, option.valueName));
    }
}

// Names listed for a message, as "--a, --b und --c".
QString listedNames(const QStringList& names)
{
    std::vector<std::string> utf8;
    for (const QString& name : names) {
        utf8.push_back(name.toStdString());
    }
    return qtText(listText(std::vector<std::string_view>(utf8.begin(), utf8.end())));
}

QString knownOptionsText()
{
    QStringList names;
    for (const OptionSpec& option : commandLineOptions()) {
        names << mainName(option);
    }
    return listedNames(names);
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

// A value that is itself an option means that the value was left out, as in
// "--magnetfeld --bild x".
bool valueLeftOut(const QString& value)
{
    return value.isEmpty() || value.startsWith(QStringLiteral("--"));
}

// The option whose value is missing because it is the last argument, as "--bahnen x
// --magnetfeld"; none where the last argument is another option's value.
const OptionSpec* optionMissingValueAtEnd(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--")) {
            return nullptr;
        }
        const OptionSpec* option =
            argument.startsWith(QLatin1Char('-')) ? optionNamed(withoutDashes(argument)) : nullptr;
        if (option != nullptr && !option->valueName.isEmpty()) {
            if (i + 1 == arguments.size()) {
                return option;
            }
            ++i;
        }
    }
    return nullptr;
}

// What the reading of one start found: the faults, each one line, and the flags that steer them.
struct Reading {
    const OptionSpec* missingAtEnd = nullptr;
    bool valueLeftOut = false;  // a value was another option, whose own value then stands alone
    bool help = false;
    bool spreadsheet = false;  // --semikolon was given
    bool freeSettingsGiven = false;  // --frei was given, right or wrong
    QStringList faults;       // the command line's own, in the order of the options
    QStringList coreFaults;   // the core's, about the values it reads
};

// The parser only says in English what went wrong, so the causes are worked out here:
// unknown options, a value missing at the end, and values given to options that take none.
void readParseFailures(const QCommandLineParser& parser, const QStringList& arguments, Reading& reading)
{
    for (const QString& unknown : parser.unknownOptionNames()) {
        reading.faults << message(kUnknownOptionMessage).arg(spelledAs(arguments, unknown), knownOptionsText());
    }
    reading.missingAtEnd = optionMissingValueAtEnd(arguments);
    for (const QString& argument : arguments.mid(1)) {
        const OptionSpec* option = optionNamed(withoutDashes(argument.section(QLatin1Char('='), 0, 0)));
        if (argument.startsWith(QLatin1Char('-')) && option && option->valueName.isEmpty()
            && argument.contains(QLatin1Char('='))) {
            reading.faults << message(kTakesNoValueMessage).arg(mainName(*option));
        }
    }
}

QString leftOutAsEmpty(const QString& value, Reading& reading)
{
    if (valueLeftOut(value)) {
        reading.valueLeftOut = reading.valueLeftOut || !value.isEmpty();
        return {};
    }
    return value;
}

// The option's value, a path, an address or a code; a missing one is a fault.
QString requiredValue(const OptionSpec& option, const QStringList& values, Reading& reading)
{
    QString value = values.isEmpty() ? QString() : leftOutAsEmpty(values.constFirst(), reading);
    if (value.isEmpty()) {
        reading.faults << qtText(
            fillIn(kMissingValueMessage, {option.names.constFirst().toStdString(), option.allowed.toStdString()}));
    }
    return value;
}

void readOwnOption(const OptionSpec& option, const QStringList& values, CommandLine& commandLine,
                   std::string_view decimalSeparator, Reading& reading)
{
    switch (option.kind) {
    case OptionKind::Picture:
        commandLine.picturePath = requiredValue(option, values, reading);
        break;
    case OptionKind::Tracks:
        commandLine.tracksPath = requiredValue(option, values, reading);
        break;
    case OptionKind::Electrons:
        commandLine.electronsPath = requiredValue(option, values, reading);
        break;
    case OptionKind::Diagram:
        commandLine.diagramPath = requiredValue(option, values, reading);
        break;
    case OptionKind::DiagramData:
        commandLine.diagramDataPath = requiredValue(option, values, reading);
        break;
    case OptionKind::TaskLink:
        commandLine.taskLinkBase = requiredValue(option, values, reading);
        break;
    case OptionKind::CodeCheck:
        commandLine.codeToCheck = requiredValue(option, values, reading);
        break;
    case OptionKind::WebAddress:
        commandLine.webAddress = requiredValue(option, values, reading);
        // An address that no link can be made from is a wrong value, in the core's words.
        if (!commandLine.webAddress.isEmpty()) {
            const BaseAddress base = readBaseAddress(commandLine.webAddress.toStdString());
            if (!base.ok) {
                reading.coreFaults << qtText(base.fault);
            }
        }
        break;
    case OptionKind::SpreadsheetCsv:
        commandLine.csvFormat = spreadsheetCsv(decimalSeparator);
        reading.spreadsheet = true;
        break;
    case OptionKind::Help:
        reading.help = true;
        break;
    case OptionKind::Setting:
    case OptionKind::Comparison:
    case OptionKind::DiagramAxis:
    case OptionKind::FreeSettings:
    case OptionKind::Goal:
    case OptionKind::Question:
        break;
    }
}

qsizetype timesGiven(const QCommandLineParser& parser, const OptionSpec& option)
{
    const QStringList found = parser.optionNames();
    return std::count_if(found.begin(), found.end(), [&](const QString& name) { return option.names.contains(name); });
}

// Every option given, in the order of the table. The values of the settings, the comparison
// and the axis go to the core, which reads them as it reads the page's address.
void readOptions(const QCommandLineParser& parser, CommandLine& commandLine, std::string_view decimalSeparator,
                 Reading& reading)
{
    std::vector<NamedValue> named;
    for (const OptionSpec& option : commandLineOptions()) {
        QStringList values = option.valueName.isEmpty() ? QStringList() : parser.values(option.names.constFirst());
        const bool missingAtEnd = &option == reading.missingAtEnd;
        if (missingAtEnd) {
            values << QString();
        }
        if (readByCore(option.kind)) {
            reading.freeSettingsGiven = reading.freeSettingsGiven
                || (option.kind == OptionKind::FreeSettings && !values.isEmpty());
            for (const QString& value : values) {
                named.push_back({option.names.constFirst().toStdString(), leftOutAsEmpty(value, reading).toStdString()});
            }
            continue;
        }
        // The parser counts an option whose value is missing at the end as given.
        const qsizetype times = timesGiven(parser, option);
        if (times > 1) {
            reading.faults << message(kRepeatedOptionMessage).arg(mainName(option));
        } else if (times == 1) {
            readOwnOption(option, values, commandLine, decimalSeparator, reading);
        }
    }
    const NamedValues read = readNamedValues(named);
    for (const std::string& line : read.faults) {
        reading.coreFaults << qtText(line);
    }
    commandLine.settings = read.settings;
    commandLine.settingsGiven = read.settingsGiven;
    commandLine.comparison = read.comparison;
    commandLine.diagramAxis = read.diagramAxis.value_or(kDefaultDiagramAxis);
    commandLine.diagramAxisGiven = read.diagramAxis.has_value();
    commandLine.task = read.task;
}

// The task's link and the check of codes work on the settings and the task alone, one at a
// time, and need a task; a link that cannot be made is a fault like a wrong value.
void readTaskModes(const CommandLine& commandLine, Reading& reading)
{
    const std::pair<OptionKind, bool> modes[] = {{OptionKind::TaskLink, !commandLine.taskLinkBase.isEmpty()},
                                                 {OptionKind::CodeCheck, !commandLine.codeToCheck.isEmpty()}};
    const std::pair<OptionKind, bool> others[] = {
        {OptionKind::CodeCheck, !commandLine.codeToCheck.isEmpty()},
        {OptionKind::Comparison, commandLine.comparison.has_value()},
        {OptionKind::Picture, !commandLine.picturePath.isEmpty()},
        {OptionKind::Tracks, !commandLine.tracksPath.isEmpty()},
        {OptionKind::Diagram, !commandLine.diagramPath.isEmpty()},
        {OptionKind::DiagramData, !commandLine.diagramDataPath.isEmpty()},
        {OptionKind::DiagramAxis, commandLine.diagramAxisGiven},
    };
    const QString taskOptions = listedNames({dashed(optionName(OptionKind::FreeSettings)),
                                             dashed(optionName(OptionKind::Goal)),
                                             dashed(optionName(OptionKind::Question))});
    for (const auto& [mode, given] : modes) {
        if (!given) {
            continue;
        }
        const QString name = dashed(optionName(mode));
        for (const auto& [other, otherGiven] : others) {
            if (otherGiven && other != mode) {
                reading.faults << message(kTaskModeAloneMessage).arg(name, dashed(optionName(other)), taskOptions);
            }
        }
        if (!reading.freeSettingsGiven) {
            reading.faults << message(kNeedsTaskMessage).arg(name, dashed(optionName(OptionKind::FreeSettings)));
        }
    }
    if (commandLine.task && !commandLine.taskLinkBase.isEmpty()) {
        const TaskLink link = taskLink(commandLine.taskLinkBase.toStdString(), *commandLine.task);
        if (!link.ok) {
            reading.coreFaults << qtText(link.fault);
        }
    }
}

// The pictures' paths as the window's save dialog writes them: "foto.jpg" becomes
// "foto.png", so that no file holds PNG under another picture's name. What exists and is
// no file, a device, a pipe or a folder, keeps its name: it is written in place or refused.
void givePicturesTheirSuffix(CommandLine& commandLine)
{
    for (QString* path : {&commandLine.picturePath, &commandLine.diagramPath}) {
        const QFileInfo file(*path);
        if (!path->isEmpty() && *path != QLatin1String(kStandardOutputPath) && (!file.exists() || file.isFile())) {
            *path = qtText(withPictureSuffix(path->toStdString()));
        }
    }
}

// --semikolon says how tables are written; without one it would change nothing, unseen.
void readSpreadsheetWithoutTable(const CommandLine& commandLine, Reading& reading)
{
    if (reading.spreadsheet && commandLine.tracksPath.isEmpty() && commandLine.electronsPath.isEmpty()
        && commandLine.diagramDataPath.isEmpty()) {
        reading.faults << message(kSpreadsheetWithoutTableMessage)
                              .arg(dashed(optionName(OptionKind::SpreadsheetCsv)), dashed(optionName(OptionKind::Tracks)),
                                   dashed(optionName(OptionKind::Electrons)), dashed(optionName(OptionKind::DiagramData)));
    }
}

QString comparablePath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// One output of a run and why it cannot go to standard output; no reason where it can.
struct Output {
    OptionKind kind;
    const QString* path;
    std::string_view notToStandardOutput;
};

// Outputs that cannot be written as asked: an image to standard output, two outputs to one
// file, two tables to standard output, where they would run into one another.
void readOutputs(const CommandLine& commandLine, Reading& reading)
{
    const Output outputs[] = {{OptionKind::Picture, &commandLine.picturePath, kPictureToStandardOutputReason},
                              {OptionKind::Tracks, &commandLine.tracksPath, {}},
                              {OptionKind::Electrons, &commandLine.electronsPath, {}},
                              {OptionKind::Diagram, &commandLine.diagramPath, kPictureToStandardOutputReason},
                              {OptionKind::DiagramData, &commandLine.diagramDataPath, kDiagramDataToStandardOutputReason}};
    const auto toStandardOutput = [](const QString& path) { return path == QLatin1String(kStandardOutputPath); };
    for (const Output& output : outputs) {
        if (!output.notToStandardOutput.empty() && toStandardOutput(*output.path)) {
            const OptionSpec& option = optionOf(output.kind);
            reading.faults << qtText(fillIn(kBadValueMessage, {option.names.constFirst().toStdString(),
                                                               quotedValue(output.path->toStdString()),
                                                               output.notToStandardOutput, option.allowed.toStdString()}));
        }
    }
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
        for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
            const QString& first = *outputs[i].path;
            const QString& second = *outputs[j].path;
            const QString firstName = dashed(optionName(outputs[i].kind));
            const QString secondName = dashed(optionName(outputs[j].kind));
            const bool bothMayGoThere = outputs[i].notToStandardOutput.empty() && outputs[j].notToStandardOutput.empty();
            if (bothMayGoThere && toStandardOutput(first) && toStandardOutput(second)) {
                reading.faults << message(kStandardOutputTwiceMessage).arg(firstName, secondName);
            } else if (!first.isEmpty() && !toStandardOutput(second) && comparablePath(first) == comparablePath(second)) {
                reading.faults << message(kSameFileMessage).arg(firstName, secondName, second);
            }
        }
    }
}

// Arguments that belong to no option. Where a value was left out before another option,
// that option's value stands alone, and an unknown option's value does too: then the
// missing value or the unknown option is the fault.
void readPositionalArguments(const QCommandLineParser& parser, Reading& reading)
{
    if (reading.valueLeftOut || !parser.unknownOptionNames().isEmpty()) {
        return;
    }
    // The first stray argument is named; the others are usually its neighbours.
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        reading.faults << message(kUnexpectedArgumentMessage)
                              .arg(positional.constFirst(), qtText(settingName(Setting::FieldScale)))
                              .arg(kExampleFieldScale);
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
    return message(kSettingHelp).arg(option.meaning, allowedOf(option), qtText(settingText(defaults, *option.setting)));
}

OptionSpec option(OptionKind kind, std::initializer_list<std::string_view> names, std::string_view valueName,
                  const QString& meaning, std::string_view allowed = {})
{
    QStringList qtNames;
    for (const std::string_view name : names) {
        qtNames << qtText(name);
    }
    return {kind, std::nullopt, qtNames, qtText(valueName), meaning, qtText(allowed)};
}

} // namespace

const QList<OptionSpec>& commandLineOptions()
{
    static const QList<OptionSpec> options = settingOptions() + QList<OptionSpec>{
        // After the settings: the comparison takes from them what it does not name.
        option(OptionKind::Comparison, {kComparisonName}, kPairsValueName, message(kComparisonMeaning)),
        option(OptionKind::Picture, {kPictureOptionName}, kFileValueName,
               message(kPictureMeaning).arg(kMapWidth).arg(kMapHeight), kFileAllowed),
        option(OptionKind::Tracks, {kTracksOptionName}, kFileValueName, message(kTracksMeaning),
               kFileOrStandardOutputAllowed),
        option(OptionKind::Electrons, {kElectronsOptionName}, kFileValueName, message(kElectronsMeaning),
               kFileOrStandardOutputAllowed),
        option(OptionKind::Diagram, {kDiagramOptionName}, kFileValueName,
               message(kDiagramMeaning).arg(kDiagramWidth).arg(kDiagramHeight), kFileAllowed),
        option(OptionKind::DiagramData, {kDiagramDataOptionName}, kFileValueName, message(kDiagramDataMeaning),
               kFileAllowed),
        option(OptionKind::DiagramAxis, {kDiagramAxisName}, kAxisValueName,
               message(kDiagramAxisMeaning)
                   .arg(qtText(settingName(kDiagramAxes[0])), qtText(settingName(kDiagramAxes[1])),
                        qtText(settingName(kDefaultDiagramAxis)))),
        option(OptionKind::SpreadsheetCsv, {kSpreadsheetOptionName}, {}, message(kSpreadsheetMeaning)),
        option(OptionKind::FreeSettings, {kFreeSettingsName}, kNamesValueName, message(kFreeSettingsMeaning)),
        option(OptionKind::Goal, {kGoalName}, kConditionsValueName,
               message(kGoalMeaning).arg(qtText(goalText(Goal{})))),
        option(OptionKind::Question, {kQuestionName}, kTextValueName, message(kQuestionMeaning)),
        option(OptionKind::TaskLink, {kTaskLinkOptionName}, kBaseValueName, message(kTaskLinkMeaning),
               kWebAddressAllowed),
        option(OptionKind::CodeCheck, {kCodeCheckOptionName}, kCodeValueName, message(kCodeCheckMeaning),
               kCodeOrStandardInputAllowed),
        option(OptionKind::WebAddress, {kWebAddressOptionName}, kAddressValueName, message(kWebAddressMeaning),
               kWebAddressAllowed),
        option(OptionKind::Help, {kHelpOptionName, kShortHelpOptionName, kEnglishHelpOptionName}, {},
               message(kHelpMeaning)),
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
    QStringList faults;
    for (int i = 0; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString argument = utf8(QByteArrayView(argv[i]));
        // The program's own path is only shown, never used as a name.
        if (utf8.hasError() && i > 0) {
            faults << message(kNotUtf8Message).arg(argument);
        }
        arguments << argument;
    }
    if (!faults.isEmpty()) {
        throw UsageError(faults);
    }
    return arguments;
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    // Read once: the view in the result refers to it for as long as the program runs.
    static const std::string systemDecimalSeparator = decimalSeparatorOf(QLocale::system());
    return parseCommandLine(arguments, systemDecimalSeparator);
}

CommandLine parseCommandLine(const QStringList& arguments, std::string_view decimalSeparator)
{
    QCommandLineParser parser;
    // "-magnetfeld 630" means the long option, as many programs accept it, not -m -a -g ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions(parser);
    Reading reading;
    if (!parser.parse(arguments)) {
        readParseFailures(parser, arguments, reading);
    }
    CommandLine commandLine;
    readOptions(parser, commandLine, decimalSeparator, reading);
    givePicturesTheirSuffix(commandLine);
    readOutputs(commandLine, reading);
    readSpreadsheetWithoutTable(commandLine, reading);
    readTaskModes(commandLine, reading);
    readPositionalArguments(parser, reading);
    const QStringList faults = reading.faults + reading.coreFaults;
    if (!faults.isEmpty()) {
        throw UsageError(faults);
    }

    const bool anyOutput = !commandLine.picturePath.isEmpty() || !commandLine.tracksPath.isEmpty()
        || !commandLine.electronsPath.isEmpty() || !commandLine.diagramPath.isEmpty()
        || !commandLine.diagramDataPath.isEmpty();
    if (reading.help) {
        commandLine.mode = StartMode::Help;
    } else if (!commandLine.taskLinkBase.isEmpty()) {
        commandLine.mode = StartMode::TaskLink;
    } else if (!commandLine.codeToCheck.isEmpty()) {
        commandLine.mode = StartMode::CodeCheck;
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
    return message(kUsageText)
        .arg(dashed(optionName(OptionKind::Picture)), dashed(optionName(OptionKind::Tracks)),
             lines([](OptionKind kind) { return kind == OptionKind::Setting || kind == OptionKind::Comparison; }),
             lines([](OptionKind kind) { return kind != OptionKind::Setting && kind != OptionKind::Comparison
                                                   && !isTaskOption(kind) && kind != OptionKind::Help; }),
             lines(isTaskOption), lines([](OptionKind kind) { return kind == OptionKind::Help; }));
}

QString printableText(const QString& text)
{
    return qtText(umlenkmagnet::printableText(text.toStdString()));
}

} // namespace umlenkmagnet
