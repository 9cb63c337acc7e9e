#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/measured/response.h"
#include "core/measured/spectrum.h"
#include "core/measured/transmission.h"

namespace session {

// A spectrum taken from the measurement for the light bench, with its file.
struct BenchSpectrum {
    std::string File;
    measured::Spectrum Light;  // nm ascending, as measured
};

struct BenchSample {
    BenchSpectrum Spectrum;
    std::optional<double> Concentration;  // typed by the user; none for an unknown
};

// One sample's row of a dilution series at the series wavelength.
struct SeriesRow {
    std::size_t Sample = 0;
    std::optional<double> Absorbance;
    std::optional<double> ReadConcentration;  // from the fitted line, for every sample with an absorbance
};

// What the measured-light tools work on besides the measurement: the
// spectroscope's response, and the reference, dark and samples of a
// transmission. Plain state and the figures made of it; the session owns it.
class LightBench {
public:
    static constexpr double DefaultSeriesNm = 550.0;

    const std::optional<measured::Response>& Response() const { return response_; }
    void SetResponse(std::optional<measured::Response> response) { response_ = std::move(response); }
    // Whether later measurements are shown and identified with corrected intensities.
    bool Correcting() const { return correcting_; }
    void SetCorrecting(bool on) { correcting_ = on; }
    std::optional<measured::Response> AppliedResponse() const { return correcting_ ? response_ : std::nullopt; }

    const std::optional<BenchSpectrum>& Reference() const { return reference_; }
    const std::optional<BenchSpectrum>& Dark() const { return dark_; }
    void SetReference(std::optional<BenchSpectrum> reference) { reference_ = std::move(reference); }
    void SetDark(std::optional<BenchSpectrum> dark) { dark_ = std::move(dark); }

    const std::vector<BenchSample>& Samples() const { return samples_; }
    void AddSample(BenchSpectrum spectrum) { samples_.push_back({std::move(spectrum), std::nullopt}); }
    void RemoveSample(std::size_t index);
    void SetConcentration(std::size_t index, std::optional<double> concentration);

    // A sample's transmission against the reference (and the dark); empty without a reference.
    std::vector<measured::TransmissionPoint> TransmissionOf(std::size_t index) const;

    double SeriesNm() const { return seriesNm_; }
    void SetSeriesNm(double nm) { seriesNm_ = nm; }
    // The line through the samples with a concentration and an absorbance at the series wavelength.
    std::optional<measured::LineFit> SeriesFit() const;
    std::vector<SeriesRow> Series() const;

private:
    std::optional<measured::Response> response_;
    bool correcting_ = true;
    std::optional<BenchSpectrum> reference_;
    std::optional<BenchSpectrum> dark_;
    std::vector<BenchSample> samples_;
    double seriesNm_ = DefaultSeriesNm;
};

}  // namespace session
