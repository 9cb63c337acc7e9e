#include "core/measured/csv_rows.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/elements/elements.h"

namespace measured {
namespace {

// Wavelengths and widths to the thousandth of a nanometre, scores to the
// thousandth; intensities with six significant digits, as they come in any scale.
constexpr int NmDecimals = 3;
constexpr int ScoreDecimals = 3;
constexpr int IntensityDigits = 6;
// Transmissions, absorbances and depths to four decimals; chromaticities and Duv to five.
constexpr int RatioDecimals = 4;
constexpr int ChromaticityDecimals = 5;

std::string Fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

std::string General(double value) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, IntensityDigits);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string PeakCsvHeader() { return "wavelength_nm,height,fwhm_nm"; }

std::string PeakCsvRow(const MeasuredPeak& peak) {
    return Fixed(peak.Nm, NmDecimals) + ',' + General(peak.Height) + ',' + Fixed(peak.FwhmNm, NmDecimals);
}

std::string CandidateCsvHeader() { return "rank,symbol,stages,score,explained,peaks,in_mixture"; }

std::string CandidateCsvRow(std::size_t rank, const Candidate& candidate, std::size_t peakCount) {
    const std::string_view symbol = elements::ElementTable.at(static_cast<std::size_t>(candidate.Z - 1)).Symbol;
    return std::to_string(rank) + ',' + std::string(symbol) + ',' + catalogue::StagesText(candidate.Stages) + ',' +
           Fixed(candidate.Score, ScoreDecimals) + ',' + std::to_string(candidate.Explained.size()) + ',' +
           std::to_string(peakCount) + ',' + (candidate.InMixture ? '1' : '0');
}

std::string SpectrumCsvHeader(bool corrected) {
    return corrected ? "wavelength_nm,corrected_intensity,extrapolated" : "wavelength_nm,intensity,extrapolated";
}

std::string SpectrumCsvRow(double nm, double intensity, bool extrapolated) {
    return Fixed(nm, NmDecimals) + ',' + (std::isfinite(intensity) ? General(intensity) : std::string()) + ',' +
           (extrapolated ? '1' : '0');
}

std::string TransmissionCsvHeader() { return "wavelength_nm,transmission,absorbance"; }

std::string TransmissionCsvRow(const TransmissionPoint& point) {
    const auto field = [](const std::optional<double>& value) {
        return value ? Fixed(*value, RatioDecimals) : std::string();
    };
    return Fixed(point.Nm, NmDecimals) + ',' + field(point.Transmission) + ',' + field(point.Absorbance);
}

std::string ColourCsvHeader() { return "x,y,cct_K,duv"; }

std::string ColourCsvRow(const LightColour& colour) {
    std::string row = Fixed(colour.Xy.x, ChromaticityDecimals) + ',' + Fixed(colour.Xy.y, ChromaticityDecimals) + ',';
    if (colour.Temperature)
        row += Fixed(colour.Temperature->Kelvin, 0) + ',' + Fixed(colour.Temperature->Duv, ChromaticityDecimals);
    else
        row += ',';
    return row;
}

std::string DipsCsv(std::span<const NamedDip> dips) {
    std::string text = DipCsvHeader() + '\n';
    for (const NamedDip& dip : dips) text += DipCsvRow(dip.Dip, dip.Line ? FraunhoferName(*dip.Line) : std::string()) + '\n';
    return text;
}

std::string ResponseCsvHeader() { return "wavelength_nm,response"; }

std::string ResponseCsv(const Response& response) {
    std::string text = ResponseCsvHeader() + '\n';
    for (std::size_t i = 0; i < response.Factor.X.size(); ++i)
        text += Fixed(response.Factor.X[i], NmDecimals) + ',' + General(response.Factor.Intensity[i]) + '\n';
    return text;
}

std::string DipCsvHeader() { return "wavelength_nm,depth,fwhm_nm,name"; }

std::string DipCsvRow(const MeasuredPeak& dip, const std::string& name) {
    return Fixed(dip.Nm, NmDecimals) + ',' + Fixed(dip.Height, RatioDecimals) + ',' + Fixed(dip.FwhmNm, NmDecimals) +
           ',' + name;
}

}  // namespace measured
