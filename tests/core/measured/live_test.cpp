#include "core/measured/live.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>

#include "core/measured/identification.h"
#include "core/measured/peaks.h"
#include "measured_fixture.h"

namespace {

constexpr int Width = 640, Height = 120, BandTop = 50, BandBottom = 70;

// A landscape frame: the band rows carry profile (grey levels per column) plus
// noise, the other rows offset plus noise; every channel the same unless red
// is given, which replaces the red channel in the band.
struct FrameMaker {
    FrameMaker(std::vector<double> profile, double offset, double noise = 0.0, std::uint32_t seed = 1)
        : Profile(std::move(profile)), Offset(offset), Noise(noise), Seed(seed) {}
    std::vector<double> Profile;
    double Offset = 10.0;
    double Noise = 0.0;
    std::uint32_t Seed = 1;
    std::optional<std::uint8_t> Red;
    double RedShare = 1.0;  // the share of band pixels whose red is replaced
    double Tilt = 0.0;      // rows the band moves down per column, about the frame's middle

    std::vector<std::uint8_t> Rgb() {
        std::mt19937 rng(Seed++);
        std::normal_distribution<double> noise(0.0, Noise > 0.0 ? Noise : 1.0);
        std::uniform_real_distribution<double> share(0.0, 1.0);
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(Width) * Height * 3);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const int shift = static_cast<int>(std::lround(Tilt * (x - Width / 2)));
                const bool band = y >= BandTop + shift && y < BandBottom + shift;
                double v = Offset + (band ? Profile[static_cast<std::size_t>(x)] : 0.0);
                if (Noise > 0.0) v += noise(rng);
                const auto level = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
                std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * Width + x) * 3];
                p[0] = p[1] = p[2] = level;
                if (band && Red && share(rng) < RedShare) p[0] = *Red;
            }
        return rgb;
    }
};

measured::Frame RgbFrame(const std::vector<std::uint8_t>& rgb) {
    measured::Frame f;
    f.Format = measured::FrameFormat::Rgb888;
    f.Width = Width;
    f.Height = Height;
    f.Planes[0] = {rgb.data(), static_cast<std::size_t>(Width) * 3};
    return f;
}

std::vector<double> Flat(double level) { return std::vector<double>(Width, level); }

double RmsAbout(const std::vector<double>& v, double truth) {
    double s = 0.0;
    for (double x : v) s += (x - truth) * (x - truth);
    return std::sqrt(s / static_cast<double>(v.size()));
}

// BT.601, limited range, as a camera encodes a colour.
std::array<std::uint8_t, 3> Yuv(int r, int g, int b) {
    const double y = 16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255.0;
    const double u = 128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255.0;
    const double v = 128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255.0;
    return {static_cast<std::uint8_t>(std::lround(y)), static_cast<std::uint8_t>(std::lround(u)),
            static_cast<std::uint8_t>(std::lround(v))};
}

