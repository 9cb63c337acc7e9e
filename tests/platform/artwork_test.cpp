#include "platform/artwork.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "platform/data_paths.h"
#include "qt_app.h"

namespace {

using platform::Glyph;

int PaintedPixels(const QImage& image) {
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return painted;
}

bool AllGrey(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 0 && (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)))
                return false;
        }
    return true;
}

class ArtworkTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::QtApp(); }
};

TEST_F(ArtworkTest, EveryGlyphHasItsButtonsSizeAndIsDrawn) {
    const struct {
        Glyph glyph;
        QSize size;
    } glyphs[] = {
        {Glyph::VisibleSpectrum, {51, 51}}, {Glyph::FullSpectrum, {51, 51}},
        {Glyph::ColouringOn, {51, 51}},     {Glyph::ColouringOff, {51, 51}},
        {Glyph::ZoomIn, {51, 51}},          {Glyph::ZoomOut, {51, 51}},
        {Glyph::Options, {51, 51}},         {Glyph::About, {51, 51}},
        {Glyph::Help, {51, 51}},            {Glyph::Exit, {27, 51}},
        {Glyph::ScrollLeft, {25, 57}},      {Glyph::ScrollRight, {25, 57}},
        {Glyph::Start, {121, 57}},
    };
    std::vector<QImage> seen;
    for (const auto& [glyph, size] : glyphs) {
        const QImage image = platform::GlyphPixmap(glyph).toImage();
        SCOPED_TRACE(static_cast<int>(glyph));
        EXPECT_EQ(image.size(), size);
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_GT(PaintedPixels(image), image.width() * image.height() / 10);
        EXPECT_LT(PaintedPixels(image), image.width() * image.height()) << "the face must show through";
        for (const auto& other : seen)
            EXPECT_NE(image, other) << "two buttons with the same picture";
        seen.push_back(image);
    }
}

TEST_F(ArtworkTest, TheColouringSwitchShowsColourWhenOnAndGreyWhenOff) {
    const QImage on = platform::GlyphPixmap(Glyph::ColouringOn).toImage();
    const QImage off = platform::GlyphPixmap(Glyph::ColouringOff).toImage();
    EXPECT_FALSE(AllGrey(on));
    EXPECT_TRUE(AllGrey(off));
    EXPECT_EQ(PaintedPixels(on), PaintedPixels(off));
}

// On a dark palette's window colour, the pictures that carry text or thin dark
// strokes keep light pixels where those are: the word "Start", the full range's
// arrows, the magnifier's handle, the door.
TEST_F(ArtworkTest, TextAndThinStrokesStayLegibleOnADarkPalette) {
    const QColor darkWindow(30, 30, 30);
    const struct {
        Glyph glyph;
        QRect part;
        const char* what;
    } cases[] = {
        {Glyph::Start, {42, 0, 76, 57}, "the word Start"},
        {Glyph::FullSpectrum, {0, 2, 51, 12}, "the upper arrow"},
        {Glyph::ZoomIn, {33, 33, 14, 14}, "the magnifier's handle"},
        {Glyph::ZoomOut, {33, 33, 14, 14}, "the magnifier's handle"},
        {Glyph::Exit, {0, 0, 27, 51}, "the door"},
        {Glyph::ScrollLeft, {0, 0, 25, 57}, "the arrow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage shown(platform::GlyphPixmap(c.glyph).size(), QImage::Format_RGB32);
        shown.fill(darkWindow);
        {
            QPainter painter(&shown);
            painter.drawPixmap(0, 0, platform::GlyphPixmap(c.glyph));
        }
        int light = 0;
        for (int y = c.part.top(); y <= c.part.bottom(); ++y)
            for (int x = c.part.left(); x <= c.part.right(); ++x)
                light += qGray(shown.pixel(x, y)) >= 140 ? 1 : 0;
        EXPECT_GE(light, 12);
    }
}

TEST_F(ArtworkTest, TitleAndPanelPicturesHaveTheirPlacesSizes) {
    const QImage title = platform::TitleArtwork().toImage();
    const QImage panel = platform::PanelPicture().toImage();
    EXPECT_EQ(title.size(), QSize(137, 25));
    EXPECT_EQ(panel.size(), QSize(193, 40));
    EXPECT_FALSE(AllGrey(title));
    EXPECT_FALSE(AllGrey(panel));
    EXPECT_EQ(PaintedPixels(panel), 193 * 40) << "the picture fills its frame";
}

TEST_F(ArtworkTest, TheRainbowIconHasTwelveDistinctFramesOnATransparentBackground) {
    const std::vector<QPixmap> frames = platform::RainbowFrames();
    ASSERT_EQ(frames.size(), 12u);
    const QRgb background = qRgb(240, 251, 255);
    std::vector<QImage> images;
    for (const auto& frame : frames) {
        const QImage image = frame.toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(image.size(), QSize(39, 39));
        for (const QPoint corner : {QPoint(0, 0), QPoint(38, 0), QPoint(0, 38), QPoint(38, 38)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_NE(image.pixel(x, y), background) << x << "," << y;
        EXPECT_FALSE(AllGrey(image));
        images.push_back(image);
    }
    for (std::size_t i = 1; i < images.size(); ++i)
        EXPECT_NE(images[i], images[i - 1]) << "frame " << i << " does not move";
    EXPECT_NE(images.front(), images.back());
}

TEST_F(ArtworkTest, TheApplicationIconFillsItsSquareAtEverySizeWithRoundedCorners) {
    for (const int size : {16, 48, 256}) {
        const QImage icon = platform::ApplicationIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_LT(qAlpha(icon.pixel(0, 0)), 64) << size << ": the corner is cut off";
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size * 9 / 10)), 255) << size;
        EXPECT_FALSE(AllGrey(icon)) << size << ": the prism's colours show";
        EXPECT_GT(PaintedPixels(icon), size * size * 9 / 10) << size;
    }
}

TEST_F(ArtworkTest, ResourcesLieBesideTheExecutable) {
    EXPECT_EQ(platform::ResourceDir(), QCoreApplication::applicationDirPath() + "/resources");
    EXPECT_EQ(platform::SplashPicturePath(), platform::ResourceDir() + "/pictures/splash.jpg");
    EXPECT_TRUE(QFileInfo(platform::SplashPicturePath()).isFile());
}

}  // namespace
