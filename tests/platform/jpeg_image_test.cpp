#include "platform/jpeg_image.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/artwork.h"
#include "qt_app.h"

namespace {

// The picture's folder is found beside the executable, which needs the application object.
QString SplashPath() {
    testing_support::QtApp();
    return platform::SplashPicturePath();
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A small picture of the test's own: the left half in one colour, the right in another.
void WriteTwoToneJpeg(const QString& path, int components, const std::vector<JSAMPLE>& left,
                      const std::vector<JSAMPLE>& right) {
    constexpr int Width = 16;
    constexpr int Height = 8;
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(file, nullptr);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = Width;
    info.image_height = Height;
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < Width; ++x) {
        const auto& colour = x < Width / 2 ? left : right;
        row.insert(row.end(), colour.begin(), colour.end());
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

void ExpectNear(QRgb pixel, int red, int green, int blue) {
    constexpr int Tolerance = 12;
    EXPECT_NEAR(qRed(pixel), red, Tolerance);
    EXPECT_NEAR(qGreen(pixel), green, Tolerance);
    EXPECT_NEAR(qBlue(pixel), blue, Tolerance);
}

TEST(LoadJpeg, DecodesTheSplashPicture) {
    QString error = QStringLiteral("stale");
    const QImage image = platform::LoadJpeg(SplashPath(), &error);
    ASSERT_FALSE(image.isNull()) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(image.size(), QSize(320, 200));
    // The lower part stays dark for the labels and the progress bar drawn over it.
    EXPECT_LT(qGray(image.pixel(200, 180)), 40);
}

TEST(LoadJpeg, DecodesColourAndGreyPicturesInPlace) {
    QTemporaryDir dir;
    const QString colour = dir.filePath(QStringLiteral("colour.jpg"));
    const QString grey = dir.filePath(QStringLiteral("grey.jpg"));
    WriteTwoToneJpeg(colour, 3, {255, 0, 0}, {0, 0, 255});
    WriteTwoToneJpeg(grey, 1, {40}, {220});
    QString error;
    const QImage colourImage = platform::LoadJpeg(colour, &error);
    ASSERT_FALSE(colourImage.isNull()) << error.toStdString();
    EXPECT_EQ(colourImage.size(), QSize(16, 8));
    ExpectNear(colourImage.pixel(1, 7), 255, 0, 0);
    ExpectNear(colourImage.pixel(14, 0), 0, 0, 255);
    const QImage greyImage = platform::LoadJpeg(grey, &error);
    ASSERT_FALSE(greyImage.isNull()) << error.toStdString();
    ExpectNear(greyImage.pixel(2, 3), 40, 40, 40);
    ExpectNear(greyImage.pixel(13, 3), 220, 220, 220);
}

TEST(LoadJpeg, AMissingFileGivesANullImageAndTheReason) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("absent.jpg"));
    QString error;
    EXPECT_TRUE(platform::LoadJpeg(path, &error).isNull());
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("No such file"))) << error.toStdString();
}

TEST(LoadJpeg, ACorruptFileGivesANullImageAndTheReason) {
    const QByteArray splash = ReadBytes(SplashPath());
    ASSERT_FALSE(splash.isEmpty());
    QByteArray damaged = splash;
    for (qsizetype i = damaged.size() / 2; i < damaged.size() - 2; ++i)
        damaged[i] = static_cast<char>(0xFF);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray("this is no picture at all, just words").repeated(20)},
        {"truncated", splash.left(splash.size() / 2)},
        {"header only", splash.left(200)},
        {"damaged data", damaged},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".jpg"));
        WriteBytes(path, c.bytes);
        QString error;
        EXPECT_TRUE(platform::LoadJpeg(path, &error).isNull()) << c.name;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot read the picture ") + path))
            << c.name << ": " << error.toStdString();
    }
}

}  // namespace
