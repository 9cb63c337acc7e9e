// The measured-spectrum targets: a 100,000-row text file, the band of a
// 12-megapixel photo (straight, and tilted with its profile and peaks), the
// peaks of 4,000 pixels, the automatic calibration of 4,000 pixels with 60
// peaks against two gases and the ranking of all 99 elements by two stage sets
// against 100 peaks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/scan.h"
#include "core/measured/calibration.h"
#include "core/measured/identification.h"
#include "core/measured/peaks.h"
#include "core/measured/photo_band.h"
#include "core/measured/text_reader.h"

namespace {

struct NullReporter : catalogue::FailureReporter {
    void Report(const catalogue::Failure&) override { std::abort(); }
};

// Lines of 4 samples at half height every 37 samples, on noise.
std::vector<double> LinesOnNoise(std::size_t count) {
    std::mt19937 random(1);
    std::normal_distribution<double> noise(0.0, 2.0);
    std::vector<double> y(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double d = static_cast<double>(i % 37) - 18.3;
        y[i] = 100.0 + 0.01 * static_cast<double>(i) + 500.0 * std::exp(-0.5 * d * d / 2.9) + noise(random);
    }
    return y;
}

void ReadTextSpectrum100k(benchmark::State& state) {
    const std::vector<double> y = LinesOnNoise(100000);
    std::string text = "Wavelength (nm)\tIntensity\n";
    char row[64];
    for (std::size_t i = 0; i < y.size(); ++i) {
        std::snprintf(row, sizeof row, "%.4f\t%.3f\n", 200.0 + 0.009 * static_cast<double>(i), y[i]);
        text += row;
    }
    for (auto _ : state) benchmark::DoNotOptimize(measured::ReadTextSpectrum(text, "bench.txt"));
}
BENCHMARK(ReadTextSpectrum100k)->Unit(benchmark::kMillisecond);

void BandOf12Megapixels(benchmark::State& state) {
    const int width = 4000, height = 3000;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3, 12);
    for (int y = 1300; y < 1500; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[(static_cast<std::size_t>(y) * width + x) * 3 + c] = static_cast<std::uint8_t>(40 + (x * (c + 1)) % 200);
    const measured::PixelBuffer buffer{pixels.data(), width, height, static_cast<std::size_t>(width) * 3,
                                       measured::PixelFormat::Rgb888};
    for (auto _ : state) benchmark::DoNotOptimize(measured::ExtractBand(buffer));
}
BENCHMARK(BandOf12Megapixels)->Unit(benchmark::kMillisecond);

// A 12-megapixel photo through a grating held 3 degrees off: a band of 200
// rows whose centre drifts 210 rows over the width, with 40 coloured lines on a
// glow; the band found, its tilt fitted, the profiles sampled along it and the peaks found.
void TiltedBandProfileAndPeaksOf12Megapixels(benchmark::State& state) {
    const int width = 4000, height = 3000;
    const double tilt = std::tan(3.0 * std::acos(-1.0) / 180.0);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3, 10);
    std::vector<std::array<std::uint8_t, 3>> light(width);
    for (int x = 0; x < width; ++x) {
        const double d = static_cast<double>(x % 100) - 50.0;
        const double line = 200.0 * std::exp(-0.5 * d * d / 4.0);
        const double t = static_cast<double>(x) / width;
        light[static_cast<std::size_t>(x)] = {static_cast<std::uint8_t>(30 + line * t), static_cast<std::uint8_t>(30 + line * (1 - std::abs(2 * t - 1))),
                                              static_cast<std::uint8_t>(30 + line * (1 - t))};
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double centre = 1500.0 + tilt * (x - 0.5 * width);
            if (std::abs(y - centre) > 100.0) continue;
            const int along = std::clamp(static_cast<int>(x - (y - centre) * tilt), 0, width - 1);
            for (int c = 0; c < 3; ++c)
                pixels[(static_cast<std::size_t>(y) * width + x) * 3 + c] = light[static_cast<std::size_t>(along)][static_cast<std::size_t>(c)];
        }
    const measured::PixelBuffer buffer{pixels.data(), width, height, static_cast<std::size_t>(width) * 3,
                                       measured::PixelFormat::Rgb888};
    for (auto _ : state) {
        const auto band = measured::ExtractBand(buffer);
        const auto& found = std::get<measured::Band>(band);
        if (found.Tilt == 0.0) state.SkipWithError("the tilt was not found");
        benchmark::DoNotOptimize(measured::FindPeaks(found.Profile));
    }
}
BENCHMARK(TiltedBandProfileAndPeaksOf12Megapixels)->Unit(benchmark::kMillisecond);

