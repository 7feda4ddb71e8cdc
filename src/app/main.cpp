#include "command_line.h"
#include "headless_run.h"
#include "program_start.h"
#include "task_run.h"
#include "window_run.h"

using namespace umlenkmagnet;

// The command line decides: the help, the window, one run without it, or a task's link or
// the check of its codes.
int main(int argc, char** argv)
{
    CommandLine commandLine;
    try {
        commandLine = parseCommandLine(decodeArguments(argc, argv));
    } catch (const UsageError& error) {
        printError(error.lines());
        return kExitUsageError;
    }

    switch (commandLine.mode) {
    case StartMode::Help:
        print(stdout, usageText().toUtf8());
        return 0;
    case StartMode::Window:
        return runWindow(argc, argv, commandLine);
    case StartMode::Headless:
        return runHeadless(argc, argv, commandLine);
    case StartMode::TaskLink:
        return printTaskLink(commandLine);
    case StartMode::CodeCheck:
        return checkCodes(commandLine);
    }
    return kExitUsageError;
}
