#include "core/measured/photo_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
                for (int x = 0; x < Long; ++x)
                    ASSERT_DOUBLE_EQ(band->Profile[static_cast<std::size_t>(mirror ? Long - 1 - x : x)], Light(x)) << x;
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

}  // namespace
