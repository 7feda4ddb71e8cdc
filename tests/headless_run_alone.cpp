// The run without a window in a program of its own, linked without the window's library and
// without Qt Widgets: it builds only while that run needs neither.
#include "command_line.h"
#include "headless_run.h"

using namespace umlenkmagnet;

int main(int argc, char** argv)
{
    CommandLine commandLine;
    try {
        commandLine = parseCommandLine(decodeArguments(argc, argv));
    } catch (const UsageError&) {
        return kExitUsageError;
    }
    if (commandLine.mode != StartMode::Headless) {
        return kExitUsageError;
    }
    return runHeadless(argc, argv, commandLine);
}
