#pragma once

#include "diagram/diagram_curves.h"
#include "files/csv_format.h"
#include "simulation/settings.h"
#include "simulation/simulation_model.h"
#include "simulation/task.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace umlenkmagnet {

// What the program does when started with the given arguments.
enum class StartMode {
    Window,    // no output asked for: open the window with the settings given
    Headless,  // one run without a window, written to the outputs asked for
    Help,      // print the usage and end
    TaskLink,  // print the link of the task given and end
    CodeCheck, // check pupils' codes for the task given and end
};

// The arguments of one start, checked and converted.
struct CommandLine {
    StartMode mode = StartMode::Window;
    TracerSettings settings;
    bool settingsGiven = false;  // any of the four settings was on the command line
    std::optional<TracerSettings> comparison;  // tracks to hold beneath the run's for comparison
    QString picturePath;  // empty: no picture; a picture's path always ends in ".png" in any case
    QString tracksPath;   // empty: no track table; kStandardOutputPath: standard output
    QString electronsPath;  // empty: no table of the electrons; kStandardOutputPath: standard output
    QString diagramPath;      // empty: no picture of the diagram
    QString diagramDataPath;  // empty: no table of the diagram
    Setting diagramAxis = kDefaultDiagramAxis;  // the setting the diagram runs along
    bool diagramAxisGiven = false;  // --achse was given: the window opens with its diagram along it
    // The kind of CSV the tables are written in: commas, or with --semikolon semicolons and
    // the user's decimal separator.
    CsvFormat csvFormat = kCommaCsv;
    std::optional<Task> task;  // --frei sets one, starting at the settings given
    QString taskLinkBase;      // --aufgabe-link: the address the page is published at
    QString codeToCheck;       // --code-pruefen: a code, or kStandardInputPath for one a line
    QString webAddress;        // --web-adresse: where the page is published, for the window's links

    /// What the start asks the model to show. A run without a window always shows the tracks
    /// it writes, of the start settings where none were given.
    StartRequest startRequest() const { return {settings, settingsGiven || mode == StartMode::Headless, comparison, task}; }
};

// What an option of the command line is for.
enum class OptionKind {
    Setting,
    Comparison,
    Picture,
    Tracks,
    Electrons,
    Diagram,
    DiagramData,
    DiagramAxis,
    SpreadsheetCsv,
    FreeSettings,
    Goal,
    Question,
    TaskLink,
    CodeCheck,
    WebAddress,
    Help,
};

// One option of the command line. This table drives the parser, the help text and the
// messages, so that each option is described in one place.
struct OptionSpec {
    OptionKind kind;
    std::optional<Setting> setting;  // for the settings
    QStringList names;               // the first is the one the messages and the help use
    QString valueName;               // empty: the option takes no value
    QString meaning;                 // what the help says it does
    QString allowed;                 // German description of its values; empty for the settings' own
};

/// Every option of the command line, in the order the help lists them.
const QList<OptionSpec>& commandLineOptions();

inline constexpr char kStandardOutputPath[] = "-";
inline constexpr char kStandardInputPath[] = "-";

inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsageError = 2;
inline constexpr int kExitInvalidCode = 3;

// Wrong arguments: one German line for each fault, which names the option and what it allows.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QStringList& lines)
        : std::runtime_error(lines.join(QLatin1Char('\n')).toStdString())
        , m_lines(lines)
    {
    }

    /// The faults, one line each, in the order the help lists the options.
    const QStringList& lines() const { return m_lines; }

    /// The lines as one Qt text, a line break between two.
    QString message() const { return m_lines.join(QLatin1Char('\n')); }

private:
    QStringList m_lines;
};

/// The option's main name.
QString optionName(OptionKind kind);

/// The arguments as the program received them (argc and argv), as text. Every name and
/// value the program takes is UTF-8, and a file name in another encoding could not be
/// written back unchanged, so an argument that is not valid UTF-8 throws UsageError.
QStringList decodeArguments(int argc, const char* const* argv);

/// Checks and converts the arguments (the program name first); throws UsageError with every
/// fault found. The settings, the comparison and the axis are read as the page reads its
/// address (readNamedValues), so that both take the same values and word the same faults. With
/// --semikolon, the tables take the decimal separator of the system's locale, as
/// QLocale::system() reads it from LC_ALL, LC_NUMERIC or LANG, like the window's numbers.
CommandLine parseCommandLine(const QStringList& arguments);

/// The same with the given decimal separator (UTF-8), which must outlive the result.
CommandLine parseCommandLine(const QStringList& arguments, std::string_view decimalSeparator);

/// The German usage text printed for --hilfe.
QString usageText();

/// The text with control characters and line breaks written as \uXXXX, as the core's
/// printableText writes them, so that a message quoting an argument stays on one line and
/// cannot steer the terminal.
QString printableText(const QString& text);

} // namespace umlenkmagnet