TEST(FrameRowsToRgb, EveryFormatDecodesTheSameColours) {
    using F = measured::FrameFormat;
    // Two columns and two rows share their chroma in the subsampled formats: one colour per pair of columns.
    const std::array<std::array<int, 3>, 2> colours{{{230, 30, 20}, {40, 60, 220}}};
    constexpr int W = 4, H = 2;
    for (const F format : {F::Rgb888, F::Rgbx8888, F::Bgrx8888, F::Xrgb8888, F::Xbgr8888, F::Ayuv, F::Yuv420p,
                           F::Yuv422p, F::Yv12, F::Nv12, F::Nv21, F::Yuyv, F::Uyvy}) {
        SCOPED_TRACE(static_cast<int>(format));
        std::vector<std::uint8_t> p0(64 * H, 0), p1(64, 0), p2(64, 0);
        measured::Frame f;
        f.Format = format;
        f.Width = W;
        f.Height = H;
        f.Planes = {{{p0.data(), 64}, {p1.data(), 32}, {p2.data(), 32}}};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const auto& c = colours[static_cast<std::size_t>(x / 2)];
                const auto yuv = Yuv(c[0], c[1], c[2]);
                std::uint8_t* row = p0.data() + y * 64;
                switch (format) {
                case F::Rgb888: std::copy_n(std::array<std::uint8_t, 3>{std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2])}.data(), 3, row + x * 3); break;
                case F::Rgbx8888: row[x * 4] = c[0], row[x * 4 + 1] = c[1], row[x * 4 + 2] = c[2]; break;
                case F::Bgrx8888: row[x * 4] = c[2], row[x * 4 + 1] = c[1], row[x * 4 + 2] = c[0]; break;
                case F::Xrgb8888: row[x * 4 + 1] = c[0], row[x * 4 + 2] = c[1], row[x * 4 + 3] = c[2]; break;
                case F::Xbgr8888: row[x * 4 + 1] = c[2], row[x * 4 + 2] = c[1], row[x * 4 + 3] = c[0]; break;
                case F::Ayuv: row[x * 4 + 1] = yuv[0], row[x * 4 + 2] = yuv[1], row[x * 4 + 3] = yuv[2]; break;
                case F::Yuv420p: row[x] = yuv[0], p1[x / 2] = yuv[1], p2[x / 2] = yuv[2]; break;
                case F::Yuv422p: row[x] = yuv[0], p1[y * 32 + x / 2] = yuv[1], p2[y * 32 + x / 2] = yuv[2]; break;
                case F::Yv12: row[x] = yuv[0], p1[x / 2] = yuv[2], p2[x / 2] = yuv[1]; break;
                case F::Nv12: row[x] = yuv[0], p1[x / 2 * 2] = yuv[1], p1[x / 2 * 2 + 1] = yuv[2]; break;
                case F::Nv21: row[x] = yuv[0], p1[x / 2 * 2] = yuv[2], p1[x / 2 * 2 + 1] = yuv[1]; break;
                case F::Yuyv: row[x * 2] = yuv[0], row[x / 2 * 4 + 1] = yuv[1], row[x / 2 * 4 + 3] = yuv[2]; break;
                case F::Uyvy: row[x * 2 + 1] = yuv[0], row[x / 2 * 4] = yuv[1], row[x / 2 * 4 + 2] = yuv[2]; break;
                case F::Grey8: break;
                }
            }
        ASSERT_FALSE(measured::CheckFrame(f));
        std::vector<std::uint8_t> rgb;
        measured::FrameRowsToRgb(f, 0, H, rgb);
        ASSERT_EQ(rgb.size(), std::size_t{W * H * 3});
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (std::size_t ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(rgb[(static_cast<std::size_t>(y) * W + x) * 3 + ch], colours[static_cast<std::size_t>(x / 2)][ch], 3)
                        << x << "," << y << " channel " << ch;
    }
}

TEST(FrameRowsToRgb, FullRangeYuvIsNotStretched) {
    std::vector<std::uint8_t> y(8, 235), uv(8, 128);
    measured::Frame f;
    f.Format = measured::FrameFormat::Nv12;
    f.Width = 4;
    f.Height = 2;
    f.Planes = {{{y.data(), 4}, {uv.data(), 4}, {}}};
    std::vector<std::uint8_t> rgb;
    measured::FrameRowsToRgb(f, 0, 2, rgb);
    EXPECT_EQ(rgb[0], 255);  // video range: 235 is white
    f.FullRange = true;
    measured::FrameRowsToRgb(f, 0, 2, rgb);
    EXPECT_EQ(rgb[0], 235);
}

