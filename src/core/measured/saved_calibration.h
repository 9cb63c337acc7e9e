#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/measured/measurement.h"
#include "core/measured/polynomial.h"
#include "core/measured/spectrum.h"

namespace measured {

// A calibration kept for the next photo from the same spectroscope: the
// geometry it was made on (the photo's size as shown, its band) and the scale.
struct SavedCalibration {
    std::string Name;
    std::string Date;          // as written, ISO 8601 in UTC
    int ImageWidth = 0;        // the photo's size as shown; for a pixel text spectrum, its samples by 0
    int ImageHeight = 0;
    std::size_t Samples = 0;   // the profile's length
    int BandTop = 0;           // the band across the photo (0 and 0 for a text spectrum)
    int BandBottom = 0;
    double Tilt = 0.0;
    measured::Polynomial Polynomial;
    double RmsNm = 0.0;
    std::size_t Lines = 0;
    RangeNm Valid;             // the wavelengths the calibration was fitted over
    std::string Camera;        // the camera of a live spectroscope it was made with; empty for a photo
};

// Files larger than this are no calibration.
constexpr std::size_t MaxSavedCalibrationBytes = 64 * 1024;

// Why a file is no saved calibration; Line 0 means the file as a whole.
struct SavedCalibrationFailure {
    enum class Reason {
        TooLarge,    // more than MaxSavedCalibrationBytes
        Binary,      // a NUL byte on Line
        NotKeyValue, // Line is no "key=value" (nor a comment)
        Repeated,    // Line gives Key a second time
        BadValue,    // Line's value of Key does not read
        Missing,     // Key is not given (Line 0)
        NewerFormat, // Line's format number is one this program does not know
    };
    Reason Why = Reason::NotKeyValue;
    std::string FileName;
    std::size_t Line = 0;
    std::string Key;
};

// "key=value" lines, '#' comments and blank lines; numbers in the "C" locale.
std::string WriteSavedCalibration(const SavedCalibration& calibration);
std::variant<SavedCalibration, SavedCalibrationFailure> ReadSavedCalibration(std::string_view bytes,
                                                                             std::string_view fileName);

// The calibration of a measurement, to save; nothing while it has none or
// needs none (a spectrum in nm).
std::optional<SavedCalibration> CalibrationToSave(const Measurement& measurement, std::string name, std::string date);

// Why a saved calibration does not fit a measurement.
enum class CalibrationMismatch {
    NeedsNone,      // the spectrum is in nm already
    PhotoOrText,    // made on a photo and given a text spectrum, or the other way round
    ImageSize,      // another photo size (or number of samples): another camera or setting
    BandElsewhere,  // the band lies outside the saved band's rows: the spectroscope moved
    NotMonotonic,   // the polynomial turns back within these samples
};

// Nothing when the calibration fits the measurement; the measurement's own
// band must overlap the saved one.
std::optional<CalibrationMismatch> CheckFits(const SavedCalibration& calibration, const Measurement& measurement);

}  // namespace measured
