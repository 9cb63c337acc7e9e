#include "core/measured/photo_band.h"

#include "core/measured/peaks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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
// Light fills the short axis when its dimmest rows (the 10th percentile) carry
// at least this share of its brightest row's light: there is no dark ground.
constexpr double FullHeightShare = 0.5;
// The tilt is fitted to the band's centre in up to this many stretches along
// it, each at least this long, ignoring stretches with less than this share of
// the brightest stretch's light (the dark gaps between lines) and those more
// than OutlierRows (or three times the fit's rms) off the first fit.
constexpr int MaxTiltStretches = 32;
constexpr int MinTiltStretch = 16;
constexpr double MinStretchLight = 0.05;
constexpr double OutlierRows = 2.0;
// Steeper than this (about 14 degrees) no hand-held grating is held: the fit is
// of something else and the band is taken as straight.
constexpr double MaxTilt = 0.25;
// A position is part of a zero-order spot when at least this share of its band
// pixels is clipped in all three channels.
constexpr double ZeroOrderWhiteShare = 0.5;
// The zero order lies at least this many times the distance from the first
// order's blue to its red beyond the blue: through any grating up to a DVD's,
// 0.8 times or more; a quarter leaves room for the photos drawn closer.
constexpr double ZeroOrderDistance = 0.25;
// A second order begins where blue light at this share of the first order's
// bluest returns past the first order's red end.
constexpr double SecondOrderBlueShare = 0.1;
// Samples kept out past a spot's glow, for the last of it under the noise.
constexpr std::size_t GlowMargin = 3;

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Pixel access by the band's axes: along the spectrum and across it.
struct Axes {
    const PixelBuffer& Px;
    bool Portrait;
    int Bytes;
    const std::uint8_t* At(int along, int across) const {
        const int x = Portrait ? across : along, y = Portrait ? along : across;
        return Px.Data + static_cast<std::size_t>(y) * Px.Stride + static_cast<std::size_t>(x) * static_cast<std::size_t>(Bytes);
    }
};

bool IsWhite(const std::uint8_t* p, int bytes) {
    return bytes == 1 ? p[0] >= ClippedLevel : p[0] >= ClippedLevel && p[1] >= ClippedLevel && p[2] >= ClippedLevel;
}

unsigned Brightness(const std::uint8_t* p, int bytes) {
    return bytes == 1 ? 3u * p[0] : unsigned{p[0]} + p[1] + p[2];
}

// The light across the photo in stretches along it: Sums[s * across + i] is the
// brightness summed over stretch s at row i across, without the pixels
// clipped white (a zero-order spot must not pass for the band); White counts
// those per row across. One pass over the photo in its memory order.
struct Survey {
    int Stretches = 1;
    int StretchLength = 1;
    std::vector<double> Sums;
    std::vector<std::uint64_t> White;

    int LengthOf(int s, int along) const { return std::min(along, (s + 1) * StretchLength) - s * StretchLength; }
};

template <int Bytes>
void SurveyPixels(const PixelBuffer& px, bool portrait, Survey& survey) {
    const int across = portrait ? px.Width : px.Height;
    for (int y = 0; y < px.Height; ++y) {
        const std::uint8_t* row = px.Data + static_cast<std::size_t>(y) * px.Stride;
        if (portrait) {
            double* sums = survey.Sums.data() + static_cast<std::size_t>(y / survey.StretchLength) * across;
            for (int x = 0; x < px.Width; ++x) {
                const std::uint8_t* p = row + static_cast<std::size_t>(x) * Bytes;
                if (IsWhite(p, Bytes)) ++survey.White[static_cast<std::size_t>(x)];
                else sums[x] += Brightness(p, Bytes);
            }
            continue;
        }
        for (int s = 0; s < survey.Stretches; ++s) {
            std::uint64_t sum = 0, white = 0;
            const int end = std::min(px.Width, (s + 1) * survey.StretchLength);
            for (int x = s * survey.StretchLength; x < end; ++x) {
                const std::uint8_t* p = row + static_cast<std::size_t>(x) * Bytes;
                if (IsWhite(p, Bytes)) ++white;
                else sum += Brightness(p, Bytes);
            }
            survey.Sums[static_cast<std::size_t>(s) * across + y] += static_cast<double>(sum);
            survey.White[static_cast<std::size_t>(y)] += white;
        }
    }
}

