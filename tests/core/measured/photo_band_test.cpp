#include "core/measured/photo_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "core/measured/measurement.h"
#include "core/measured/peaks.h"

namespace {

using measured::Band;
using measured::PhotoFailure;
using measured::PhotoFailureReason;
using measured::PixelFormat;

constexpr int Long = 600, Short = 400, BandTop = 150, BandBottom = 210;
constexpr std::uint8_t Dark = 10, Streak = 200;

// The band's brightness at position x along the spectrum: lines on a glow.
std::uint8_t Light(int x) { return static_cast<std::uint8_t>(40 + (x % 97 == 50 ? 150 : 0) + x / 20); }

// A photo of a band across the long side (rows BandTop..BandBottom), coloured
// so that its channels differ but average to Light(x), on a dark ground with
// a bright thin streak above it that carries less light in all.
struct Picture {
    std::vector<std::uint8_t> Bytes;
    measured::PixelBuffer Buffer;
};

Picture Draw(bool portrait, PixelFormat format) {
    const int bytes = format == PixelFormat::Grey8 ? 1 : format == PixelFormat::Rgb888 ? 3 : 4;
    Picture p;
    const int width = portrait ? Short : Long, height = portrait ? Long : Short;
    const std::size_t stride = static_cast<std::size_t>(width * bytes + 5);  // rows padded, as decoders pad them
    p.Bytes.assign(stride * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int along = portrait ? y : x, across = portrait ? x : y;
            int v = Dark;
            if (across >= BandTop && across < BandBottom) v = Light(along);
            if (across >= 40 && across < 42) v = Streak;
            std::uint8_t* px = &p.Bytes[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x * bytes)];
            if (bytes == 1) {
                px[0] = static_cast<std::uint8_t>(v);
            } else {
                px[0] = static_cast<std::uint8_t>(v - v / 8);
                px[1] = static_cast<std::uint8_t>(v);
                px[2] = static_cast<std::uint8_t>(3 * v - px[0] - px[1]);
                if (bytes == 4) px[3] = 77;
            }
        }
    p.Buffer = {p.Bytes.data(), width, height, stride, format};
    return p;
}

TEST(ExtractBand, FindsTheBandAlongTheLongSideInEveryOrientationAndFormat) {
    for (const bool portrait : {false, true})
        for (const PixelFormat format : {PixelFormat::Rgb888, PixelFormat::Grey8, PixelFormat::Rgba8888})
            for (const bool mirror : {false, true}) {
                SCOPED_TRACE(testing::Message() << "portrait " << portrait << " format " << static_cast<int>(format)
                                                << " mirror " << mirror);
                const Picture p = Draw(portrait, format);
                measured::BandOptions options;
                options.Mirror = mirror;
                const auto result = measured::ExtractBand(p.Buffer, options);
                const Band* band = std::get_if<Band>(&result);
                ASSERT_NE(band, nullptr);
                EXPECT_EQ(band->Portrait, portrait);
                EXPECT_EQ(band->Across, Short);
                EXPECT_EQ(band->Top, BandTop);
                EXPECT_EQ(band->Bottom, BandBottom);
                ASSERT_EQ(band->Profile.size(), static_cast<std::size_t>(Long));
                ASSERT_EQ(band->Red.size(), static_cast<std::size_t>(Long));
                for (int x = 0; x < Long; ++x) {
                    const auto i = static_cast<std::size_t>(mirror ? Long - 1 - x : x);
                    ASSERT_DOUBLE_EQ(band->Profile[i], Light(x)) << x;
                    const int v = Light(x);
                    const bool grey = format == PixelFormat::Grey8;
                    ASSERT_DOUBLE_EQ(band->Red[i], grey ? v : v - v / 8) << x;
                    ASSERT_DOUBLE_EQ(band->Green[i], v) << x;
                    ASSERT_DOUBLE_EQ(band->Blue[i], grey ? v : 2 * v - (v - v / 8)) << x;
                }
                EXPECT_EQ(band->Tilt, 0.0);
                EXPECT_FALSE(band->FullHeight);
                EXPECT_TRUE(band->Excluded.empty());
            }
}