TEST(CheckFrame, RefusesWhatItCannotRead) {
    std::vector<std::uint8_t> bytes(100);
    measured::Frame f;
    f.Format = measured::FrameFormat::Nv12;
    f.Width = 8;
    f.Height = 2;
    f.Planes = {{{bytes.data(), 8}, {bytes.data(), 8}, {}}};
    EXPECT_FALSE(measured::CheckFrame(f));
    f.Planes[1].Data = nullptr;
    EXPECT_EQ(measured::CheckFrame(f), measured::FrameRefusal::Empty);
    f.Planes[1] = {bytes.data(), 6};
    EXPECT_EQ(measured::CheckFrame(f), measured::FrameRefusal::ShortPlane);
    f.Width = 9000;
    f.Height = 5000;
    EXPECT_EQ(measured::CheckFrame(f), measured::FrameRefusal::TooLarge);
}

TEST(LiveSpectrum, AveragingLowersTheNoiseAsOneOverRootN) {
    const double sigma = 8.0;
    std::vector<double> noiseAt;
    for (const int n : {1, 4, 16, 64}) {
        measured::LiveSpectrum live;
        live.SetAveragedFrames(n);
        FrameMaker maker{Flat(100.0), 10.0, sigma, 7};
        for (int i = 0; i < n; ++i) {
            const auto rgb = maker.Rgb();
            ASSERT_FALSE(live.Add(RgbFrame(rgb)));
        }
        EXPECT_EQ(live.FramesInAverage(), n);
        // A band of 20 rows already averages 20 samples per column.
        noiseAt.push_back(RmsAbout(live.Averaged(), 110.0));
    }
    EXPECT_NEAR(noiseAt[0] / (8.0 / std::sqrt(20.0)), 1.0, 0.2);
    for (std::size_t i = 1; i < noiseAt.size(); ++i) EXPECT_NEAR(noiseAt[i - 1] / noiseAt[i], 2.0, 0.35) << i;
}

TEST(LiveSpectrum, ATiltedBandIsFollowedInEveryFrameNotOnlyTheFirst) {
    // Lines every 40 columns on a faint continuum; the band tilted so that its ends lie 16 rows off its middle's rows.
    std::vector<double> lines(Width, 40.0);
    for (int x = 20; x < Width; x += 40)
        for (int d = -2; d <= 2; ++d) lines[static_cast<std::size_t>(x + d)] = 190.0 - 30.0 * std::abs(d);
    // Its edges dragged after the first frame (as the window's edges move them), or left as found.
    const auto averagedAfter = [&](double tilt, bool dragged) {
        measured::LiveSpectrum live;
        live.SetAveragedFrames(5);
        FrameMaker maker{lines, 10.0};
        maker.Tilt = tilt;
        for (int i = 0; i < 6; ++i) {
            const auto rgb = maker.Rgb();
            EXPECT_FALSE(live.Add(RgbFrame(rgb)));
            if (i == 0 && dragged) live.SetBandEdges(BandTop - 1, BandBottom + 1);
        }
        return live.Averaged();
    };
    const std::vector<double> straight = averagedAfter(0.0, false);
    for (const bool dragged : {false, true}) {
        SCOPED_TRACE(dragged ? "edges dragged" : "edges found");
        const std::vector<double> tilted = averagedAfter(0.05, dragged);
        ASSERT_EQ(tilted.size(), straight.size());
        for (const int x : {20, 60, 580, 620}) {
            const auto i = static_cast<std::size_t>(x);
            EXPECT_GT(tilted[i], 0.8 * straight[i]) << "the line at column " << x << " is lost off the band's rows";
        }
    }
}

TEST(LiveSpectrum, TheRingKeepsOnlyTheNewestFrames) {
    measured::LiveSpectrum live;
    live.SetAveragedFrames(3);
    for (const double level : {10.0, 20.0, 30.0, 40.0, 50.0}) {
        FrameMaker maker{Flat(level), 10.0};
        const auto rgb = maker.Rgb();
        live.Add(RgbFrame(rgb));
    }
    EXPECT_NEAR(live.Averaged()[100], 40.0 + 10.0, 1e-9);  // the mean of 30, 40, 50 on the offset
    live.SetAveragedFrames(2);
    EXPECT_NEAR(live.Averaged()[100], 45.0 + 10.0, 1e-9);
    live.SetAveragedFrames(100);
    EXPECT_EQ(live.FramesInAverage(), 2);
}

