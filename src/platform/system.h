#pragma once

namespace platform {

// The default beep.
void Beep();

// Ends the process at once: no destructors, no settings saved.
[[noreturn]] void ExitProcess(int code);

}  // namespace platform
