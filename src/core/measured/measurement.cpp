#include "core/measured/measurement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/measured/csv_rows.h"

namespace measured {

Measurement Measurement::OfText(TextSpectrum text) {
    Measurement m;
    m.spectrum_ = std::move(text.Spectrum);
    m.textUnit_ = text.Unit;
    m.FindPeaksAgain();
    return m;
}

std::variant<Measurement, PhotoFailure> Measurement::OfPhoto(measured::Photo photo, const BandOptions& options) {
    auto extracted = ExtractBand(photo.Buffer(), options);
    if (auto* failure = std::get_if<PhotoFailure>(&extracted)) return *failure;
    measured::Band& band = std::get<measured::Band>(extracted);
    Measurement m;
    m.spectrum_ = PixelSpectrum(std::move(band.Profile));
    band.Profile.clear();
    m.band_ = band;
    m.photo_ = std::move(photo);
    m.MeasureColours(options.Mirror);
    m.FindPeaksAgain();
    return m;
}

Measurement Measurement::OfFrames(std::vector<double> averaged, measured::Photo lastFrame, measured::Band band) {
    Measurement m;
    m.spectrum_ = PixelSpectrum(std::move(averaged));
    band.Profile.clear();
    m.band_ = band;
    m.photo_ = std::move(lastFrame);
    // The last frame's colours: a coarse prior, which one frame's noise does not move.
    m.MeasureColours(false);
    m.FindPeaksAgain();
    return m;
}

std::optional<PhotoFailure> Measurement::SetBandEdges(int top, int bottom) {
    if (!photo_ || !band_) return std::nullopt;
    BandOptions options;
    options.Top = std::clamp(std::min(top, bottom), 0, band_->Across - 1);
    options.Bottom = std::clamp(std::max(top, bottom), *options.Top + 1, band_->Across);
    auto extracted = ExtractBand(photo_->Buffer(), options);
    if (auto* failure = std::get_if<PhotoFailure>(&extracted)) return *failure;
    measured::Band& band = std::get<measured::Band>(extracted);
    spectrum_ = PixelSpectrum(std::move(band.Profile));
    band.Profile.clear();
    band_ = band;
    MeasureColours(options.Mirror);
    FindPeaksAgain();
    return std::nullopt;
}

void Measurement::MeasureColours(bool mirrored) {
    red_.clear();
    green_.clear();
    blue_.clear();
    if (!photo_ || !band_ || photo_->Format == PixelFormat::Grey8) return;
    const PixelBuffer px = photo_->Buffer();
    const std::size_t bytes = px.Format == PixelFormat::Rgba8888 ? 4 : 3;
    const std::size_t along = static_cast<std::size_t>(band_->Portrait ? px.Height : px.Width);
    std::vector<std::array<double, 3>> sums(along);
    for (int a = band_->Top; a < band_->Bottom; ++a)
        for (std::size_t i = 0; i < along; ++i) {
            const std::size_t x = band_->Portrait ? static_cast<std::size_t>(a) : i;
            const std::size_t y = band_->Portrait ? i : static_cast<std::size_t>(a);
            const std::uint8_t* p = px.Data + y * px.Stride + x * bytes;
            for (std::size_t c = 0; c < 3; ++c) sums[i][c] += p[c];
        }
    const double rows = std::max(1, band_->Bottom - band_->Top);
    for (const auto& s : sums) {
        red_.push_back(s[0] / rows);
        green_.push_back(s[1] / rows);
        blue_.push_back(s[2] / rows);
    }
    if (mirrored) {
        std::reverse(red_.begin(), red_.end());
        std::reverse(green_.begin(), green_.end());
        std::reverse(blue_.begin(), blue_.end());
    }
}

void Measurement::FindPeaksAgain() {
    peaks_ = FindPeaks(spectrum_.Intensity);
    // A zero order or a second order is no line of the spectrum.
    if (band_) std::erase_if(peaks_, [&](const Peak& peak) { return IsExcluded(*band_, peak.Centre); });
    pending_.reset();
    ForgetIdentification();
}

std::optional<WavelengthScale> Measurement::Scale() const {
    if (!InPixels()) return WavelengthScale::OfAxis(spectrum_.X);
    if (calibration_) return WavelengthScale::OfCalibration(calibration_->Polynomial);
    return std::nullopt;
}

std::vector<MeasuredPeak> Measurement::PlacedPeaks() const {
    const auto scale = Scale();
    if (!scale) return {};
    std::vector<MeasuredPeak> placed = PlacePeaks(peaks_, *scale);
    if (response_) {
        // Past the response's range its nearest factor stands in: heights there stay on one scale.
        const RangeNm known = response_->Range();
        for (MeasuredPeak& peak : placed) peak.Height /= ResponseAt(*response_, std::clamp(peak.Nm, known.Low, known.High));
    }
    return placed;
}

void Measurement::SetResponse(std::optional<measured::Response> response) {
    response_ = std::move(response);
    identification_.reset();
}

std::optional<measured::Spectrum> Measurement::MeasuredInNanometres() const {
    const auto scale = Scale();
    if (!scale) return std::nullopt;
    const std::size_t n = Samples();
    measured::Spectrum out;
    out.Unit = XUnit::Nanometres;
    out.X.resize(n);
    for (std::size_t i = 0; i < n; ++i) out.X[i] = scale->At(static_cast<double>(i));
    out.Intensity = spectrum_.Intensity;
    if (n > 1 && out.X.front() > out.X.back()) {
        std::reverse(out.X.begin(), out.X.end());
        std::reverse(out.Intensity.begin(), out.Intensity.end());
    }
    return out;
}

std::optional<measured::Spectrum> Measurement::InNanometres() const {
    std::optional<measured::Spectrum> out = MeasuredInNanometres();
    if (out && response_) *out = CorrectedSpectrum(*out, *response_);
    return out;
}

std::optional<double> Measurement::NmAt(double position) const {
    const auto scale = Scale();
    return scale ? std::optional<double>(scale->At(position)) : std::nullopt;
}

std::optional<RangeNm> Measurement::Range() const {
    const auto scale = Scale();
    return scale ? std::optional<RangeNm>(CoveredRange(*scale, Samples())) : std::nullopt;
}

std::vector<double> Measurement::RelativeIntensityAt(std::span<const double> nm) const {
    std::vector<double> result(nm.size(), std::numeric_limits<double>::quiet_NaN());
    const auto scale = Scale();
    const std::size_t n = Samples();
    if (!scale || n < 2) return result;
    std::vector<double> sampleNm(n);
    for (std::size_t i = 0; i < n; ++i) sampleNm[i] = scale->At(static_cast<double>(i));
    const bool descending = sampleNm.front() > sampleNm.back();
    if (descending) std::reverse(sampleNm.begin(), sampleNm.end());
    const auto [low, high] = std::minmax_element(spectrum_.Intensity.begin(), spectrum_.Intensity.end());
    const double span = *high - *low;
    for (std::size_t k = 0; k < nm.size(); ++k) {
        const double w = nm[k];
        if (!(w >= sampleNm.front() && w <= sampleNm.back())) continue;
        const std::size_t upper = static_cast<std::size_t>(
            std::max<std::ptrdiff_t>(1, std::lower_bound(sampleNm.begin(), sampleNm.end(), w) - sampleNm.begin()));
        const std::size_t lower = upper - 1;
        const double t = (w - sampleNm[lower]) / (sampleNm[upper] - sampleNm[lower]);
        const auto at = [&](std::size_t i) { return spectrum_.Intensity[descending ? n - 1 - i : i]; };
        const double value = at(lower) + t * (at(upper) - at(lower));
        result[k] = span > 0.0 ? (value - *low) / span : 0.0;
    }
    return result;
}

std::optional<double> Measurement::SnapToPeak(double position) const {
    return measured::SnapToPeak(spectrum_.Intensity, position);
}

std::optional<double> Measurement::PositionAt(double nm) const {
    const auto scale = Scale();
    const std::size_t n = Samples();
    if (!scale || n < 2) return std::nullopt;
    // The scale is monotonic over the samples: bisect for the pair that brackets nm.
    const bool ascending = scale->At(0.0) < scale->At(static_cast<double>(n - 1));
    const auto below = [&](double position) { return ascending ? scale->At(position) < nm : scale->At(position) > nm; };
    const double first = scale->At(0.0), last = scale->At(static_cast<double>(n - 1));
    if (!(nm >= std::min(first, last) && nm <= std::max(first, last))) return std::nullopt;
    std::size_t low = 0, high = n - 1;
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        (below(static_cast<double>(middle)) ? low : high) = middle;
    }
    const double a = scale->At(static_cast<double>(low)), b = scale->At(static_cast<double>(high));
    return static_cast<double>(low) + (b != a ? (nm - a) / (b - a) : 0.0);
}

