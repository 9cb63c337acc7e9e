#pragma once

#include "core/settings/dialogs.h"

namespace platform {

// Dialogs on QMessageBox, modal for the whole application, and the system beep.
shell::Dialogs& QtDialogs();

}  // namespace platform