TEST(ExtractBand, TheUsersEdgesReplaceTheOnesFound) {
    const Picture p = Draw(false, PixelFormat::Rgb888);
    struct Case {
        std::optional<int> Top, Bottom;
        int ExpectTop, ExpectBottom;
    } cases[] = {
        {160, 170, 160, 170},
        {BandTop - 60, std::nullopt, BandTop - 60, BandBottom},  // the top dragged up into the dark
        {-5, 10000, 0, Short},
        {190, 180, 180, 190},  // dragged past each other
        {399, 399, 399, 400},
    };
    for (const Case& c : cases) {
        measured::BandOptions options;
        options.Top = c.Top;
        options.Bottom = c.Bottom;
        const auto result = measured::ExtractBand(p.Buffer, options);
        const Band* band = std::get_if<Band>(&result);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->Top, c.ExpectTop);
        EXPECT_EQ(band->Bottom, c.ExpectBottom);
        // The profile is the mean of exactly those rows.
        const int bright = std::max(0, std::min(c.ExpectBottom, BandBottom) - std::max(c.ExpectTop, BandTop));
        const int streak = std::max(0, std::min(c.ExpectBottom, 42) - std::max(c.ExpectTop, 40));
        const int rows = c.ExpectBottom - c.ExpectTop;
        const double expected = (bright * Light(7) + streak * double{Streak} + (rows - bright - streak) * Dark) / rows;
        EXPECT_NEAR(band->Profile[7], expected, 1e-9);
    }
}

TEST(ExtractBand, RefusesPhotosTooLargeEmptyOrWithoutABand) {
    const struct {
        std::uint64_t Width, Height;
        std::optional<PhotoFailureReason> Reason;
    } sizes[] = {
        {0, 100, PhotoFailureReason::Empty},
        {100, 0, PhotoFailureReason::Empty},
        {7071, 7071, std::nullopt},
        {7072, 7071, PhotoFailureReason::TooLarge},
        {measured::MaxPhotoPixels, 1, std::nullopt},
        {measured::MaxPhotoPixels + 1, 1, PhotoFailureReason::TooLarge},
        {1ull << 33, 1ull << 33, PhotoFailureReason::TooLarge},  // the product would wrap
    };
    for (const auto& s : sizes) {
        const std::optional<PhotoFailure> f = measured::CheckPhotoSize(s.Width, s.Height);
        EXPECT_EQ(f ? std::optional(f->Reason) : std::nullopt, s.Reason) << s.Width << " x " << s.Height;
    }
    for (const std::uint8_t level : {0, 128}) {
        const std::vector<std::uint8_t> even(300 * 200, level);
        const auto result = measured::ExtractBand({even.data(), 300, 200, 300, PixelFormat::Grey8});
        const PhotoFailure* f = std::get_if<PhotoFailure>(&result);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Reason, PhotoFailureReason::NoBand);
    }
}


TEST(ExtractBand, ReportsTheShareOfClippedPixelsPerChannel) {
    // Columns 100..103 of the band clipped in green only, 300..301 in all three channels.
    Picture p = Draw(false, PixelFormat::Rgb888);
    const std::size_t stride = p.Buffer.Stride;
    for (int y = BandTop; y < BandBottom; ++y) {
        for (int x = 100; x < 104; ++x) p.Bytes[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x * 3 + 1)] = 255;
        for (int x = 300; x < 302; ++x)
            for (int c = 0; c < 3; ++c) p.Bytes[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x * 3 + c)] = 255;
    }
    const auto result = measured::ExtractBand(p.Buffer);
    const Band* band = std::get_if<Band>(&result);
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->Top, BandTop);
    ASSERT_EQ(band->Bottom, BandBottom);
    EXPECT_DOUBLE_EQ(band->ClippedShare[0], 2.0 / Long);
    EXPECT_DOUBLE_EQ(band->ClippedShare[1], 6.0 / Long);
    EXPECT_DOUBLE_EQ(band->ClippedShare[2], 2.0 / Long);
}

