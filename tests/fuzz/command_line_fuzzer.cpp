// Feeds arbitrary argument lists to the command line parser. Every input must end
// in settings the simulation accepts or in a German usage message; anything else,
// be it another exception, a crash or a sanitizer report, is a finding.

#include "command_line.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace umlenkmagnet;

namespace {

// The options that take the next argument as their value when written without "=", under
// every name the parser knows them by.
const QStringList& valueOptions()
{
    static const QStringList names = [] {
        QStringList taking;
        for (const OptionSpec& option : commandLineOptions()) {
            if (!option.valueName.isEmpty()) {
                taking += option.names;
            }
        }
        return taking;
    }();
    return names;
}

// Words of which every usage message holds at least one; Qt's own parser messages are English.
const QStringList kGermanMarkers = {QStringLiteral("Erlaubt:"), QStringLiteral("mehrfach angegeben"),
                                    QStringLiteral("nimmt keinen Wert"), QStringLiteral("Unerwartetes Argument")};

void require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// The arguments as the program receives them: NUL ends each one, as in argv, and the bytes
// are decoded the way main() decodes them.
QStringList argumentsOf(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> pieces{"umlenkmagnet"};
    const auto* const end = data + size;
    const auto* begin = data;
    while (begin < end) {
        const auto* const nul = std::find(begin, end, std::uint8_t{0});
        pieces.emplace_back(begin, nul);
        begin = nul + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& piece : pieces) {
        argv.push_back(piece.c_str());
    }
    return decodeArguments(static_cast<int>(argv.size()), argv.data());
}

// The option an argument names with one or two dashes, without a value after "="; empty if none.
QString optionNamedBy(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-") || argument == QStringLiteral("--")) {
        return {};
    }
    const QString option = argument.section(QLatin1Char('='), 0, 0);
    return option.mid(option.startsWith(QStringLiteral("--")) ? 2 : 1);
}

// Whether the option appears in the arguments in one of the forms the parser understands,
// not counting an argument taken as the value of the option before it.
bool given(const QStringList& arguments, const QString& name)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--")) {
            return false;
        }
        const QString option = optionNamedBy(argument);
        if (option == name) {
            return true;
        }
        if (valueOptions().contains(option) && !argument.contains(QLatin1Char('='))) {
            ++i;
        }
    }
    return false;
}

void checkOutputPath(const QStringList& arguments, const QString& option, const QString& path)
{
    require(given(arguments, option) == !path.isEmpty());
    require(!path.startsWith(QStringLiteral("--")));
}

void checkAccepted(const QStringList& arguments, const CommandLine& commandLine)
{
    const TracerSettings& settings = commandLine.settings;
    const TargetRect defaultTarget;
    require(kFieldScaleRange.contains(settings.fieldScalePosition));
    require(kDispersionRange.contains(settings.dispersionPosition));
    require(kTargetTopRange.contains(settings.target.top));
    require(settings.target.left == defaultTarget.left && settings.target.width == defaultTarget.width
            && settings.target.height == defaultTarget.height);

    checkOutputPath(arguments, optionName(OptionKind::Picture), commandLine.picturePath);
    checkOutputPath(arguments, optionName(OptionKind::Tracks), commandLine.tracksPath);
    checkOutputPath(arguments, optionName(OptionKind::Electrons), commandLine.electronsPath);
    checkOutputPath(arguments, optionName(OptionKind::Diagram), commandLine.diagramPath);
    checkOutputPath(arguments, optionName(OptionKind::DiagramData), commandLine.diagramDataPath);
    require(commandLine.picturePath != QLatin1String(kStandardOutputPath));
    require(commandLine.picturePath.isEmpty() || commandLine.picturePath != commandLine.tracksPath);
    require(commandLine.tracksPath != QLatin1String(kStandardOutputPath)
            || commandLine.electronsPath != QLatin1String(kStandardOutputPath));

    const bool help = given(arguments, QStringLiteral("hilfe")) || given(arguments, QStringLiteral("h"))
        || given(arguments, QStringLiteral("help"));
    const bool anyOutput = !commandLine.picturePath.isEmpty() || !commandLine.tracksPath.isEmpty()
        || !commandLine.electronsPath.isEmpty() || !commandLine.diagramPath.isEmpty()
        || !commandLine.diagramDataPath.isEmpty();
    const bool taskLink = given(arguments, optionName(OptionKind::TaskLink));
    const bool codeCheck = given(arguments, optionName(OptionKind::CodeCheck));
    require(taskLink == !commandLine.taskLinkBase.isEmpty());
    require(codeCheck == !commandLine.codeToCheck.isEmpty());
    require(!(taskLink || codeCheck) || commandLine.task.has_value());
    StartMode expectedMode = anyOutput ? StartMode::Headless : StartMode::Window;
    if (help) {
        expectedMode = StartMode::Help;
    } else if (taskLink) {
        expectedMode = StartMode::TaskLink;
    } else if (codeCheck) {
        expectedMode = StartMode::CodeCheck;
    }
    require(commandLine.mode == expectedMode);
}

void checkRejected(const UsageError& error)
{
    require(!error.lines().isEmpty());
    for (const QString& message : error.lines()) {
        require(!message.trimmed().isEmpty());
        require(std::any_of(kGermanMarkers.begin(), kGermanMarkers.end(),
                            [&](const QString& marker) { return message.contains(marker); }));
        require(!printableText(message).contains(QLatin1Char('\n')));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const QStringList arguments = argumentsOf(data, size);
        checkAccepted(arguments, parseCommandLine(arguments));
    } catch (const UsageError& error) {
        checkRejected(error);
    }
    return 0;
}