Survey SurveyPhoto(const PixelBuffer& px, bool portrait, int bytes) {
    const int along = portrait ? px.Height : px.Width, across = portrait ? px.Width : px.Height;
    Survey survey;
    survey.Stretches = std::clamp(along / MinTiltStretch, 1, MaxTiltStretches);
    survey.StretchLength = (along + survey.Stretches - 1) / survey.Stretches;
    survey.Stretches = (along + survey.StretchLength - 1) / survey.StretchLength;
    survey.Sums.assign(static_cast<std::size_t>(survey.Stretches) * across, 0.0);
    survey.White.assign(static_cast<std::size_t>(across), 0);
    switch (bytes) {
    case 1: SurveyPixels<1>(px, portrait, survey); break;
    case 4: SurveyPixels<4>(px, portrait, survey); break;
    default: SurveyPixels<3>(px, portrait, survey); break;
    }
    return survey;
}

struct Run {
    int Top = 0;
    int Bottom = 0;
};

// The run of rows above the threshold that carries the most light above the
// background, trimmed to its rows above half its own height.
std::optional<Run> BrightestRun(const std::vector<double>& across) {
    const double background = Quantile(across, BackgroundQuantile);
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

// The mean brightness of each row across, over the whole length, with the
// stretches shifted by the tilt so that a tilted band's rows line up (each
// stretch by its middle's shift: the rest smears by under half a stretch's drift).
std::vector<double> AcrossProfile(const Survey& survey, int along, int across, double tilt) {
    std::vector<double> sums(static_cast<std::size_t>(across), 0.0), counts(static_cast<std::size_t>(across), 0.0);
    const double middle = 0.5 * (along - 1);
    for (int s = 0; s < survey.Stretches; ++s) {
        const int length = survey.LengthOf(s, along);
        const double centre = s * survey.StretchLength + 0.5 * (length - 1);
        const int shift = static_cast<int>(std::lround(tilt * (centre - middle)));
        const double* row = survey.Sums.data() + static_cast<std::size_t>(s) * across;
        for (int i = std::max(0, -shift); i < across && i + shift < across; ++i) {
            sums[static_cast<std::size_t>(i)] += row[i + shift];
            counts[static_cast<std::size_t>(i)] += length;
        }
    }
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] = counts[i] > 0.0 ? sums[i] / (3.0 * counts[i]) : 0.0;
    return sums;
}

