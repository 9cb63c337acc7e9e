#include "measured_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "core/catalogue/scan.h"

namespace fixture {
namespace {

struct FailOnReport : catalogue::FailureReporter {
    void Report(const catalogue::Failure& failure) override {
        ADD_FAILURE() << "catalogue failure of kind " << static_cast<int>(failure.Kind) << " reading "
                      << IRIDANE_TEST_CATALOGUE;
    }
};

const catalogue::ElementIndex& Index() {
    static const catalogue::ElementIndex index = [] {
        FailOnReport reporter;
        return catalogue::ScanCatalog(IRIDANE_TEST_CATALOGUE, reporter, [] {});
    }();
    return index;
}

constexpr double FwhmToSigma = 1.0 / 2.3548200450309493;

}  // namespace

const catalogue::ElementLines& LinesOf(int z) {
    static std::map<int, catalogue::ElementLines> cache;
    auto it = cache.find(z);
    if (it == cache.end()) {
        FailOnReport reporter;
        it = cache.emplace(z, catalogue::LoadElementLines(IRIDANE_TEST_CATALOGUE, Index(), z, reporter)).first;
    }
    return it->second;
}

const std::vector<measured::ElementReference>& AllElements() {
    static const std::vector<measured::ElementReference> all = [] {
        std::vector<measured::ElementReference> v;
        for (int z = 1; z <= 99; ++z) v.push_back(measured::MakeElementReference(z, LinesOf(z)));
        return v;
    }();
    return all;
}

std::vector<DrawnLine> LampLines(int z, catalogue::Stages stages, double lowNm, double highNm, double peakHeight,
                                 std::uint32_t seed, double minHeight) {
    std::vector<measured::ReferenceLine> lines;
    for (const measured::ReferenceLine& l : measured::ReferenceLines(LinesOf(z), stages))
        if (l.Nm >= lowNm && l.Nm <= highNm) lines.push_back(l);
    double strongest = 0.0;
    for (const auto& l : lines) strongest = std::max(strongest, l.Intensity);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> octave(-1.0, 1.0);
    std::vector<DrawnLine> drawn;
    for (const auto& l : lines) {
        const double height = peakHeight * l.Intensity / strongest * std::exp2(octave(random));
        if (height >= minHeight) drawn.push_back({l.Nm, height});
    }
    return drawn;
}

double PixelOf(const measured::Polynomial& scale, std::size_t pixels, double nm) {
    double lo = 0.0, hi = static_cast<double>(pixels - 1);
    const bool ascending = scale(hi) > scale(lo);
    if (nm < std::min(scale(lo), scale(hi)) || nm > std::max(scale(lo), scale(hi))) return -1.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        if ((scale(mid) < nm) == ascending) lo = mid;
        else hi = mid;
    }
    return 0.5 * (lo + hi);
}

std::vector<double> Render(std::span<const DrawnLine> lines, const Rendering& how) {
    std::vector<double> y(how.Pixels);
    for (std::size_t x = 0; x < how.Pixels; ++x) y[x] = how.Offset + how.Slope * static_cast<double>(x);
    const double sigma = how.FwhmPixels * FwhmToSigma;
    for (const DrawnLine& line : lines) {
        const double centre = PixelOf(how.Scale, how.Pixels, line.Nm);
        if (centre < 0.0) continue;
        const auto from = static_cast<std::size_t>(std::max(0.0, centre - 6.0 * sigma));
        const auto to = std::min(how.Pixels, static_cast<std::size_t>(centre + 6.0 * sigma) + 1);
        for (std::size_t x = from; x < to; ++x) {
            const double d = (static_cast<double>(x) - centre) / sigma;
            y[x] += line.Height * std::exp(-0.5 * d * d);
        }
    }
    std::mt19937 random(how.Seed);
    std::normal_distribution<double> noise(0.0, how.Noise);
    for (double& v : y) v = std::min(v + (how.Noise > 0.0 ? noise(random) : 0.0), how.Saturation);
    return y;
}

std::array<double, 3> CameraColour(double nm) {
    const auto bell = [nm](double centre, double width) {
        const double d = (nm - centre) / width;
        return std::exp(-0.5 * d * d);
    };
    return {0.95 * bell(598.0, 38.0) + 0.08 * bell(440.0, 25.0), bell(532.0, 42.0), 0.9 * bell(462.0, 30.0)};
}

ColourProfiles RenderColours(std::span<const DrawnLine> lines, const Rendering& how) {
    ColourProfiles out;
    std::array<std::vector<double>*, 3> channels = {&out.Red, &out.Green, &out.Blue};
    for (std::size_t c = 0; c < 3; ++c) {
        std::vector<DrawnLine> seen;
        for (const DrawnLine& l : lines) seen.push_back({l.Nm, l.Height * CameraColour(l.Nm)[c]});
        Rendering channel = how;
        channel.Seed = how.Seed * 3 + static_cast<std::uint32_t>(c);
        *channels[c] = Render(seen, channel);
    }
    out.Brightness.resize(how.Pixels);
    for (std::size_t x = 0; x < how.Pixels; ++x) out.Brightness[x] = (out.Red[x] + out.Green[x] + out.Blue[x]) / 3.0;
    return out;
}

measured::Photo PhotoOf(const ColourProfiles& profiles, int height, int top, int bottom) {
    measured::Photo photo;
    photo.Width = static_cast<int>(profiles.Red.size());
    photo.Height = height;
    photo.Stride = static_cast<std::size_t>(photo.Width) * 3;
    photo.Format = measured::PixelFormat::Rgb888;
    photo.Pixels.assign(photo.Stride * static_cast<std::size_t>(height), 3);
    const auto byte = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); };
    for (int y = top; y < bottom; ++y)
        for (std::size_t x = 0; x < profiles.Red.size(); ++x) {
            std::uint8_t* p = photo.Pixels.data() + static_cast<std::size_t>(y) * photo.Stride + 3 * x;
            p[0] = byte(profiles.Red[x]);
            p[1] = byte(profiles.Green[x]);
            p[2] = byte(profiles.Blue[x]);
        }
    return photo;
}

measured::Polynomial PhoneScale() {
    // 380 nm at pixel 0, 740 nm at 1799, 4 nm away from the straight line in the middle.
    measured::Polynomial p;
    const double n = 1799.0;
    p.C[3] = 3.0e-10;
    p.C[2] = 4.0 * 4.0 / (n * n) * -1.0;
    p.C[1] = (360.0 - p.C[2] * n * n - p.C[3] * n * n * n) / n;
    p.C[0] = 380.0;
    return p;
}

measured::Polynomial MirroredPhoneScale() {
    // x -> 1799 - x.
    const measured::Polynomial p = PhoneScale();
    const double n = 1799.0;
    measured::Polynomial m;
    m.C[0] = p(n);
    m.C[1] = -(p.C[1] + 2.0 * p.C[2] * n + 3.0 * p.C[3] * n * n);
    m.C[2] = p.C[2] + 3.0 * p.C[3] * n;
    m.C[3] = -p.C[3];
    return m;
}

}  // namespace fixture
