#include "core/measured/exif.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A TIFF structure whose first directory holds an unrelated tag and then Orientation.
Bytes Tiff(bool little, int orientation, std::uint16_t type = 3, std::uint32_t count = 1) {
    Bytes t;
    const auto u16 = [&](unsigned v) {
        if (little) t.insert(t.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
        else t.insert(t.end(), {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
    };
    const auto u32 = [&](std::uint32_t v) {
        if (little) { u16(v & 0xFFFF); u16(v >> 16); } else { u16(v >> 16); u16(v & 0xFFFF); }
    };
    t = little ? Of(std::string("II*\0", 4)) : Of(std::string("MM\0*", 4));
    u32(8);
    u16(2);
    u16(0x010F); u16(2); u32(4); u32(0x41424300);  // Make
    u16(0x0112); u16(type); u32(count); u16(static_cast<unsigned>(orientation)); u16(0);
    u32(0);
    return t;
}

Bytes Jpeg(const Bytes& tiff) {
    Bytes j = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J', 'F', 0xFF, 0xFF};  // APP0, then a fill byte
    const Bytes exif = Of(std::string("Exif\0\0", 6));
    const std::size_t length = 2 + exif.size() + tiff.size();
    j.insert(j.end(), {0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
    j.insert(j.end(), exif.begin(), exif.end());
    j.insert(j.end(), tiff.begin(), tiff.end());
    j.insert(j.end(), {0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xD9});
    return j;
}

Bytes Png(const Bytes& tiff) {
    Bytes p = Of("\x89PNG\r\n\x1A\n");
    const auto chunk = [&](const char* type, const Bytes& data) {
        const auto n = static_cast<std::uint32_t>(data.size());
        p.insert(p.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                           static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
        p.insert(p.end(), type, type + 4);
        p.insert(p.end(), data.begin(), data.end());
        p.insert(p.end(), 4, 0);  // the CRC, which the reader leaves to the decoder
    };
    chunk("IHDR", Bytes(13, 0));
    chunk("tEXt", Of("Comment\0hello"));
    chunk("eXIf", tiff);
    chunk("IEND", {});
    return p;
}

TEST(Exif, ReadsTheOrientationFromJpegPngAndEitherByteOrder) {
    for (const bool little : {true, false})
        for (int orientation = 1; orientation <= 8; ++orientation) {
            const Bytes tiff = Tiff(little, orientation);
            EXPECT_EQ(measured::TiffOrientation(tiff), orientation);
            EXPECT_EQ(measured::JpegOrientation(Jpeg(tiff)), orientation);
            EXPECT_EQ(measured::PngOrientation(Png(tiff)), orientation);
        }
}

TEST(Exif, MalformedOrAbsentOrientationIsNone) {
    const Bytes good = Tiff(true, 6);
    Bytes pastTheEnd = good;
    pastTheEnd[4] = 0xF0;  // the directory's offset beyond the bytes
    const struct {
        const char* Name;
        Bytes Tiff;
    } cases[] = {
        {"value 0", Tiff(true, 0)},
        {"value 9", Tiff(false, 9)},
        {"not a SHORT", Tiff(true, 6, 4)},
        {"two values", Tiff(true, 6, 3, 2)},
        {"directory past the end", pastTheEnd},
        {"truncated", Bytes(good.begin(), good.begin() + 20)},
        {"no header", Of("XX*\0\x08\0\0\0")},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(measured::TiffOrientation(c.Tiff), std::nullopt);
        EXPECT_EQ(measured::JpegOrientation(Jpeg(c.Tiff)), std::nullopt);
        EXPECT_EQ(measured::PngOrientation(Png(c.Tiff)), std::nullopt);
    }
    // EXIF after the scan, a segment longer than the file, a PNG chunk longer than the file.
    Bytes afterScan = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02};
    const Bytes exif = Jpeg(good);
    afterScan.insert(afterScan.end(), exif.begin() + 2, exif.end());
    EXPECT_EQ(measured::JpegOrientation(afterScan), std::nullopt);
    Bytes longSegment = Jpeg(good);
    longSegment[12] = 0xFF;
    EXPECT_EQ(measured::JpegOrientation(longSegment), std::nullopt);
    Bytes longChunk = Png(good);
    longChunk[8] = 0x7F;
    EXPECT_EQ(measured::PngOrientation(longChunk), std::nullopt);
    EXPECT_EQ(measured::JpegOrientation(Png(good)), std::nullopt);
    EXPECT_EQ(measured::PngOrientation(Jpeg(good)), std::nullopt);
}

TEST(Exif, TurnsThePixelsAsViewersShowEachOrientation) {
    // a b c
    // d e f, in grey.
    const Bytes pixels = Of("abcdef");
    const measured::PixelBuffer buffer{pixels.data(), 3, 2, 3, measured::PixelFormat::Grey8};
    const char* shown[] = {"abcdef", "abcdef", "cbafed", "fedcba", "defabc", "adbecf", "daebfc", "fcebda", "cfbead"};
    for (int orientation = 0; orientation <= 8; ++orientation) {
        const measured::OrientedPixels turned = measured::Orient(buffer, orientation);
        const bool across = orientation >= 5;
        EXPECT_EQ(turned.Width, across ? 2 : 3) << orientation;
        EXPECT_EQ(turned.Height, across ? 3 : 2) << orientation;
        EXPECT_EQ(std::string(turned.Pixels.begin(), turned.Pixels.end()), shown[orientation]) << orientation;
    }
    // Whole pixels move, of every size, past the padding of the rows.
    const Bytes rgb = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    const auto turned = measured::Orient({rgb.data(), 2, 2, 8, measured::PixelFormat::Rgb888}, 6);
    EXPECT_EQ(turned.Pixels, (Bytes{7, 8, 9, 1, 2, 3, 10, 11, 12, 4, 5, 6}));
}

}  // namespace
