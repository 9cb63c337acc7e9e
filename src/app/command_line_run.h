#pragma once

#include "platform/store.h"
#include "app/command_line.h"
#include "app/startup.h"

namespace shell {

// A run without windows: the main window's passes on a window never shown,
// the stored settings read through a store that never writes, no question
// asked. Prints to standard output and error; returns the exit code (0 done,
// 1 catalogue failure). Needs the application object.
int RunCommandLine(const CommandLine& line, const StartupEnvironment& environment, platform::KeyValueStore& store);

}  // namespace shell
