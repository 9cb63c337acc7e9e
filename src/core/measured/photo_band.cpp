#include "core/measured/photo_band.h"

#include <algorithm>
#include <cmath>

namespace measured {
namespace {

// The background is the brightness most rows reach or pass: the 10th percentile.
constexpr double BackgroundQuantile = 0.1;
// Runs of rows are told from the background at this fraction of the brightest
// row's height above it, low enough that a thin bright reflection does not hide
// a wide dimmer band...
constexpr double RunThreshold = 0.1;
// ...and the run chosen is trimmed to the rows at least half as bright as its own brightest.
constexpr double BandThreshold = 0.5;
// Below this contrast (grey levels) a picture holds no band, only noise.
constexpr double MinBandContrast = 3.0;

int BytesPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::Grey8: return 1;
    case PixelFormat::Rgb888: return 3;
    case PixelFormat::Rgba8888: return 4;
    }
    return 3;
}

// Brightness sums per image row (rowSums, Height entries) and per image column
// (columnSums, Width entries) over the rows and columns given: one pass whatever
// the orientation. Each pixel adds its colour channels (grey counts three times).
template <int Bytes>
void SumPixels(const PixelBuffer& px, int firstRow, int endRow, int firstColumn, int endColumn,
               std::vector<std::uint64_t>& rowSums, std::vector<std::uint64_t>& columnSums) {
    for (int y = firstRow; y < endRow; ++y) {
        const std::uint8_t* row = px.Data + static_cast<std::size_t>(y) * px.Stride;
        std::uint64_t rowSum = 0;
        for (int x = firstColumn; x < endColumn; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * Bytes;
            const unsigned v = Bytes == 1 ? 3u * p[0] : unsigned{p[0]} + p[1] + p[2];
            columnSums[static_cast<std::size_t>(x)] += v;
            rowSum += v;
        }
        rowSums[static_cast<std::size_t>(y)] += rowSum;
    }
}

void Sum(const PixelBuffer& px, int firstRow, int endRow, int firstColumn, int endColumn,
         std::vector<std::uint64_t>& rowSums, std::vector<std::uint64_t>& columnSums) {
    switch (BytesPerPixel(px.Format)) {
    case 1: SumPixels<1>(px, firstRow, endRow, firstColumn, endColumn, rowSums, columnSums); break;
    case 4: SumPixels<4>(px, firstRow, endRow, firstColumn, endColumn, rowSums, columnSums); break;
    default: SumPixels<3>(px, firstRow, endRow, firstColumn, endColumn, rowSums, columnSums); break;
    }
}

struct Run {
    int Top = 0;
    int Bottom = 0;
};

// The run of rows above the threshold that carries the most light above the
// background, trimmed to its rows above half its own height.
std::optional<Run> BrightestRun(const std::vector<double>& across) {
    std::vector<double> sorted = across;
    const auto quantile = sorted.begin() + static_cast<std::ptrdiff_t>(BackgroundQuantile * (sorted.size() - 1));
    std::nth_element(sorted.begin(), quantile, sorted.end());
    const double background = *quantile;
    const double brightest = *std::max_element(across.begin(), across.end());
    if (!(brightest - background >= MinBandContrast)) return std::nullopt;
    const double threshold = background + std::max(MinBandContrast, RunThreshold * (brightest - background));
    Run best;
    double bestLight = -1.0;
    for (std::size_t i = 0; i < across.size();) {
        if (across[i] < threshold) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        double light = 0.0;
        for (; i < across.size() && across[i] >= threshold; ++i) light += across[i] - background;
        if (light > bestLight) {
            bestLight = light;
            best = {static_cast<int>(start), static_cast<int>(i)};
        }
    }
    const auto first = across.begin() + best.Top, end = across.begin() + best.Bottom;
    const double half = background + BandThreshold * (*std::max_element(first, end) - background);
    const auto isBright = [&](double v) { return v >= half; };
    best.Top = static_cast<int>(std::find_if(first, end, isBright) - across.begin());
    best.Bottom = static_cast<int>(
        std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), isBright).base() -
        across.begin());
    return best;
}

}  // namespace

std::optional<PhotoFailure> CheckPhotoSize(std::uint64_t width, std::uint64_t height) {
    if (width == 0 || height == 0) return PhotoFailure{PhotoFailureReason::Empty, width, height};
    if (width > MaxPhotoPixels || height > MaxPhotoPixels || width * height > MaxPhotoPixels)
        return PhotoFailure{PhotoFailureReason::TooLarge, width, height};
    return std::nullopt;
}

std::variant<Band, PhotoFailure> ExtractBand(const PixelBuffer& pixels, const BandOptions& options) {
    const auto width = static_cast<std::uint64_t>(std::max(pixels.Width, 0));
    const auto height = static_cast<std::uint64_t>(std::max(pixels.Height, 0));
    if (const auto failure = CheckPhotoSize(width, height)) return *failure;
    if (!pixels.Data) return PhotoFailure{PhotoFailureReason::Empty, width, height};

    Band band;
    band.Portrait = pixels.Height > pixels.Width;
    band.Across = band.Portrait ? pixels.Width : pixels.Height;
    const int along = band.Portrait ? pixels.Height : pixels.Width;
    const double channels = 3.0;

    std::vector<std::uint64_t> rowSums(height), columnSums(width);
    std::optional<Run> found;
    if (!options.Top || !options.Bottom) {
        Sum(pixels, 0, pixels.Height, 0, pixels.Width, rowSums, columnSums);
        const std::vector<std::uint64_t>& acrossSums = band.Portrait ? columnSums : rowSums;
        std::vector<double> across(acrossSums.size());
        for (std::size_t i = 0; i < across.size(); ++i)
            across[i] = static_cast<double>(acrossSums[i]) / (channels * along);
        found = BrightestRun(across);
        if (!found) return PhotoFailure{PhotoFailureReason::NoBand, width, height};
        std::fill(rowSums.begin(), rowSums.end(), 0);
        std::fill(columnSums.begin(), columnSums.end(), 0);
    }
    int top = std::clamp(options.Top ? *options.Top : found->Top, 0, band.Across - 1);
    int bottom = std::clamp(options.Bottom ? *options.Bottom : found->Bottom, 0, band.Across);
    if (bottom < top) std::swap(top, bottom);
    if (bottom == top) bottom = top + 1;
    band.Top = top;
    band.Bottom = bottom;

    if (band.Portrait) Sum(pixels, 0, pixels.Height, top, bottom, rowSums, columnSums);
    else Sum(pixels, top, bottom, 0, pixels.Width, rowSums, columnSums);
    const std::vector<std::uint64_t>& alongSums = band.Portrait ? rowSums : columnSums;
    band.Profile.resize(alongSums.size());
    const double count = channels * (bottom - top);
    for (std::size_t i = 0; i < alongSums.size(); ++i) band.Profile[i] = static_cast<double>(alongSums[i]) / count;
    if (options.Mirror) std::reverse(band.Profile.begin(), band.Profile.end());
    return band;
}

}  // namespace measured