std::optional<std::size_t> Measurement::PeakNear(double position, double radius) const {
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < peaks_.size(); ++i) {
        const double distance = std::abs(peaks_[i].Centre - position);
        if (distance <= radius && (!nearest || distance < std::abs(peaks_[*nearest].Centre - position))) nearest = i;
    }
    return nearest;
}

Measurement::Pick Measurement::PickPeak(double position, double radius) {
    if (!InPixels()) return Pick::NotInPixels;
    const std::optional<std::size_t> peak = PeakNear(position, radius);
    if (!peak) return Pick::NoPeak;
    pending_ = peaks_[*peak].Centre;
    return Pick::Picked;
}

std::optional<ManualCalibration> Measurement::AddPendingPoint(double nm) {
    if (!pending_) return std::nullopt;
    const CalibrationPoint point{*pending_, nm};
    pending_.reset();
    return AddPoint(point);
}

const Candidate* Measurement::ChooseCandidate(std::size_t rank) {
    if (!identification_ || rank >= identification_->Ranking.size()) return nullptr;
    chosen_ = rank;
    return &identification_->Ranking[rank];
}

void Measurement::ForgetIdentification() {
    identification_.reset();
    chosen_.reset();
}

bool Measurement::SetPolynomial(const Polynomial& polynomial) {
    if (!InPixels() || !IsMonotonic(polynomial, static_cast<double>(Samples()))) return false;
    calibration_ = measured::Calibration{CalibrationKind::Given, polynomial, 0.0, 0, std::nullopt};
    ForgetIdentification();
    return true;
}

