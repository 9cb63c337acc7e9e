// The live spectroscope's targets: a 1920 x 1080 frame in a camera's layouts
// into the averaged profile, and the peaks and ranking of that average.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/scan.h"
#include "core/measured/identification.h"
#include "core/measured/live.h"
#include "core/measured/peaks.h"

namespace {

constexpr int W = 1920, H = 1080, BandTop = 500, BandBottom = 580;

struct NullReporter : catalogue::FailureReporter {
    void Report(const catalogue::Failure&) override { std::abort(); }
};

// A frame's planes in one layout: lines every 61 columns in the band rows, noise elsewhere.
struct Planes {
    std::vector<std::uint8_t> Y, U, V, Packed;
    measured::Frame Frame;
};

Planes MakeFrame(measured::FrameFormat format) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> noise(0, 6);
    auto luma = [&](int x, int y) {
        const double d = static_cast<double>(x % 61) - 30.0;
        const double line = y >= BandTop && y < BandBottom ? 180.0 * std::exp(-0.5 * d * d / 4.0) : 0.0;
        return static_cast<std::uint8_t>(std::min(255.0, 20.0 + line + noise(random)));
    };
    Planes p;
    p.Frame.Format = format;
    p.Frame.Width = W;
    p.Frame.Height = H;
    if (format == measured::FrameFormat::Rgbx8888) {
        p.Packed.resize(static_cast<std::size_t>(W) * H * 4);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) std::fill_n(&p.Packed[(static_cast<std::size_t>(y) * W + x) * 4], 3, luma(x, y));
        p.Frame.Planes[0] = {p.Packed.data(), static_cast<std::size_t>(W) * 4};
        return p;
    }
    p.Y.resize(static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) p.Y[static_cast<std::size_t>(y) * W + x] = luma(x, y);
    p.Frame.Planes[0] = {p.Y.data(), static_cast<std::size_t>(W)};
    if (format == measured::FrameFormat::Nv12) {
        p.U.assign(static_cast<std::size_t>(W) * H / 2, 128);
        p.Frame.Planes[1] = {p.U.data(), static_cast<std::size_t>(W)};
    } else {
        p.U.assign(static_cast<std::size_t>(W) * H / 4, 128);
        p.V.assign(static_cast<std::size_t>(W) * H / 4, 128);
        p.Frame.Planes[1] = {p.U.data(), static_cast<std::size_t>(W / 2)};
        p.Frame.Planes[2] = {p.V.data(), static_cast<std::size_t>(W / 2)};
    }
    return p;
}

// One frame into a ring of 30 whose band is known, as every frame after the first.
void FrameToAveragedProfile(benchmark::State& state) {
    const auto format = static_cast<measured::FrameFormat>(state.range(0));
    const Planes planes = MakeFrame(format);
    measured::LiveSpectrum live;
    live.SetAveragedFrames(30);
    if (live.Add(planes.Frame)) state.SkipWithError("no band");
    for (auto _ : state) {
        live.Add(planes.Frame);
        benchmark::DoNotOptimize(live.Averaged());
    }
}
BENCHMARK(FrameToAveragedProfile)
    ->Arg(static_cast<int>(measured::FrameFormat::Nv12))
    ->Arg(static_cast<int>(measured::FrameFormat::Yuv420p))
    ->Arg(static_cast<int>(measured::FrameFormat::Rgbx8888))
    ->Unit(benchmark::kMillisecond);

// The first frame, whose band is still to be found.
void FirstFrameFindsTheBand(benchmark::State& state) {
    const Planes planes = MakeFrame(measured::FrameFormat::Nv12);
    for (auto _ : state) {
        measured::LiveSpectrum live;
        benchmark::DoNotOptimize(live.Add(planes.Frame));
    }
}
BENCHMARK(FirstFrameFindsTheBand)->Unit(benchmark::kMillisecond);

// Peaks and ranking of the averaged 1920-sample spectrum, as the window redoes them a few times a second.
void PeaksAndRankingOfTheAverage(benchmark::State& state) {
    NullReporter reporter;
    const catalogue::ElementIndex index = catalogue::ScanCatalog(IRIDANE_BENCH_CATALOGUE, reporter, [] {});
    std::vector<measured::ElementReference> elements;
    for (int z = 1; z <= catalogue::ElementCount; ++z)
        elements.push_back(
            measured::MakeElementReference(z, catalogue::LoadElementLines(IRIDANE_BENCH_CATALOGUE, index, z, reporter)));
    const Planes planes = MakeFrame(measured::FrameFormat::Nv12);
    measured::LiveSpectrum live;
    live.SetAveragedFrames(30);
    for (int i = 0; i < 30; ++i) live.Add(planes.Frame);
    const std::vector<double> mean = live.Averaged();
    const auto scale = measured::WavelengthScale::OfCalibration(measured::Polynomial{{380.0, 0.19, 0.0, 0.0}});
    for (auto _ : state) {
        const auto peaks = measured::PlacePeaks(measured::FindPeaks(mean), scale);
        benchmark::DoNotOptimize(measured::Identify(peaks, measured::CoveredRange(scale, mean.size()), 0.2, elements));
    }
}
BENCHMARK(PeaksAndRankingOfTheAverage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
