#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/measured/calibration.h"
#include "core/measured/dips.h"
#include "core/measured/identification.h"
#include "core/measured/peaks.h"
#include "core/measured/photo_band.h"
#include "core/measured/response.h"
#include "core/measured/spectrum.h"
#include "core/measured/text_reader.h"

namespace measured {

// Decoded pixels a measurement keeps, so that the band can be found again
// when the user moves its edges.
struct Photo {
    std::vector<std::uint8_t> Pixels;
    int Width = 0;
    int Height = 0;
    std::size_t Stride = 0;
    PixelFormat Format = PixelFormat::Rgb888;

    PixelBuffer Buffer() const { return {Pixels.data(), Width, Height, Stride, Format}; }
};

enum class CalibrationKind { Manual, Automatic, Given };

// The scale in force for a spectrum in pixels.
struct Calibration {
    CalibrationKind Kind = CalibrationKind::Given;
    measured::Polynomial Polynomial;
    double RmsNm = 0.0;
    std::size_t Lines = 0;  // points or lines matched; 0 for a polynomial given as it is
    // The wavelengths the matched lines or points span; beyond them the scale is
    // extrapolated. Nothing for a polynomial given as it is.
    std::optional<RangeNm> ValidNm;

    bool Extrapolated(double nm) const { return ValidNm && (nm < ValidNm->Low || nm > ValidNm->High); }
};

// One measured spectrum with what was made of it: the spectrum (a text
// spectrum's, or a photo's band profile), its peaks, the calibration kept
// with it, the points of a calibration by hand and the last identification.
// The window and the command line run the same calls.
class Measurement {
public:
    static Measurement OfText(TextSpectrum text);
    static std::variant<Measurement, PhotoFailure> OfPhoto(measured::Photo photo, const BandOptions& options = {});
    // Frames of a camera or a video averaged into one profile along the band
    // found in them; the last frame stands for the photo, so that moving the
    // band's edges afterwards reads that frame.
    static Measurement OfFrames(std::vector<double> averaged, measured::Photo lastFrame, measured::Band band);

    bool IsPhoto() const { return photo_.has_value(); }
    // Pixels until a calibration is applied; a text spectrum in nm never needs one.
    bool InPixels() const { return spectrum_.Unit == XUnit::Pixels; }
    bool HasScale() const { return !InPixels() || calibration_.has_value(); }
    const measured::Spectrum& Spectrum() const { return spectrum_; }
    std::size_t Samples() const { return spectrum_.Intensity.size(); }
    FileUnit TextUnit() const { return textUnit_; }

    // The photo's band (edges along its short axis), for photos only.
    const std::optional<measured::Band>& Band() const { return band_; }
    const measured::Photo* Photo() const { return photo_ ? &*photo_ : nullptr; }
    // Averages the rows top..bottom-1 instead; the peaks follow, the calibration stays.
    std::optional<PhotoFailure> SetBandEdges(int top, int bottom);

    // The peaks in sample positions, found as the spectrum was read.
    const std::vector<Peak>& Peaks() const { return peaks_; }
    // The peaks on the wavelength scale, ascending; empty while there is none.
    std::vector<MeasuredPeak> PlacedPeaks() const;
    // The wavelength of a fractional sample position; nothing while there is no scale.
    std::optional<double> NmAt(double position) const;
    std::optional<RangeNm> Range() const;
    // The intensities at those wavelengths (nm), relative to the spectrum's
    // range (0 its lowest, 1 its highest); not-a-number outside the spectrum.
    std::vector<double> RelativeIntensityAt(std::span<const double> nm) const;
    // From a click at a fractional sample position, the peak's sub-pixel centre near it.
    std::optional<double> SnapToPeak(double position) const;
    // The fractional sample position at a wavelength (nm) within the spectrum; nothing without a scale or outside it.
    std::optional<double> PositionAt(double nm) const;
    // The found peak nearest a sample position, within radius samples; nothing when none is.
    std::optional<std::size_t> PeakNear(double position, double radius) const;