bool Measurement::SetSavedCalibration(const measured::Calibration& calibration) {
    if (!SetPolynomial(calibration.Polynomial)) return false;
    calibration_ = calibration;
    calibration_->Kind = CalibrationKind::Given;
    return true;
}

AutoCalibration Measurement::CalibrateAgainst(std::span<const std::vector<ReferenceLine>> references) {
    const ChannelProfiles colours{red_, green_, blue_};
    const bool coloured = red_.size() == Samples();
    AutoCalibration result =
        measured::CalibrateAgainst(peaks_, Samples(), references, Bounds(), coloured ? &colours : nullptr);
    if (InPixels() && result.Status == AutoStatus::Ok) {
        calibration_ = measured::Calibration{CalibrationKind::Automatic, result.Polynomial, result.RmsNm,
                                             result.Matches.size(), result.ValidNm};
        ForgetIdentification();
    }
    return result;
}

const ManualCalibration& Measurement::AddPoint(const CalibrationPoint& point) {
    points_.push_back(point);
    return Refit();
}

const ManualCalibration& Measurement::RemovePoint(std::size_t index) {
    if (index < points_.size()) points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(index));
    return Refit();
}

const ManualCalibration& Measurement::Refit() {
    manualFit_ = FitPoints(points_, Samples());
    if (InPixels() && manualFit_.Status == FitStatus::Ok) {
        const auto [low, high] = std::minmax_element(points_.begin(), points_.end(),
                                                     [](const auto& a, const auto& b) { return a.Nm < b.Nm; });
        calibration_ = measured::Calibration{CalibrationKind::Manual, manualFit_.Polynomial, manualFit_.RmsNm,
                                             points_.size(), RangeNm{low->Nm, high->Nm}};
        ForgetIdentification();
    }
    return manualFit_;
}

std::vector<MeasuredPeak> Measurement::PlacedDips(const DipOptions& options) const {
    const auto scale = Scale();
    return scale ? FindDips(spectrum_.Intensity, *scale, options) : std::vector<MeasuredPeak>{};
}

const Identification& Measurement::Identify(std::span<const ElementReference> elements,
                                            const IdentifyOptions& options, LinesUsed used,
                                            std::span<const FraunhoferLine> lines) {
    const double rms = calibration_ ? calibration_->RmsNm : 0.0;
    std::vector<MeasuredPeak> placed;
    if (used == LinesUsed::Peaks) {
        placed = PlacedPeaks();
    } else {
        const std::vector<MeasuredPeak> dips = PlacedDips();
        const auto names = NameDips(dips, lines, rms);
        for (std::size_t i = 0; i < dips.size(); ++i)
            if (!names[i] || lines[*names[i]].Origin != LineOrigin::EarthsAir) placed.push_back(dips[i]);
    }
    const RangeNm range = Range().value_or(RangeNm{});
    identification_ = measured::Identify(placed, range, rms, elements, options);
    chosen_.reset();
    return *identification_;
}

std::string Measurement::SpectrumCsv() const {
    const std::optional<measured::Spectrum> spectrum = InNanometres();
    if (!spectrum) return {};
    std::string text = SpectrumCsvHeader(response_.has_value()) + '\n';
    for (std::size_t i = 0; i < spectrum->X.size(); ++i) {
        const double nm = spectrum->X[i];
        text += SpectrumCsvRow(nm, spectrum->Intensity[i], calibration_ && calibration_->Extrapolated(nm)) + '\n';
    }
    return text;
}

}  // namespace measured
