#pragma once

#include "beam_tracer.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace umlenkmagnet {

// What the program does when started with the given arguments.
enum class StartMode {
    Window,    // no output asked for: open the window with the settings given
    Headless,  // one run without a window, written to the outputs asked for
    Help,      // print the usage and end
};

// The arguments of one start, checked and converted.
struct CommandLine {
    StartMode mode = StartMode::Window;
    TracerSettings settings;
    bool settingsGiven = false;  // any of the four settings was on the command line
    QString picturePath;  // empty: no picture
    QString tracksPath;   // empty: no track table; kStandardOutputPath: standard output
};

inline constexpr char kStandardOutputPath[] = "-";
inline constexpr char kPictureOption[] = "bild";
inline constexpr char kTracksOption[] = "bahnen";

inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsageError = 2;

// A wrong argument; its message is German and names the option and what it allows.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }

    /// The message as Qt text.
    QString message() const { return QString::fromStdString(what()); }
};

/// Checks and converts the arguments (the program name first); throws UsageError.
CommandLine parseCommandLine(const QStringList& arguments);

/// The German usage text printed for --hilfe.
QString usageText();

/// The text with control characters and line breaks written as \uXXXX, so that a message
/// quoting an argument stays on one line and cannot steer the terminal.
QString printableText(const QString& text);

} // namespace umlenkmagnet
