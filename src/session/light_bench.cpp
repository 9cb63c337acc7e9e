#include "session/light_bench.h"

namespace session {

void LightBench::RemoveSample(std::size_t index) {
    if (index < samples_.size()) samples_.erase(samples_.begin() + static_cast<std::ptrdiff_t>(index));
}

void LightBench::SetConcentration(std::size_t index, std::optional<double> concentration) {
    if (index < samples_.size()) samples_[index].Concentration = concentration;
}

std::vector<measured::TransmissionPoint> LightBench::TransmissionOf(std::size_t index) const {
    if (!reference_ || index >= samples_.size()) return {};
    return measured::Transmission(samples_[index].Spectrum.Light, reference_->Light, dark_ ? &dark_->Light : nullptr);
}

std::optional<measured::LineFit> LightBench::SeriesFit() const {
    std::vector<measured::SeriesPoint> points;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        if (!samples_[i].Concentration) continue;
        const auto transmission = TransmissionOf(i);
        if (const auto absorbance = measured::AbsorbanceAt(transmission, seriesNm_))
            points.push_back({*samples_[i].Concentration, *absorbance});
    }
    return measured::FitLine(points);
}

std::vector<SeriesRow> LightBench::Series() const {
    const std::optional<measured::LineFit> fit = SeriesFit();
    std::vector<SeriesRow> rows;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        SeriesRow row;
        row.Sample = i;
        const auto transmission = TransmissionOf(i);
        row.Absorbance = measured::AbsorbanceAt(transmission, seriesNm_);
        if (row.Absorbance && fit) row.ReadConcentration = measured::ConcentrationOf(*fit, *row.Absorbance);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace session
