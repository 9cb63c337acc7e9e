#include "core/measured/csv_rows.h"

#include <array>
#include <charconv>

#include "core/elements/elements.h"

namespace measured {
namespace {

// Wavelengths and widths to the thousandth of a nanometre, scores to the
// thousandth; intensities with six significant digits, as they come in any scale.
constexpr int NmDecimals = 3;
constexpr int ScoreDecimals = 3;
constexpr int IntensityDigits = 6;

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

std::string SpectrumCsvHeader() { return "wavelength_nm,intensity"; }

std::string SpectrumCsvRow(double nm, double intensity) { return Fixed(nm, NmDecimals) + ',' + General(intensity); }

}  // namespace measured
