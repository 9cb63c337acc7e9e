#pragma once

#include <array>

namespace measured {

constexpr int MaxDegree = 3;

// lambda(nm) = C[0] + C[1] x + C[2] x^2 + C[3] x^3 of a pixel column x counted from 0.
struct Polynomial {
    std::array<double, MaxDegree + 1> C{};

    double operator()(double x) const { return C[0] + x * (C[1] + x * (C[2] + x * C[3])); }
    double Slope(double x) const { return C[1] + x * (2.0 * C[2] + x * 3.0 * C[3]); }
    bool operator==(const Polynomial&) const = default;
};

// True when the polynomial runs one way only (no turning point) over pixels
// 0..count-1, so that every wavelength there has one pixel.
bool IsMonotonic(const Polynomial& p, double count);

}  // namespace measured