// A camera's view of a lamp through a grating: the zero order (a white,
// clipped spot) at ZeroX, the first order at ZeroX + Dispersion * nm and the
// second at twice that, on a band of rows around Centre that may be turned by
// a few degrees; lines as wide as FwhmPixels; corners darkened by vignetting;
// Gaussian noise from the seed. Each channel sees a line by a camera-like response.
struct Scene {
    int Width = 1500, Height = 500;
    double Centre = 250.0, HalfWidth = 25.0;
    double TiltDegrees = 0.0;
    double Vignetting = 0.0;  // the corners' loss of light, 0..1
    double Noise = 0.0;
    std::uint32_t Seed = 1;
    double Glow = 20.0;  // a continuum under the lines, in the band
    double Ground = 6.0;
    bool ZeroOrder = false;
    double SecondOrder = 0.0;  // its brightness relative to the first
    bool FillsHeight = false;
};
constexpr double ZeroX = 50.0, Dispersion = 1.0, FwhmPixels = 4.0;
// Mercury's and a phosphor's lines (nm) and their heights in grey levels.
const std::vector<std::pair<double, double>> LampLines = {
    {404.7, 60}, {435.8, 160}, {487.7, 50}, {546.1, 180}, {577.0, 50}, {579.1, 50}, {611.6, 150}, {631.0, 30}};

double FirstOrderX(double nm) { return ZeroX + Dispersion * nm; }

std::array<double, 3> Response(double nm) {
    const auto g = [&](double centre, double width) { return std::exp(-0.5 * std::pow((nm - centre) / width, 2)); };
    return {g(600, 35), g(535, 35), g(455, 30)};
}

