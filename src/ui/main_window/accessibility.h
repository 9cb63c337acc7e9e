#pragma once

namespace shell {

// Roles that screen readers read for the main window's own widgets: the strip
// is a text (its name and the description of the line under the cursor), the
// rainbow icon a button that can be pressed, the buttons of an exclusive group
// radio buttons, and a window built on a plain widget a window. Safe to call more than once.
void InstallAccessibleRoles();

}  // namespace shell
