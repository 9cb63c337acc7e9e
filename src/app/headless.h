#pragma once

#include <optional>
#include <string>

namespace platform {
class IniStore;
}

namespace shell {

// Runs what the command line asks for that needs no window: its message for
// a bad command line, --help, --version and every export, drawn off screen.
// The exit code; nothing when the command line opens a window and windows
// are available (a program without them says so and fails).
enum class Windows { Available, None };
std::optional<int> RunHeadless(int argc, char** argv, Windows windows);

// No output of the run writes over what it reads: the catalogue and the settings.
void ProtectInputs(const std::string& catalogue, const platform::IniStore& store);

}  // namespace shell