Picture Photograph(const Scene& scene) {
    Picture p;
    const std::size_t stride = static_cast<std::size_t>(scene.Width) * 3;
    p.Bytes.assign(stride * static_cast<std::size_t>(scene.Height), 0);
    std::mt19937 random(scene.Seed);
    std::normal_distribution<double> noise(0.0, scene.Noise > 0.0 ? scene.Noise : 1.0);
    const double angle = scene.TiltDegrees * std::acos(-1.0) / 180.0;
    const double mx = 0.5 * (scene.Width - 1), my = scene.Centre;
    const double sigma = FwhmPixels / 2.3548;
    // The light at a position along the band (before the turn), per channel.
    std::vector<std::array<double, 3>> along(static_cast<std::size_t>(scene.Width) + 1);
    for (int u = 0; u <= scene.Width; ++u) {
        std::array<double, 3> light{scene.Glow, scene.Glow, scene.Glow};
        for (const auto& [nm, height] : LampLines) {
            const std::array<double, 3> r = Response(nm);
            for (int order = 1; order <= 2; ++order) {
                const double scale = order == 1 ? 1.0 : scene.SecondOrder;
                if (scale == 0.0) continue;
                const double d = (u - (ZeroX + order * Dispersion * nm)) / (order * sigma);
                const double line = scale * height * std::exp(-0.5 * d * d);
                for (int c = 0; c < 3; ++c) light[static_cast<std::size_t>(c)] += line * r[static_cast<std::size_t>(c)];
            }
        }
        if (scene.ZeroOrder && std::abs(u - ZeroX) < 12.0) light = {400.0, 400.0, 400.0};
        along[static_cast<std::size_t>(u)] = light;
    }
    for (int y = 0; y < scene.Height; ++y)
        for (int x = 0; x < scene.Width; ++x) {
            const double u = mx + (x - mx) * std::cos(angle) + (y - my) * std::sin(angle);
            const double v = -(x - mx) * std::sin(angle) + (y - my) * std::cos(angle);
            const double r2 = (std::pow((x - mx) / mx, 2) + std::pow((y - 0.5 * scene.Height) / (0.5 * scene.Height), 2)) / 2.0;
            const double vignette = 1.0 - scene.Vignetting * r2;
            // The lens blurs the band's edges over a few rows.
            const double inBand = scene.FillsHeight ? 1.0 : std::clamp((scene.HalfWidth - std::abs(v)) / 3.0 + 0.5, 0.0, 1.0);
            for (int c = 0; c < 3; ++c) {
                double value = scene.Ground;
                if (inBand > 0.0 && u >= 0.0 && u < scene.Width) {
                    const auto i = static_cast<std::size_t>(u);
                    const double t = u - static_cast<double>(i);
                    const double light = (1 - t) * along[i][static_cast<std::size_t>(c)] + t * along[i + 1][static_cast<std::size_t>(c)];
                    value = inBand * light + (1.0 - inBand) * scene.Ground;
                }
                value = value * vignette + (scene.Noise > 0.0 ? noise(random) : 0.0);
                p.Bytes[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x * 3 + c)] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    p.Buffer = {p.Bytes.data(), scene.Width, scene.Height, stride, PixelFormat::Rgb888};
    return p;
}

Band BandOf(const Scene& scene) {
    const Picture p = Photograph(scene);
    auto result = measured::ExtractBand(p.Buffer);
    if (const auto* failure = std::get_if<PhotoFailure>(&result))
        ADD_FAILURE() << "no band: reason " << static_cast<int>(failure->Reason);
    return std::get_if<Band>(&result) ? std::get<Band>(result) : Band{};
}

// The height above the glow of the profile's highest sample within 3 of x.
double LineHeightAt(const Band& band, double x) {
    double top = 0.0;
    for (int i = static_cast<int>(x) - 3; i <= static_cast<int>(x) + 3; ++i)
        if (i >= 0 && i < static_cast<int>(band.Profile.size())) top = std::max(top, band.Profile[static_cast<std::size_t>(i)]);
    return top - *std::min_element(band.Profile.begin(), band.Profile.end());
}

// Every drawn first-order line has a peak within a pixel and a half, and no peak is far from a drawn line.
// The peaks are the profile's outside the stretches excluded.
void ExpectTheLampsLines(const Band& band, double tolerance = 1.5) {
    std::vector<measured::Peak> peaks = measured::FindPeaks(band.Profile);
    std::erase_if(peaks, [&](const measured::Peak& p) { return measured::IsExcluded(band, p.Centre); });
    for (const auto& [nm, height] : LampLines) {
        if (nm == 577.0 || nm == 579.1) continue;  // a pair two pixels apart: one peak or two
        const double x = FirstOrderX(nm);
        EXPECT_TRUE(std::any_of(peaks.begin(), peaks.end(), [&](const auto& p) { return std::abs(p.Centre - x) <= tolerance; }))
            << "no peak at " << nm << " nm (x " << x << ")";
    }
    for (const measured::Peak& peak : peaks)
        EXPECT_TRUE(std::any_of(LampLines.begin(), LampLines.end(),
                                [&](const auto& l) { return std::abs(peak.Centre - FirstOrderX(l.first)) <= 3.0; }))
            << "a peak at " << peak.Centre << " where no first-order line is";
}

TEST(ExtractBand, FollowsATiltedBandAsSharplyAsAStraightOne) {
    Scene straight;
    const Band reference = BandOf(straight);
    ExpectTheLampsLines(reference);
    for (const double degrees : {-4.0, -2.0, 1.5, 3.0, 5.0}) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees");
        Scene tilted;
        tilted.TiltDegrees = degrees;
        const Band band = BandOf(tilted);
        // Image rows grow downwards: a turn by a positive angle lowers the band's right end.
        EXPECT_NEAR(band.Tilt, std::tan(degrees * std::acos(-1.0) / 180.0), 0.003);
        EXPECT_NEAR(band.Bottom - band.Top, reference.Bottom - reference.Top, 3);
        EXPECT_NEAR(0.5 * (band.Top + band.Bottom), 0.5 * (reference.Top + reference.Bottom), 2.0);
        ExpectTheLampsLines(band, 2.0);
        for (const double nm : {435.8, 546.1, 611.6})
            EXPECT_GT(LineHeightAt(band, FirstOrderX(nm) * std::cos(degrees * std::acos(-1.0) / 180.0) +
                                             (1 - std::cos(degrees * std::acos(-1.0) / 180.0)) * 749.5),
                      0.85 * LineHeightAt(reference, FirstOrderX(nm)))
                << nm;
    }
}

