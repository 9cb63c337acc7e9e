#pragma once

namespace platform {

// Ends the process at once: no destructors, no settings saved.
[[noreturn]] void ExitProcess(int code);

}  // namespace platform
