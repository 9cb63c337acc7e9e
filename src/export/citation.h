#pragma once

namespace exporting {

// Where the figures come from, as the help pages cite it; the same in every language.
constexpr char NistCitation[] =
    "NIST Atomic Spectra Database and NIST Handbook of Basic Atomic Spectroscopic Data (A. Kramida, Yu. Ralchenko, "
    "J. Reader and NIST ASD Team; J.E. Sansonetti and W.C. Martin)";

}  // namespace exporting
