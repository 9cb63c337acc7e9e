#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/measured/peaks.h"
#include "core/measured/polynomial.h"
#include "core/measured/reference.h"
#include "core/measured/spectrum.h"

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
    measured::Instrument Instrument = measured::Instrument::Spectrometer;  // whose response weighs the lines
    double MaxSlopeRatio = 1.3;  // how much the dispersion may change across the pixels
};
// A photo through a grating: what a camera sees (its filters cut the near
// ultraviolet and infrared); the spectrum may fill a third of the frame or all
// of it, and the lens bends the scale a little.
constexpr CalibrationBounds PhotoBounds{380.0, 750.0, 100.0, 1500.0, MaxDegree, Instrument::Camera, 1.3};
// A text spectrum in pixels: a spectrometer's whole range, near UV to near
// infrared; a spectrograph's camera spreads its red end up to half as much again.
constexpr CalibrationBounds PixelTextBounds{200.0, 1100.0, 20.0, 3000.0, MaxDegree, Instrument::Spectrometer, 1.6};

enum class AutoStatus {
    Ok,
    TooFewPeaks,     // fewer than three peaks to match
    NoReference,     // no reference line within the bounds
    TooFewMatches,   // no polynomial puts more peaks on reference lines than it has terms
    NotSignificant,  // the best puts no more on them than chance would: the lamp is not the reference
    StrongLinesMissing,  // it leaves most of the reference's strong lines without a peak:
                         // the spectrum is of something else
    ColoursDisagree,     // a photo's colours put the lines elsewhere (a scale reversed or shifted)
    Unsteady,            // half the matched lines do not predict the other half: the scale is not held
    Ambiguous,           // another scale, placing the lines elsewhere, fits nearly as well
};

struct LineMatch {
    std::size_t Peak = 0;  // index into the peaks given
    double LineNm = 0.0;
    double ResidualNm = 0.0;  // the line's wavelength minus the polynomial's at the peak
    std::size_t Reference = 0;  // which of the references the line is of
};

struct AutoCalibration {
    AutoStatus Status = AutoStatus::TooFewMatches;
    measured::Polynomial Polynomial;       // only meaningful when Status is Ok
    int Degree = 0;
    std::vector<LineMatch> Matches;  // the best found, in peak order, also when refused
    double RmsNm = 0.0;
    // The residual of each matched line as the fit of the other half (every second line) predicts it.
    double HeldOutRmsNm = 0.0;
    // The share of the reference's strong lines in the calibrated range that
    // have a peak, weighted by their strength as the instrument sees them.
    double StrongLineShare = 0.0;
    // The evidence: the matches at the tolerance that tells them best from
    // chance, how many of them chance alone would give there, and the
    // expected number of scales as good as this one that random peaks would
    // give over every hypothesis tried (below SignificanceLevel: accepted).
    std::size_t SignificantMatches = 0;
    double ChanceMatches = 0.0;
    double FalseAlarms = 1.0;
    std::size_t Hypotheses = 0;
    // The wavelengths the matched lines span: beyond them the scale is extrapolated.
    RangeNm ValidNm;
    // The references whose lines the evidence rests on (a weak gas of a mixture may have none).
    std::vector<std::size_t> ReferencesMatched;
};

constexpr std::size_t MinCalibrationMatches = 3;
constexpr double MinStrongLineShare = 0.5;
// A calibration is accepted when fewer than this many as good are expected by
// chance: about one attempt in a thousand against the wrong lamp may pass.
constexpr double SignificanceLevel = 1e-3;

// A photo's red, green and blue along the band, one value per sample as the
// spectrum's: the colours tell roughly where each line lies.
struct ChannelProfiles {
    std::span<const double> Red;
    std::span<const double> Green;
    std::span<const double> Blue;
};

// Finds the polynomial of pixel to nm that puts the most peaks on the
// reference lines by consensus over every pairing of a peak with a line: a
// Hough vote of the pairs for straight scales (either direction), random
// samples of three pairs around each of the best for bent ones, least squares
// on the lines they match, the degree the matches support (Bayesian
// information criterion). It is accepted only when chance is ruled out: far
// fewer than one as good expected from random peaks for the lines' density,
// the tolerance and the hypotheses tried. references holds one gas's lines per
// entry (a lamp of mercury and argon: two; a fluorescent lamp's phosphors: one more);
// colours, when given, are a photo's, and scales they contradict are refused.
AutoCalibration CalibrateAgainst(std::span<const Peak> peaks, std::size_t pixelCount,
                                 std::span<const std::vector<ReferenceLine>> references,
                                 const CalibrationBounds& bounds, const ChannelProfiles* colours = nullptr);

}  // namespace measured