TEST(LiveSpectrum, AVideoAveragedWholeCountsEveryFrameAlike) {
    measured::LiveSpectrum live;
    live.AverageEveryFrame();
    live.SetBandEdges(BandTop, BandBottom);
    for (int i = 1; i <= 150; ++i) {
        FrameMaker maker{Flat(static_cast<double>(i)), 10.0};
        const auto rgb = maker.Rgb();
        live.Add(RgbFrame(rgb));
    }
    EXPECT_EQ(live.FramesInAverage(), 150);
    EXPECT_NEAR(live.Averaged()[5], 75.5 + 10.0, 1e-9);
}

TEST(LiveSpectrum, TheDarkFrameSubtractsToZero) {
    measured::LiveSpectrum live;
    live.SetAveragedFrames(8);
    std::vector<double> lamp(Width, 5.0);
    lamp[300] = 150.0;
    FrameMaker lit{lamp, 10.0, 2.0, 3};
    auto rgb = lit.Rgb();
    ASSERT_FALSE(live.Add(RgbFrame(rgb)));  // the band is found on a lit frame first
    FrameMaker covered{Flat(0.0), 10.0, 2.0, 11};
    for (int i = 0; i < 8; ++i) {
        rgb = covered.Rgb();
        live.Add(RgbFrame(rgb));
    }
    live.TakeDark();
    EXPECT_TRUE(live.HasDark());
    EXPECT_LT(RmsAbout(live.Averaged(), 0.0), 0.1);
    for (int i = 0; i < 8; ++i) {
        rgb = lit.Rgb();
        live.Add(RgbFrame(rgb));
    }
    const std::vector<double> a = live.Averaged();
    EXPECT_NEAR(a[300], 150.0, 1.5);
    EXPECT_NEAR(a[100], 5.0, 1.0);
}

TEST(LiveSpectrum, SaturationIsReportedPerChannel) {
    measured::LiveSpectrum live;
    FrameMaker maker{Flat(100.0), 10.0};
    maker.Red = 255;
    maker.RedShare = 0.3;
    const auto rgb = maker.Rgb();
    ASSERT_FALSE(live.Add(RgbFrame(rgb)));
    EXPECT_NEAR(live.Saturation().Share[0], 0.3, 0.03);
    EXPECT_EQ(live.Saturation().Share[1], 0.0);
    EXPECT_EQ(live.Saturation().Share[2], 0.0);
}

TEST(LiveSpectrum, PeakHoldKeepsTheHighestMean) {
    measured::LiveSpectrum live;
    live.SetAveragedFrames(1);
    live.SetPeakHold(true);
    for (const double level : {50.0, 120.0, 30.0}) {
        FrameMaker maker{Flat(level), 10.0};
        const auto rgb = maker.Rgb();
        live.Add(RgbFrame(rgb));
    }
    EXPECT_NEAR(live.Held()[10], 130.0, 1e-9);
    EXPECT_NEAR(live.Averaged()[10], 40.0, 1e-9);
    EXPECT_NEAR(live.Shown()[10], 130.0, 1e-9);
    live.SetPeakHold(false);
    EXPECT_NEAR(live.Shown()[10], 40.0, 1e-9);
}

