#pragma once

#include "core/settings/dialogs.h"

class QMessageBox;

namespace platform {

// Room beside a window's title for the title bar's icon and buttons.
constexpr int TitleBarAllowance = 120;

// Widens the box so that its title bar shows its whole title: a short question
// under a long caption would otherwise cut the caption.
void LeaveRoomForTitle(QMessageBox& box);

// Dialogs on QMessageBox, modal for the whole application, and the system beep.
shell::Dialogs& QtDialogs();

}  // namespace platform