    const std::optional<measured::Calibration>& Calibration() const { return calibration_; }
    CalibrationBounds Bounds() const { return IsPhoto() ? PhotoBounds : PixelTextBounds; }
    // A polynomial the user gives; false (nothing applied) when it turns back within the pixels.
    bool SetPolynomial(const Polynomial& polynomial);
    // A calibration made on another measurement, its residual kept for the identification's tolerance.
    bool SetSavedCalibration(const measured::Calibration& calibration);
    // Against the references (one element's lines per entry); applied only when Ok.
    AutoCalibration CalibrateAgainst(std::span<const std::vector<ReferenceLine>> references);
    // The points of a calibration by hand; each change refits them and applies the fit when Ok.
    const std::vector<CalibrationPoint>& Points() const { return points_; }
    const ManualCalibration& ManualFit() const { return manualFit_; }
    const ManualCalibration& AddPoint(const CalibrationPoint& point);
    const ManualCalibration& RemovePoint(std::size_t index);
    // The peak picked for the next point by hand: the found peak nearest the
    // click, within radius samples. A click near no peak is refused and the
    // pick already made stays.
    enum class Pick { Picked, NoPeak, NotInPixels };
    Pick PickPeak(double position, double radius);
    const std::optional<double>& PendingPixel() const { return pending_; }
    void ClearPendingPixel() { pending_.reset(); }
    // The picked peak with its wavelength as a point; nothing (the wavelength
    // unused) while no peak is picked. The pick is then cleared.
    std::optional<ManualCalibration> AddPendingPoint(double nm);

    // The dark lines on the wavelength scale, ascending, their heights the
    // depths; empty while there is no scale.
    std::vector<MeasuredPeak> PlacedDips(const DipOptions& options = {}) const;

    // What the identification ranks the elements by.
    enum class LinesUsed { Peaks, Dips };
    // Ranks the elements against the peaks, or against the dips the Sun's
    // atmosphere may make (the Earth's oxygen bands among the lines given left
    // out); kept until the spectrum or its scale changes.
    const Identification& Identify(std::span<const ElementReference> elements, const IdentifyOptions& options = {},
                                   LinesUsed used = LinesUsed::Peaks, std::span<const FraunhoferLine> lines = {});
    const std::optional<Identification>& LastIdentification() const { return identification_; }
    // The candidate the user chose (its rank, from 0); cleared with the identification.
    const std::optional<std::size_t>& ChosenCandidate() const { return chosen_; }
    const Candidate* ChooseCandidate(std::size_t rank);

    // The spectroscope's response, applied to the intensities while set: the
    // placed peaks' heights (so the identification) and the spectrum in nm.
    void SetResponse(std::optional<measured::Response> response);
    const std::optional<measured::Response>& AppliedResponse() const { return response_; }

    // The spectrum on its wavelength scale, ascending, corrected by the response
    // where one is set (not-a-number outside its range); nothing without a scale.
    std::optional<measured::Spectrum> InNanometres() const;
    // The same as uncorrected, whatever response is set.
    std::optional<measured::Spectrum> MeasuredInNanometres() const;

    // The spectrum in nm as CSV (wavelength_nm,intensity, or corrected_intensity
    // while a response is set), ascending, one row a line; empty without a scale.
    std::string SpectrumCsv() const;

private:
    Measurement() = default;
    std::optional<WavelengthScale> Scale() const;
    void FindPeaksAgain();
    void MeasureColours(bool mirrored);
    const ManualCalibration& Refit();
    void ForgetIdentification();

    measured::Spectrum spectrum_;
    FileUnit textUnit_ = FileUnit::None;
    std::optional<measured::Photo> photo_;
    std::optional<measured::Band> band_;
    // The band's red, green and blue along it, as the profile runs: the colours the calibration weighs.
    std::vector<double> red_, green_, blue_;
    std::vector<Peak> peaks_;
    std::optional<measured::Calibration> calibration_;
    std::vector<CalibrationPoint> points_;
    ManualCalibration manualFit_;
    std::optional<Identification> identification_;
    std::optional<measured::Response> response_;
    std::optional<std::size_t> chosen_;
    std::optional<double> pending_;
};

}  // namespace measured
