#pragma once

#include "session/session.h"

namespace session {

// The ruler and the status texts take a single-byte separator; a locale whose
// separator is not plain ASCII falls back to the point.
char LocaleDecimalSeparator();

// The suffix after a wavelength on screen: a blank and the units' symbol as the
// interface language writes it ("nm", Ukrainian "нм"; "Å").
std::string InterfaceUnitSuffix(view::Units units);

// The platform's half of a pass: system colours through the palette, the locale's separator, the units' symbol.
Environment QtEnvironment();

}  // namespace session
