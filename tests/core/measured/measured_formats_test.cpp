#include "core/measured/measured_formats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A photo format of its own: files that begin "FAKE", decoded as a 60 x 20 grey photo with a lit band.
class FakeFormat final : public measured::PhotoFormat {
public:
    std::string_view Name() const override { return "fake"; }
    std::vector<std::string_view> Suffixes() const override { return {"fake", "fk"}; }
    bool Recognises(std::span<const std::uint8_t> head) const override {
        return head.size() >= 4 && std::string(head.begin(), head.begin() + 4) == "FAKE";
    }

protected:
    Decoded Decode(std::span<const std::uint8_t> bytes) const override {
        if (bytes.size() < 5) return measured::PictureFailure{measured::PictureFailure::Reason::Damaged, "short", 0};
        measured::Photo photo;
        photo.Width = 60;
        photo.Height = 20;
        photo.Stride = 60;
        photo.Format = measured::PixelFormat::Grey8;
        photo.Pixels.assign(60 * 20, 3);
        for (int x = 0; x < 60; ++x) photo.Pixels[static_cast<std::size_t>(2 * 60 + x)] = static_cast<std::uint8_t>(40 + x);
        return photo;
    }
    std::optional<int> Orientation(std::span<const std::uint8_t> bytes) const override {
        return bytes[4] == '6' ? std::optional(6) : std::nullopt;
    }
};

TEST(FormatRegistry, SniffsByContentElseTextUnlessTheNameClaimsAnotherFormat) {
    measured::FormatRegistry formats;
    formats.Add(std::make_unique<FakeFormat>());
    EXPECT_EQ(formats.FilePatterns(), "*.fake *.fk *.txt *.csv *.tsv *.dat");
    const struct {
        const char* Bytes;
        const char* Name;
        const char* Format;  // nullptr: refused by its name
    } cases[] = {
        {"FAKE1", "lamp.txt", "fake"},          // the bytes decide over the name
        {"FAKE1", "lamp", "fake"},
        {"400,1\n", "lamp.csv", "text spectrum"},
        {"400,1\n", "/a.fk/lamp", "text spectrum"},  // a folder's suffix is no file's
        {"400,1\n", "lamp.FK", nullptr},       // named fake, but its bytes are none
        {"", "lamp.fake", nullptr},
    };
    for (const auto& c : cases) {
        const measured::MeasuredFormat* format = formats.Sniff(Of(c.Bytes), c.Name);
        if (c.Format == nullptr) EXPECT_EQ(format, nullptr) << c.Name;
        else {
            ASSERT_NE(format, nullptr) << c.Name;
            EXPECT_EQ(format->Name(), c.Format) << c.Name;
        }
    }
}

TEST(FormatRegistry, AReadPhotoIsTurnedAsItsOrientationSaysAndFailuresComeBack) {
    measured::FormatRegistry formats;
    formats.Add(std::make_unique<FakeFormat>());
    const measured::MeasuredFormat& fake = *formats.Sniff(Of("FAKE"), "x");
    for (const auto& [bytes, portrait] : {std::pair{"FAKE1", false}, std::pair{"FAKE6", true}}) {
        const measured::ReadResult read = fake.Read(Of(bytes), "x.fake");
        ASSERT_TRUE(std::holds_alternative<measured::Measurement>(read)) << bytes;
        const measured::Measurement& m = std::get<measured::Measurement>(read);
        EXPECT_EQ(m.Photo()->Width, portrait ? 20 : 60);
        EXPECT_EQ(m.Band()->Portrait, portrait);
        // Turned clockwise, row 2 becomes column 17; left to right becomes top to bottom.
        EXPECT_EQ(m.Band()->Top, portrait ? 17 : 2);
        EXPECT_LT(m.Spectrum().Intensity.front(), m.Spectrum().Intensity.back());
    }
    const measured::ReadResult damaged = fake.Read(Of("FAKE"), "x.fake");
    ASSERT_TRUE(std::holds_alternative<measured::ReadFailure>(damaged));
    EXPECT_EQ(std::get<measured::PictureFailure>(std::get<measured::ReadFailure>(damaged)).Detail, "short");
    const measured::ReadFailure large = fake.Oversized(measured::MaxPhotoFileBytes + 1, "x.fake");
    EXPECT_EQ(std::get<measured::PictureFailure>(large).Bytes, measured::MaxPhotoFileBytes + 1);
    const measured::MeasuredFormat& text = *formats.Sniff(Of("1\n"), "x.txt");
    EXPECT_EQ(std::get<measured::TextFailure>(text.Oversized(70'000'000, "x.txt")).Arguments,
              (std::vector<std::uint64_t>{70'000'000, measured::MaxTextBytes}));
    EXPECT_TRUE(std::holds_alternative<measured::Measurement>(text.Read(Of("400 1\n401 5\n402 1\n"), "x.txt")));
}

}  // namespace
