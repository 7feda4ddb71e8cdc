#pragma once

#include "command_line.h"

namespace umlenkmagnet {

/// The window as stored, until it is closed; returns the program's exit code. Settings from
/// the command line are put into its controls and drawn at once, and an axis opens the
/// diagram along it.
int runWindow(int argc, char** argv, const CommandLine& commandLine);

} // namespace umlenkmagnet