// The tilt of the band's centre line: in each stretch along the band, the
// centre of the rows above half the stretch's own height within the window
// around the straight run; a weighted straight line through those centres.
double FitTilt(const Survey& survey, int along, int across, const Run& run, double background) {
    const int margin = std::max(8, (run.Bottom - run.Top) / 2);
    const int low = std::max(0, run.Top - margin), high = std::min(across, run.Bottom + margin);
    struct Centre {
        double Along, Across, Weight;
    };
    std::vector<Centre> centres;
    for (int s = 0; s < survey.Stretches; ++s) {
        const int length = survey.LengthOf(s, along);
        const double* row = survey.Sums.data() + static_cast<std::size_t>(s) * across;
        double top = background;
        for (int i = low; i < high; ++i) top = std::max(top, row[i] / (3.0 * length));
        if (top - background < MinBandContrast) continue;
        const double half = background + BandThreshold * (top - background);
        double moment = 0.0, mass = 0.0, light = 0.0;
        for (int i = low; i < high; ++i) {
            const double v = row[i] / (3.0 * length);
            light += std::max(0.0, v - background);
            if (v > half) {
                moment += (v - half) * i;
                mass += v - half;
            }
        }
        if (mass > 0.0) centres.push_back({s * survey.StretchLength + 0.5 * (length - 1), moment / mass, light});
    }
    if (centres.empty()) return 0.0;
    const double heaviest = std::max_element(centres.begin(), centres.end(), [](const Centre& a, const Centre& b) {
                                return a.Weight < b.Weight;
                            })->Weight;
    std::erase_if(centres, [&](const Centre& c) { return c.Weight < MinStretchLight * heaviest; });
    double slope = 0.0, intercept = 0.0;
    const auto fit = [&]() {
        double w = 0.0, wx = 0.0, wy = 0.0, wxx = 0.0, wxy = 0.0;
        for (const Centre& c : centres) {
            w += c.Weight;
            wx += c.Weight * c.Along;
            wy += c.Weight * c.Across;
            wxx += c.Weight * c.Along * c.Along;
            wxy += c.Weight * c.Along * c.Across;
        }
        const double d = w * wxx - wx * wx;
        if (centres.size() < 3 || !(d > 0.0)) return false;
        slope = (w * wxy - wx * wy) / d;
        intercept = (wy - slope * wx) / w;
        return true;
    };
    if (!fit()) return 0.0;
    double squares = 0.0, weights = 0.0;
    for (const Centre& c : centres) {
        const double r = c.Across - (intercept + slope * c.Along);
        squares += c.Weight * r * r;
        weights += c.Weight;
    }
    const double limit = std::max(OutlierRows, 3.0 * std::sqrt(squares / weights));
    std::erase_if(centres, [&](const Centre& c) { return std::abs(c.Across - (intercept + slope * c.Along)) > limit; });
    if (!fit()) return 0.0;
    // A drift under a row over the whole length is no tilt: the band is averaged straight.
    if (std::abs(slope) * along < 1.0 || std::abs(slope) > MaxTilt) return 0.0;
    return slope;
}

// Whether the light fills the whole short axis: across the stretch that
// carries the most light (where the brightest lines are), even its dimmest
// rows are lit. A band on a dark ground leaves rows there dark.
bool FillsTheHeight(const Survey& survey, int along, int across) {
    int best = 0;
    double bestLight = -1.0;
    for (int s = 0; s < survey.Stretches; ++s) {
        const double* row = survey.Sums.data() + static_cast<std::size_t>(s) * across;
        const double light = std::accumulate(row, row + across, 0.0) / survey.LengthOf(s, along);
        if (light > bestLight) {
            bestLight = light;
            best = s;
        }
    }
    std::vector<double> rows(static_cast<std::size_t>(across));
    const double* row = survey.Sums.data() + static_cast<std::size_t>(best) * across;
    for (int i = 0; i < across; ++i) rows[static_cast<std::size_t>(i)] = row[i] / (3.0 * survey.LengthOf(best, along));
    const double brightest = *std::max_element(rows.begin(), rows.end());
    // Measured above the camera's black level (the darkest rows of any stretch), which a webcam keeps well above 0.
    double black = brightest;
    for (int s = 0; s < survey.Stretches; ++s)
        for (int i = 0; i < across; ++i)
            black = std::min(black, survey.Sums[static_cast<std::size_t>(s) * across + i] / (3.0 * survey.LengthOf(s, along)));
    return brightest >= MinBandContrast &&
           Quantile(rows, BackgroundQuantile) - black >= FullHeightShare * (brightest - black);
}

// How sharply the light stands out across: the sum of the squares above the
// background, which lining a tilted band's rows up raises and smearing lowers.
double Sharpness(const std::vector<double>& across, double background) {
    double sum = 0.0;
    for (const double v : across) sum += (v - background) * (v - background);
    return sum;
}

// Around the tilt the centres give, the one that lines the band's rows up
// most sharply (a soft or uneven band biases the centres); none when no tilt
// is sharper than the straight band, as a straight band "straightened" smears.
double SharpestTilt(const Survey& survey, int along, int across, double fitted, double background) {
    constexpr int Steps = 20;
    const double span = 0.5 * std::abs(fitted) + 1.0 / along;
    double best = 0.0, sharpest = Sharpness(AcrossProfile(survey, along, across, 0.0), background);
    for (int k = -Steps; k <= Steps; ++k) {
        const double tilt = fitted + span * k / Steps;
        if (std::abs(tilt) > MaxTilt || std::abs(tilt) * along < 1.0) continue;
        const double sharpness = Sharpness(AcrossProfile(survey, along, across, tilt), background);
        if (sharpness > sharpest) {
            sharpest = sharpness;
            best = tilt;
        }
    }
    return best;
}