TEST(ExtractBand, TakesTheWholeHeightOfAStripFilledWithLight) {
    for (const double vignetting : {0.0, 0.4}) {
        Scene strip;
        strip.Height = 60;
        strip.Centre = 30;
        strip.FillsHeight = true;
        strip.Vignetting = vignetting;
        const Band band = BandOf(strip);
        EXPECT_TRUE(band.FullHeight);
        EXPECT_EQ(band.Top, 0);
        EXPECT_EQ(band.Bottom, 60);
        ExpectTheLampsLines(band);
    }
}

TEST(ExtractBand, AFaintBandOnACamerasBlackLevelIsNoStripFilledWithLight) {
    // A webcam's black is some 20 grey levels up; the band's glow barely above it.
    for (const double ground : {20.0, 30.0}) {
        SCOPED_TRACE(testing::Message() << "black level " << ground);
        Scene scene;
        scene.Ground = ground;
        scene.Glow = ground + 3.0;  // the band's light is the scene's, over the same black
        const Band band = BandOf(scene);
        EXPECT_FALSE(band.FullHeight);
        EXPECT_NEAR(band.Top, scene.Centre - scene.HalfWidth, 8);
        EXPECT_NEAR(band.Bottom, scene.Centre + scene.HalfWidth, 8);
        ExpectTheLampsLines(band);
    }
}

