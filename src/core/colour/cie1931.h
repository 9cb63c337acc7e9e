#pragma once

namespace colour {

// CIE 1931 XYZ, or the three colour-matching functions at one wavelength.
struct Tristimulus {
    double X = 0.0, Y = 0.0, Z = 0.0;
};

// The range the CIE 1931 2° standard observer is tabulated over here.
constexpr double ObserverFirstNm = 380.0;
constexpr double ObserverLastNm = 780.0;
constexpr double ObserverStepNm = 5.0;

// x̄, ȳ, z̄ at a wavelength from ObserverFirstNm to ObserverLastNm, linear
// between the CIE's 5 nm rows; zero outside.
Tristimulus MatchingAt(double nm);

// x = X / (X + Y + Z), y = Y / (X + Y + Z); the CIE 1960 u, v of the same.
struct Chromaticity {
    double x = 0.0, y = 0.0;
};
struct Uv {
    double u = 0.0, v = 0.0;
};
// Nothing meaningful for black (X + Y + Z not positive): the caller checks.
Chromaticity ChromaticityOf(const Tristimulus& t);
Uv UvOf(const Tristimulus& t);

}  // namespace colour