// The band's rows averaged at each position along its centre line, per channel,
// across the line at right angles to it.
struct Sampled {
    std::vector<double> Mean, Red, Green, Blue, WhiteShare;
    std::array<std::vector<double>, 3> Clipped;  // pixels per position, the band's end rows in part
    std::vector<double> Count;
};

Sampled SampleBand(const Axes& axes, int along, int across, int top, int bottom, double tilt) {
    Sampled out;
    const auto n = static_cast<std::size_t>(along);
    out.Mean.resize(n);
    out.Red.resize(n);
    out.Green.resize(n);
    out.Blue.resize(n);
    out.WhiteShare.resize(n);
    for (auto& c : out.Clipped) c.resize(n);
    out.Count.resize(n);
    const double middle = 0.5 * (along - 1);
    for (int a = 0; a < along; ++a) {
        // The band's rows at this position, their ends weighted by the share inside: a
        // tilted band moves smoothly, not by whole rows.
        const double shift = tilt * (a - middle);
        const double low = top + shift, high = bottom + shift;
        const int first = std::max(0, static_cast<int>(std::floor(low))), end = std::min(across, static_cast<int>(std::ceil(high)));
        const double centre = 0.5 * (low + high) - 0.5;
        double r = 0, g = 0, b = 0, white = 0, count = 0;
        std::array<double, 3> clipped{};
        for (int i = first; i < end; ++i) {
            const double w = std::min<double>(i + 1, high) - std::max<double>(i, low);
            if (w <= 0.0) continue;
            // The lines cross a tilted band at right angles: each row's sample moves back along it.
            const int at = tilt == 0.0 ? a : std::clamp(a - static_cast<int>(std::lround((i - centre) * tilt)), 0, along - 1);
            const std::uint8_t* p = axes.At(at, i);
            const unsigned pr = p[0], pg = axes.Bytes == 1 ? p[0] : p[1], pb = axes.Bytes == 1 ? p[0] : p[2];
            r += w * pr;
            g += w * pg;
            b += w * pb;
            clipped[0] += w * (pr >= ClippedLevel);
            clipped[1] += w * (pg >= ClippedLevel);
            clipped[2] += w * (pb >= ClippedLevel);
            white += w * IsWhite(p, axes.Bytes);
            count += w;
        }
        const auto k = static_cast<std::size_t>(a);
        // The end rows' shares add up to count only within rounding: the means stay within the levels.
        const double c = count > 0.0 ? count : 1.0;
        const auto level = [&](double sum) { return std::clamp(sum / c, 0.0, 255.0); };
        out.Mean[k] = std::clamp((r + g + b) / (3.0 * c), 0.0, 255.0);
        out.Red[k] = level(r);
        out.Green[k] = level(g);
        out.Blue[k] = level(b);
        out.WhiteShare[k] = std::clamp(white / c, 0.0, 1.0);
        for (std::size_t ch = 0; ch < 3; ++ch) out.Clipped[ch][k] = clipped[ch];
        out.Count[k] = count;
    }
    return out;
}

// Where the weights, summed over a few samples either side, are highest;
// nothing without any. The first order's strongest colour is brighter than the
// second order's, so this stays in the first.
std::optional<double> Strongest(const std::vector<double>& weights) {
    constexpr std::size_t Radius = 4;
    double sum = 0.0, best = 0.0;
    std::optional<double> at;
    for (std::size_t i = 0; i < weights.size() + Radius; ++i) {
        if (i < weights.size()) sum += weights[i];
        if (i >= 2 * Radius + 1) sum -= weights[i - 2 * Radius - 1];
        if (sum > best) {
            best = sum;
            // The window's middle, kept within the samples at either end.
            at = std::clamp(static_cast<double>(i) - static_cast<double>(Radius), 0.0, static_cast<double>(weights.size() - 1));
        }
    }
    return at;
}