TEST(LiveSpectrum, FrozenFramesAndDroppedFramesChangeOnlyTheirCount) {
    measured::LiveSpectrum a, b;
    for (std::uint32_t i = 0; i < 12; ++i) {
        FrameMaker maker{Flat(60.0), 10.0, 6.0, 100 + i};
        const auto rgb = maker.Rgb();
        a.Add(RgbFrame(rgb));
        b.Add(RgbFrame(rgb));
        if (i % 3 == 0) b.NoteDropped();
    }
    EXPECT_EQ(a.Averaged(), b.Averaged());
    EXPECT_EQ(a.FramesUsed(), b.FramesUsed());
    EXPECT_EQ(b.FramesDropped(), 4u);
    const std::vector<double> before = b.Averaged();
    b.SetFrozen(true);
    FrameMaker other{Flat(200.0), 10.0};
    const auto rgb = other.Rgb();
    b.Add(RgbFrame(rgb));
    EXPECT_EQ(b.Averaged(), before);
    EXPECT_EQ(b.FramesUsed(), a.FramesUsed());
}

TEST(LiveSpectrum, GivenEdgesAreSampledAndABandlessFrameIsRefused) {
    measured::LiveSpectrum live;
    FrameMaker dark{Flat(0.0), 0.0};
    auto rgb = dark.Rgb();
    EXPECT_EQ(live.Add(RgbFrame(rgb)), measured::LiveRefusal::NoBand);
    live.SetBandEdges(10, 20);  // rows of background only: the user's choice holds
    EXPECT_FALSE(live.Add(RgbFrame(rgb)));
    EXPECT_EQ(live.Band()->Top, 10);
    EXPECT_EQ(live.Band()->Bottom, 20);
}

// Frames of a mercury lamp too noisy for one frame to show its lines: the
// averaged spectrum, calibrated as the spectroscope is, names mercury.
TEST(LiveSpectrum, TheRankingConvergesAsFramesAccumulate) {
    constexpr int Mercury = 80;
    fixture::Rendering how;
    how.Pixels = Width;
    how.Scale.C = {400.0, 0.45, 0.0, 0.0};
    how.FwhmPixels = 3.0;
    how.Offset = 0.0;
    how.Slope = 0.0;
    how.Noise = 0.0;
    const auto lines = fixture::LampLines(Mercury, catalogue::NeutralStage, 400.0, 688.0, 60.0, 5, 2.0);
    const std::vector<double> lamp = fixture::Render(lines, how);
    auto topAfter = [&](int frames) {
        measured::LiveSpectrum live;
        live.SetAveragedFrames(frames);
        live.SetBandEdges(BandTop, BandBottom);
        FrameMaker maker{lamp, 20.0, 40.0, 9};
        for (int i = 0; i < frames; ++i) {
            const auto rgb = maker.Rgb();
            live.Add(RgbFrame(rgb));
        }
        const std::vector<double> mean = live.Averaged();
        const auto scale = measured::WavelengthScale::OfCalibration(how.Scale);
        const auto peaks = measured::PlacePeaks(measured::FindPeaks(mean), scale);
        const auto id = measured::Identify(peaks, measured::CoveredRange(scale, how.Pixels), 0.2, fixture::AllElements());
        return id.Ranking.empty() || peaks.size() < 3 ? 0 : id.Ranking.front().Z;
    };
    EXPECT_NE(topAfter(1), Mercury);
    EXPECT_EQ(topAfter(60), Mercury);
}

TEST(SteadyLeader, ChangesOnlyWhenTheNewLeaderHolds) {
    struct Case {
        std::vector<int> Updates;
        std::vector<int> Shown;
    };
    const Case cases[] = {
        {{80, 80, 80}, {80, 80, 80}},
        {{80, 11, 80, 11, 80}, {80, 80, 80, 80, 80}},  // flicker never shows
        {{80, 11, 11, 11, 11}, {80, 80, 80, 11, 11}},
        {{80, 11, 2, 11, 11, 11}, {80, 80, 80, 80, 80, 11}},  // a streak restarts with each challenger
    };
    for (const Case& c : cases) {
        measured::SteadyLeader leader(3);
        std::vector<int> shown;
        for (int u : c.Updates) shown.push_back(leader.Update(u));
        EXPECT_EQ(shown, c.Shown);
    }
}

}  // namespace
