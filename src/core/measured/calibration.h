#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/measured/peaks.h"
#include "core/measured/polynomial.h"
#include "core/measured/reference.h"

namespace measured {

// The least-squares polynomial of the given degree (0..3) through the points,
// computed on a centred and scaled axis so that x^3 of thousands of pixels
// stays well conditioned; nothing when fewer distinct x than degree + 1.
std::optional<Polynomial> FitPolynomial(std::span<const double> x, std::span<const double> nm, int degree);

// A calibration by hand: a peak's pixel and the wavelength the user gave it.
struct CalibrationPoint {
    double Pixel = 0.0;
    double Nm = 0.0;
};

// The degree a number of points supports: a line through two, a parabola
// through three or four (one point left to show a residual), a cubic from five.
int DefaultDegree(std::size_t points);

enum class FitStatus {
    Ok,
    TooFewPoints,   // fewer than two points
    SamePixel,      // fewer distinct pixels than the degree needs
    NotMonotonic,   // the polynomial turns back within the pixels: two pixels would share a wavelength
};

struct ManualCalibration {
    FitStatus Status = FitStatus::TooFewPoints;
    measured::Polynomial Polynomial;
    int Degree = 0;
    std::vector<double> ResidualsNm;  // per point: its wavelength minus the polynomial's, in nm
    double RmsNm = 0.0;
};

// Fits the points; degree 0 takes DefaultDegree, a larger one is capped at
// points - 1 and at 3. pixelCount is the spectrum's length, over which the
// result must be monotonic.
ManualCalibration FitPoints(std::span<const CalibrationPoint> points, std::size_t pixelCount, int degree = 0);

// Where the automatic calibration may place the spectrum.
struct CalibrationBounds {
    double LowestNm = 0.0;   // the peaks' wavelengths lie within these
    double HighestNm = 0.0;
    double MinSpanNm = 0.0;  // what all the pixels together span may lie within these
    double MaxSpanNm = 0.0;
    int HighestDegree = MaxDegree;
};
// A photo through a grating: what a camera sees (its filters cut the near
// ultraviolet and infrared); the spectrum may fill a third of the frame or all of it.
constexpr CalibrationBounds PhotoBounds{380.0, 750.0, 100.0, 1500.0, MaxDegree};
// A text spectrum in pixels: a spectrometer's whole range, near UV to near infrared.
constexpr CalibrationBounds PixelTextBounds{200.0, 1100.0, 20.0, 3000.0, MaxDegree};

enum class AutoStatus {
    Ok,
    TooFewPeaks,     // fewer than three peaks to match
    NoReference,     // no reference line within the bounds
    TooFewMatches,   // no polynomial puts three peaks on reference lines: a failed calibration
    StrongLinesMissing,  // those that do leave most of the reference's strong lines without a peak:
                         // the spectrum is of something else
};

struct LineMatch {
    std::size_t Peak = 0;  // index into the peaks given
    double LineNm = 0.0;
    double ResidualNm = 0.0;  // the line's wavelength minus the polynomial's at the peak
};

struct AutoCalibration {
    AutoStatus Status = AutoStatus::TooFewMatches;
    measured::Polynomial Polynomial;       // only meaningful when Status is Ok
    int Degree = 0;
    std::vector<LineMatch> Matches;  // the best found, in peak order, also when too few
    double RmsNm = 0.0;
    // The share of the reference's strong lines in the calibrated range that
    // have a peak, weighted by their intensity relative to their element's strongest.
    double StrongLineShare = 0.0;
};

constexpr std::size_t MinCalibrationMatches = 3;
constexpr double MinStrongLineShare = 0.6;

// Finds the polynomial of pixel to nm that puts the most peaks on the
// reference lines: quadratics through three of the strongest peaks and three
// of each element's strongest lines (in either order, so red to blue too),
// then least squares on the matched lines, with at least one match more
// than the polynomial needs (a line through three, a cubic from five).
// references holds one element's lines per entry (a lamp of mercury and argon: two).
AutoCalibration CalibrateAgainst(std::span<const Peak> peaks, std::size_t pixelCount,
                                 std::span<const std::vector<ReferenceLine>> references,
                                 const CalibrationBounds& bounds);

}  // namespace measured