// The zero order and the second order, told by colour: the first order runs
// from blue to red away from the zero order; a white-clipped spot on its blue
// side is the zero order, and blue light returning past its red end is the
// second order. Grey photos have no colour to tell them by.
std::vector<ExcludedStretch> FindOtherOrders(const Sampled& s, const std::vector<double>& profile) {
    std::vector<ExcludedStretch> found;
    const std::size_t n = profile.size();
    std::vector<double> red(n), blue(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (s.WhiteShare[i] >= ZeroOrderWhiteShare) continue;
        red[i] = std::max(0.0, s.Red[i] - s.Blue[i]);
        blue[i] = std::max(0.0, s.Blue[i] - s.Red[i]);
    }
    const auto redPeak = Strongest(red), bluePeak = Strongest(blue);
    if (!redPeak || !bluePeak || std::abs(*redPeak - *bluePeak) < 1.0) return found;
    const int direction = *redPeak > *bluePeak ? 1 : -1;  // from blue to red
    const auto beyond = [&](double position, double limit) { return (position - limit) * direction > 0.0; };
    // The glow of a spot reaches as far as the profile stands out of the background's noise.
    const double background = Quantile(profile, BackgroundQuantile);
    const double faint = background + std::max(1.0, 3.0 * NoiseOf(profile));
    // White runs on the blue side of the blue light, widened to where their glow meets the background.
    for (std::size_t i = 0; i < n;) {
        if (s.WhiteShare[i] < ZeroOrderWhiteShare) {
            ++i;
            continue;
        }
        std::size_t first = i, end = i;
        while (end < n && s.WhiteShare[end] >= ZeroOrderWhiteShare) ++end;
        i = end;
        // The zero order lies far beyond the blue light; a clipped violet line lies close to it.
        const double centre = 0.5 * static_cast<double>(first + end - 1);
        if (!beyond(*bluePeak, centre) ||
            std::abs(*bluePeak - centre) < ZeroOrderDistance * std::abs(*redPeak - *bluePeak))
            continue;
        while (first > 0 && profile[first - 1] > faint) --first;
        while (end < n && profile[end] > faint) ++end;
        first -= std::min(first, GlowMargin);
        end = std::min(n, end + GlowMargin);
        found.push_back({ExcludedStretch::Kind::ZeroOrder, first, end});
    }

    // Past the red light's peak, the first position where blue light returns...
    const double bluest = *std::max_element(blue.begin(), blue.end());
    std::optional<std::size_t> returning;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = direction > 0 ? k : n - 1 - k;
        if (beyond(static_cast<double>(i), *redPeak) && blue[i] >= SecondOrderBlueShare * bluest) {
            returning = i;
            break;
        }
    }
    if (returning) {
        // ...and back from it, the middle of the longest dark stretch after the red light: the gap between the orders.
        const auto red0 = static_cast<std::size_t>(std::lround(*redPeak));
        const std::size_t low = std::min(red0, *returning), high = std::max(red0, *returning);
        const double darkest = *std::min_element(profile.begin() + static_cast<std::ptrdiff_t>(low),
                                                 profile.begin() + static_cast<std::ptrdiff_t>(high) + 1);
        const double dark = darkest + std::max(1.0, 3.0 * NoiseOf(profile));
        std::size_t gap = *returning, longest = 0;
        for (std::size_t i = low; i <= high;) {
            if (profile[i] > dark) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i <= high && profile[i] <= dark) ++i;
            if (i - start > longest) {
                longest = i - start;
                gap = (start + i - 1) / 2;
            }
        }
        if (direction > 0) found.push_back({ExcludedStretch::Kind::SecondOrder, gap, n});
        else found.push_back({ExcludedStretch::Kind::SecondOrder, 0, gap + 1});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.First < b.First; });
    return found;
}

}  // namespace

int BytesPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::Grey8: return 1;
    case PixelFormat::Rgb888: return 3;
    case PixelFormat::Rgba8888: return 4;
    }
    return 3;
}

