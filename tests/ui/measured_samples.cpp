#include "measured_samples.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "core/measured/reference.h"
#include "measured_fixture.h"

namespace samples {
namespace {

constexpr int PhotoWidth = 1800;
constexpr int PhotoHeight = 300;

std::vector<fixture::DrawnLine> LinesOf(const std::vector<int>& elements, double lowNm, double highNm,
                                        double height, unsigned seed) {
    std::vector<fixture::DrawnLine> lines;
    for (int z : elements) {
        const auto drawn = fixture::LampLines(z, catalogue::NeutralStage, lowNm, highNm, height, seed + static_cast<unsigned>(z),
                                              height / 100.0);
        lines.insert(lines.end(), drawn.begin(), drawn.end());
    }
    return lines;
}

}  // namespace

QByteArray LampTextSpectrum(const std::vector<int>& elements, unsigned seed) {
    fixture::Rendering how;
    how.Scale.C[0] = 350.0;
    how.Scale.C[1] = 0.25;
    how.Pixels = 1801;
    how.FwhmPixels = 3.0;
    how.Seed = seed;
    const std::vector<double> counts = fixture::Render(LinesOf(elements, 350.0, 800.0, 4000.0, seed), how);
    QByteArray text = "Spectrometer export\nIntegration time (ms): 100\nWavelength (nm)\tIntensity (counts)\n";
    char row[64];
    for (std::size_t i = 0; i < counts.size(); ++i) {
        std::snprintf(row, sizeof row, "%.2f\t%.1f\n", how.Scale(static_cast<double>(i)), counts[i]);
        text += row;
    }
    return text;
}

QImage LampPhoto(const std::vector<int>& elements, bool phosphors, unsigned seed, unsigned noiseSeed) {
    if (noiseSeed == 0) noiseSeed = seed;
    fixture::Rendering how;
    how.Scale = fixture::PhoneScale();
    how.Pixels = PhotoWidth;
    how.FwhmPixels = 5.0;
    how.Offset = 12.0;
    how.Slope = 0.0;
    how.Noise = 1.5;
    how.Saturation = 255.0;
    how.Seed = noiseSeed;
    // Exposed as a lamp is photographed: its brightest line saturates, its faint ones show.
    std::vector<fixture::DrawnLine> lines = LinesOf(elements, 380.0, 740.0, 600.0, seed);
    // A tri-phosphor lamp's phosphors, as tall as published lamp spectra show them.
    if (phosphors)
        for (const measured::ReferenceLine& phosphor : measured::PhosphorLines())
            lines.push_back({phosphor.Nm, 0.2 * phosphor.Intensity});
    const fixture::ColourProfiles profile = fixture::RenderColours(lines, how);
    QImage photo(PhotoWidth, PhotoHeight, QImage::Format_RGB888);
    std::mt19937 noise(noiseSeed);
    std::uniform_int_distribution<int> dark(0, 6);
    for (int y = 0; y < PhotoHeight; ++y) {
        uchar* row = photo.scanLine(y);
        const bool inBand = y >= PhotoBandTop && y < PhotoBandBottom;
        for (int x = 0; x < PhotoWidth; ++x) {
            const auto x0 = static_cast<std::size_t>(x);
            const auto value = [&](const std::vector<double>& channel) {
                return static_cast<uchar>(inBand ? std::clamp(static_cast<int>(channel[x0]), 0, 255) : dark(noise));
            };
            row[3 * x] = value(profile.Red);
            row[3 * x + 1] = value(profile.Green);
            row[3 * x + 2] = value(profile.Blue);
        }
    }
    return photo;
}

}  // namespace samples
