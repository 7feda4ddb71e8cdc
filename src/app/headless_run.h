#pragma once

#include "command_line.h"

namespace umlenkmagnet {

/// One run without a window, written to the outputs the command line asks for; returns the
/// program's exit code. The model alone makes the run, and the pictures are painted by the
/// code with which the window saves them, so that the bytes are the window's. It needs
/// nothing of the window and no widgets.
int runHeadless(int argc, char** argv, const CommandLine& commandLine);

} // namespace umlenkmagnet