TEST(ExtractBand, KeepsTheZeroOrderAndTheSecondOrderOutOfTheProfile) {
    struct Case {
        bool Zero;
        double Second;
        bool Mirror;
        bool Flipped;  // the spectrum runs from right to left in the photo
    } cases[] = {{true, 0.0, false, false}, {false, 0.4, false, false}, {true, 0.4, false, false},
                 {true, 0.4, true, false}, {true, 0.4, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zero " << c.Zero << " second " << c.Second << " mirror " << c.Mirror
                                        << " flipped " << c.Flipped);
        Scene scene;
        scene.ZeroOrder = c.Zero;
        scene.SecondOrder = c.Second;
        Picture p = Photograph(scene);
        if (c.Flipped)
            for (int y = 0; y < scene.Height; ++y)
                for (int x = 0; x < scene.Width / 2; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        std::swap(p.Bytes[p.Buffer.Stride * static_cast<std::size_t>(y) + static_cast<std::size_t>(3 * x + ch)],
                                  p.Bytes[p.Buffer.Stride * static_cast<std::size_t>(y) +
                                          static_cast<std::size_t>(3 * (scene.Width - 1 - x) + ch)]);
        measured::BandOptions options;
        options.Mirror = c.Mirror;
        auto result = measured::ExtractBand(p.Buffer, options);
        ASSERT_TRUE(std::holds_alternative<Band>(result));
        Band band = std::get<Band>(result);
        // The tests speak of the photo's left-to-right positions.
        const auto n = band.Profile.size();
        if (c.Mirror != c.Flipped) {
            std::reverse(band.Profile.begin(), band.Profile.end());
            for (auto& e : band.Excluded) e = {e.What, n - e.End, n - e.First};
        }
        using Kind = measured::ExcludedStretch::Kind;
        const auto has = [&](Kind kind, std::size_t first, std::size_t end) {
            return std::any_of(band.Excluded.begin(), band.Excluded.end(), [&](const auto& e) {
                return e.What == kind && e.First <= first && e.End >= end;
            });
        };
        EXPECT_EQ(has(Kind::ZeroOrder, 40, 61), c.Zero);
        if (c.Second > 0.0) {
            // The second order begins between the first's red end (about 680 nm) and its own blue end (808 nm).
            EXPECT_TRUE(has(Kind::SecondOrder, 860, n));
            for (const auto& e : band.Excluded) {
                if (e.What == Kind::SecondOrder) {
                    EXPECT_GT(e.First, static_cast<std::size_t>(FirstOrderX(640.0)));
                }
            }
        }
        EXPECT_EQ(band.Excluded.size(), static_cast<std::size_t>(c.Zero) + (c.Second > 0.0));
        ExpectTheLampsLines(band);
        // A measurement of the photo finds no peak in them, and every first-order line.
        measured::Photo photo;
        photo.Pixels = p.Bytes;
        photo.Width = scene.Width;
        photo.Height = scene.Height;
        photo.Stride = p.Buffer.Stride;
        auto opened = measured::Measurement::OfPhoto(std::move(photo), options);
        ASSERT_TRUE(std::holds_alternative<measured::Measurement>(opened));
        const auto& peaks = std::get<measured::Measurement>(opened).Peaks();
        for (const auto& peak : peaks) {
            const double x = c.Mirror != c.Flipped ? static_cast<double>(n) - 1.0 - peak.Centre : peak.Centre;
            EXPECT_TRUE(x > 400.0 && x < 700.0) << "a peak at " << x << " outside the first order";
        }
        EXPECT_GE(peaks.size(), LampLines.size() - 1);
        EXPECT_LT(band.ClippedShare[1], 0.01);  // the zero order's clipped pixels are not the band's
    }
}

TEST(ExtractBand, AClippedVioletLineNextToTheBlueIsNoZeroOrder) {
    // Overexposed: the mercury line at 404.7 nm clipped white, 31 samples from the blue line at 435.8 nm.
    Scene scene;
    Picture p = Photograph(scene);
    const double violet = FirstOrderX(404.7);
    for (int y = 0; y < scene.Height; ++y)
        for (int x = static_cast<int>(violet) - 2; x <= static_cast<int>(violet) + 2; ++x)
            if (std::abs(y - scene.Centre) <= scene.HalfWidth)
                for (int c = 0; c < 3; ++c) p.Bytes[p.Buffer.Stride * static_cast<std::size_t>(y) + static_cast<std::size_t>(3 * x + c)] = 255;
    const auto result = measured::ExtractBand(p.Buffer);
    ASSERT_TRUE(std::holds_alternative<Band>(result));
    const Band& band = std::get<Band>(result);
    EXPECT_TRUE(band.Excluded.empty());
    EXPECT_GT(band.ClippedShare[0], 0.0);
    ExpectTheLampsLines(band);
}

TEST(ExtractBand, FindsTheSameBandAndLinesInEveryNoiseDrawAndUnderVignetting) {
    Scene clean;
    clean.TiltDegrees = 2.5;
    clean.ZeroOrder = true;
    const Band reference = BandOf(clean);
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Scene noisy = clean;
        noisy.Noise = 4.0;
        noisy.Seed = seed;
        noisy.Vignetting = seed % 2 ? 0.5 : 0.0;
        const Band band = BandOf(noisy);
        EXPECT_NEAR(band.Tilt, reference.Tilt, 0.002);
        EXPECT_NEAR(band.Top, reference.Top, 2);
        EXPECT_NEAR(band.Bottom, reference.Bottom, 2);
        ASSERT_EQ(band.Excluded.size(), 1u);
        ExpectTheLampsLines(band, 2.0);
    }
}

TEST(ExtractBand, ColouredLightAtThePhotosVeryEdgeStaysWithinIt) {
    // Blue in the first column, red in the second, blue again further on, of a band in rows 4..7.
    for (const int second : {2, 20, 39}) {
        SCOPED_TRACE(second);
        const int width = 40, height = 12;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width * height * 3), 4);
        for (int y = 4; y < 8; ++y) {
            std::uint8_t* row = &bytes[static_cast<std::size_t>(y * width * 3)];
            for (int x = 0; x < width; ++x) row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = 30;
            row[2] = 250;
            row[3] = 250;
            row[3 * second + 2] = 200;
        }
        const auto result = measured::ExtractBand({bytes.data(), width, height, static_cast<std::size_t>(width * 3), PixelFormat::Rgb888});
        const Band* band = std::get_if<Band>(&result);
        ASSERT_NE(band, nullptr);
        for (const auto& e : band->Excluded) {
            EXPECT_LT(e.First, e.End);
            EXPECT_LE(e.End, static_cast<std::size_t>(width));
        }
    }
}

}  // namespace
