#pragma once

#include "command_line.h"

namespace umlenkmagnet {

/// Prints the link of the command line's task on the page published at --aufgabe-link's
/// address; returns the program's exit code. The command line has checked that it can be made.
int printTaskLink(const CommandLine& commandLine);

/// Checks --code-pruefen's code for the command line's task, or with "-" each code on a line
/// of standard input (blank lines are skipped), and prints a verdict for each; a single valid
/// code is followed by all four settings in the comparison's form. Returns 0 if every code is
/// valid, kExitInvalidCode if one is not. Nothing is sent anywhere.
int checkCodes(const CommandLine& commandLine);

} // namespace umlenkmagnet
