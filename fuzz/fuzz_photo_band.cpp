// Arbitrary bytes as a decoded photo, then the path a photo takes: the size
// check, the band, its peaks, a click's snap, an automatic calibration and
// the identification; the band's channels, clipping, tilt and excluded
// stretches within their bounds. The first ten bytes are the header: width and height
// (16 bits each, little-endian), pixel format, flags (1 mirror, 2 user top,
// 4 user bottom), top and bottom (16 bits each); the rest are the rows, as
// many whole rows as there are bytes for.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/measured/calibration.h"
#include "core/measured/identification.h"
#include "core/measured/peaks.h"
#include "core/measured/photo_band.h"
#include "require.h"

namespace {

int Word(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t HeaderSize = 10;
    if (size < HeaderSize) return 0;
    const int width = Word(data);
    int height = Word(data + 2);
    const auto format = static_cast<measured::PixelFormat>(data[4] % 3);
    const std::uint8_t flags = data[5];
    if (measured::CheckPhotoSize(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) return 0;
    const std::size_t bytesPerPixel = format == measured::PixelFormat::Grey8 ? 1 : format == measured::PixelFormat::Rgb888 ? 3 : 4;
    const std::size_t stride = static_cast<std::size_t>(width) * bytesPerPixel;
    height = std::min(height, static_cast<int>((size - HeaderSize) / stride));
    if (height == 0) return 0;

    measured::BandOptions options;
    options.Mirror = flags & 1;
    if (flags & 2) options.Top = Word(data + 6) - 100;
    if (flags & 4) options.Bottom = Word(data + 8) - 100;
    const auto result = measured::ExtractBand({data + HeaderSize, width, height, stride, format}, options);
    const auto* band = std::get_if<measured::Band>(&result);
    if (!band) return 0;
    Require(band->Top >= 0 && band->Top < band->Bottom && band->Bottom <= band->Across);
    Require(band->Profile.size() == static_cast<std::size_t>(band->Portrait ? height : width));
    for (const double v : band->Profile) Require(v >= 0.0 && v <= 255.0);
    for (const auto* channel : {&band->Red, &band->Green, &band->Blue}) {
        Require(channel->size() == band->Profile.size());
        for (const double v : *channel) Require(v >= 0.0 && v <= 255.0);
    }
    for (const double share : band->ClippedShare) Require(share >= 0.0 && share <= 1.0 + 1e-9);
    for (const measured::ExcludedStretch& e : band->Excluded) Require(e.First < e.End && e.End <= band->Profile.size());
    Require(std::abs(band->Tilt) <= 0.25);
    Require(!band->FullHeight || (band->Top == 0 && band->Bottom == band->Across) || options.Top || options.Bottom);

    const std::vector<measured::Peak> peaks = measured::FindPeaks(band->Profile);
    (void)measured::SnapToPeak(band->Profile, static_cast<double>(flags), 8);
    const std::vector<std::vector<measured::ReferenceLine>> mercury = {
        {{404.66, 1800, 1}, {435.83, 4000, 1}, {546.07, 1100, 1}, {576.96, 240, 1}, {579.07, 280, 1}, {690.75, 60, 1}}};
    const measured::AutoCalibration calibration =
        measured::CalibrateAgainst(peaks, band->Profile.size(), mercury, measured::PhotoBounds);
    if (calibration.Status != measured::AutoStatus::Ok) return 0;
    Require(calibration.Matches.size() >= measured::MinCalibrationMatches && std::isfinite(calibration.RmsNm));
    const auto scale = measured::WavelengthScale::OfCalibration(calibration.Polynomial);
    const std::vector<measured::ElementReference> elements = {{80, mercury[0]}, {11, {{588.995, 800, 1}, {589.592, 400, 1}}}};
    const measured::Identification id = measured::Identify(measured::PlacePeaks(peaks, scale),
                                                           measured::CoveredRange(scale, band->Profile.size()),
                                                           calibration.RmsNm, elements);
    for (const measured::Candidate& c : id.Ranking) Require(c.Score >= 0.0 && c.Score <= 1.0);
    return 0;
}