void PeaksOf4000Pixels(benchmark::State& state) {
    const std::vector<double> y = LinesOnNoise(4000);
    for (auto _ : state) benchmark::DoNotOptimize(measured::FindPeaks(y));
}
BENCHMARK(PeaksOf4000Pixels)->Unit(benchmark::kMicrosecond);

// An arc of mercury and argon on 4,000 pixels of a spectrometer (300-900 nm,
// slightly bent), its 60 tallest lines as peaks, against both gases' stages I and II.
void CalibrateAgainstTwoGases(benchmark::State& state) {
    NullReporter reporter;
    const catalogue::ElementIndex index = catalogue::ScanCatalog(IRIDANE_BENCH_CATALOGUE, reporter, [] {});
    std::vector<std::vector<measured::ReferenceLine>> references;
    std::vector<measured::ReferenceLine> drawn;
    for (int z : {80, 18}) {
        references.push_back(measured::ReferenceLines(catalogue::LoadElementLines(IRIDANE_BENCH_CATALOGUE, index, z, reporter),
                                                      catalogue::NeutralAndSinglyIonised));
        for (const measured::ReferenceLine& l : references.back())
            if (l.Stage == 1 && l.Nm > 300.0 && l.Nm < 900.0) drawn.push_back(l);
    }
    std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.Intensity > b.Intensity; });
    drawn.resize(std::min<std::size_t>(drawn.size(), 60));
    measured::Polynomial scale;
    scale.C = {300.0, 0.16, -4e-6, 0.0};
    std::vector<measured::Peak> peaks;
    for (const measured::ReferenceLine& l : drawn) {
        // The pixel of the line on the scale, by Newton's method from the straight guess.
        double x = (l.Nm - 300.0) / 0.15;
        for (int i = 0; i < 20; ++i) x -= (scale(x) - l.Nm) / scale.Slope(x);
        if (x >= 0.0 && x < 4000.0) peaks.push_back({x, std::sqrt(l.Intensity), 3.0, std::sqrt(l.Intensity), false});
    }
    std::sort(peaks.begin(), peaks.end(), [](const auto& a, const auto& b) { return a.Centre < b.Centre; });
    state.counters["peaks"] = static_cast<double>(peaks.size());
    for (auto _ : state) {
        const measured::AutoCalibration c = measured::CalibrateAgainst(peaks, 4000, references, measured::PixelTextBounds);
        if (c.Status != measured::AutoStatus::Ok) state.SkipWithError("the arc was not calibrated");
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(CalibrateAgainstTwoGases)->Unit(benchmark::kMillisecond);

void RankAllElementsAgainst100Peaks(benchmark::State& state) {
    NullReporter reporter;
    const catalogue::ElementIndex index = catalogue::ScanCatalog(IRIDANE_BENCH_CATALOGUE, reporter, [] {});
    std::vector<measured::ElementReference> elements;
    for (int z = 1; z <= catalogue::ElementCount; ++z)
        elements.push_back(
            measured::MakeElementReference(z, catalogue::LoadElementLines(IRIDANE_BENCH_CATALOGUE, index, z, reporter)));
    std::vector<measured::MeasuredPeak> peaks;
    for (int i = 0; i < 100; ++i) {
        measured::MeasuredPeak p;
        p.Nm = 380.0 + 3.7 * i;
        p.Height = 10.0 + (i * 37) % 100;
        p.FwhmNm = 0.8;
        peaks.push_back(p);
    }
    for (auto _ : state) benchmark::DoNotOptimize(measured::Identify(peaks, {360.0, 760.0}, 0.1, elements));
}
BENCHMARK(RankAllElementsAgainst100Peaks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
