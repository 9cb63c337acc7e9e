#pragma once

#include "session/session.h"

namespace session {

// The platform's half of a pass: system colours through the palette, the
// locale's separator (a single byte: one that is not plain ASCII falls back to the point).
Environment QtEnvironment();

}  // namespace session