bool IsExcluded(const Band& band, double position) {
    return std::any_of(band.Excluded.begin(), band.Excluded.end(), [&](const ExcludedStretch& e) {
        return position >= static_cast<double>(e.First) && position < static_cast<double>(e.End);
    });
}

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
    const Axes axes{pixels, band.Portrait, BytesPerPixel(pixels.Format)};

    const Survey survey = SurveyPhoto(pixels, band.Portrait, axes.Bytes);
    std::vector<double> across = AcrossProfile(survey, along, band.Across, 0.0);
    std::optional<Run> found = BrightestRun(across);
    if (!found) {
        // All of it clipped white: the white pixels count after all.
        for (std::size_t i = 0; i < across.size(); ++i)
            across[i] += 765.0 * static_cast<double>(survey.White[i]) / (3.0 * along);
        found = BrightestRun(across);
    }
    band.FullHeight = FillsTheHeight(survey, along, band.Across);
    if (band.FullHeight) {
        found = Run{0, band.Across};
    } else if (options.Tilt) {
        band.Tilt = *options.Tilt;
        if (band.Tilt != 0.0) found = BrightestRun(AcrossProfile(survey, along, band.Across, band.Tilt));
    } else if (found) {
        const double background = Quantile(across, BackgroundQuantile);
        const double fitted = FitTilt(survey, along, band.Across, *found, background);
        if (fitted != 0.0) {
            const double tilt = SharpestTilt(survey, along, band.Across, fitted, background);
            if (const auto run = tilt != 0.0 ? BrightestRun(AcrossProfile(survey, along, band.Across, tilt)) : std::nullopt) {
                band.Tilt = tilt;
                found = run;
            }
        }
    }
    if (!found && (!options.Top || !options.Bottom)) return PhotoFailure{PhotoFailureReason::NoBand, width, height};

    int top = std::clamp(options.Top ? *options.Top : found->Top, 0, band.Across - 1);
    int bottom = std::clamp(options.Bottom ? *options.Bottom : found->Bottom, 0, band.Across);
    if (bottom < top) std::swap(top, bottom);
    if (bottom == top) bottom = top + 1;
    band.Top = top;
    band.Bottom = bottom;

    Sampled sampled = SampleBand(axes, along, band.Across, top, bottom, band.Tilt);
    const auto n = static_cast<std::size_t>(along);
    band.Profile = std::move(sampled.Mean);
    if (band.FullHeight && !(*std::max_element(band.Profile.begin(), band.Profile.end()) -
                                 *std::min_element(band.Profile.begin(), band.Profile.end()) >=
                             MinBandContrast) &&
        (!options.Top || !options.Bottom))
        return PhotoFailure{PhotoFailureReason::NoBand, width, height};  // an even picture: light, but no spectrum
    if (axes.Bytes > 1) band.Excluded = FindOtherOrders(sampled, band.Profile);

    std::vector<bool> kept(n, true);
    for (const ExcludedStretch& e : band.Excluded) std::fill(kept.begin() + e.First, kept.begin() + e.End, false);
    double pixelsKept = 0;
    std::array<double, 3> clipped{};
    for (std::size_t i = 0; i < n; ++i) {
        if (!kept[i]) continue;
        pixelsKept += sampled.Count[i];
        for (std::size_t c = 0; c < 3; ++c) clipped[c] += sampled.Clipped[c][i];
    }
    for (std::size_t c = 0; c < 3; ++c)
        band.ClippedShare[c] = pixelsKept > 0.0 ? std::clamp(clipped[c] / pixelsKept, 0.0, 1.0) : 0.0;

    band.Red = std::move(sampled.Red);
    band.Green = std::move(sampled.Green);
    band.Blue = std::move(sampled.Blue);
    if (options.Mirror) {
        for (std::vector<double>* curve : {&band.Profile, &band.Red, &band.Green, &band.Blue})
            std::reverse(curve->begin(), curve->end());
        for (ExcludedStretch& e : band.Excluded) e = {e.What, n - e.End, n - e.First};
        std::reverse(band.Excluded.begin(), band.Excluded.end());
    }
    return band;
}

}  // namespace measured
