#pragma once

#include "session/session.h"

namespace session {

// The ruler and the status texts take a single-byte separator; a locale whose
// separator is not plain ASCII falls back to the point.
char LocaleDecimalSeparator();

// The platform's half of a pass: system colours through the palette, the locale's separator.
Environment QtEnvironment();

}  // namespace session
