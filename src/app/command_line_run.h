#pragma once

#include "app/command_line.h"
#include "app/startup_environment.h"
#include "platform/store.h"

namespace shell {

// A run without windows: a session drawn into an image of its own, the stored
// settings read and never written, nothing asked. Prints to standard output
// and error; returns the exit code. Needs the application object (offscreen).
int RunCommandLine(const CommandLine& line, const StartupEnvironment& environment,
                   const KeyValueStore& store);

}  // namespace shell
