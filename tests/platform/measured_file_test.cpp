#include "platform/measured_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include <jpeglib.h>
#include <zlib.h>

#include "platform/photo_decoders.h"
#include "qt_app.h"

namespace {

using platform::FileFailure;

// A grey picture of 400 x 100 with a bright band in rows top..top+19, its brightness rising to one peak.
QImage BandPicture(int top = 40, int peak = 200) {
    QImage image(400, 100, QImage::Format_RGB888);
    image.fill(QColor(4, 4, 4));
    for (int y = top; y < top + 20; ++y)
        for (int x = 0; x < 400; ++x) {
            const int value = 40 + static_cast<int>(200.0 / (1.0 + (x - peak) * (x - peak) / 9.0));
            image.setPixelColor(x, y, QColor(value, value, value));
        }
    return image;
}

class MeasuredFileTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::QtApp(); }

    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QByteArray JpegBytes() {
        const QString path = dir_.filePath("band.jpg");
        EXPECT_TRUE(BandPicture().save(path, "JPG", 95));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    template <typename T>
    static T FailureOf(const QString& path) {
        auto opened = platform::OpenMeasurement(path);
        const auto* failure = std::get_if<platform::MeasuredFileFailure>(&opened);
        EXPECT_NE(failure, nullptr) << path.toStdString();
        if (failure == nullptr || !std::holds_alternative<T>(*failure)) {
            ADD_FAILURE() << path.toStdString() << ": another kind of failure";
            return T{};
        }
        return std::get<T>(*failure);
    }

    QTemporaryDir dir_;
};

TEST_F(MeasuredFileTest, PhotosAreToldFromTheirBytesAndTextFromTheRest) {
    QStringList photos;
    // PNGs of every pixel layout libpng is handed: colour, grey, a palette, 16 bits with alpha.
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_Grayscale8, QImage::Format_Indexed8,
                                        QImage::Format_RGBA64, QImage::Format_Grayscale16}) {
        photos << dir_.filePath(QStringLiteral("band%1.png").arg(static_cast<int>(format)));
        ASSERT_TRUE(BandPicture().convertToFormat(format).save(photos.back())) << photos.back().toStdString();
    }
    // A JPEG named as text is still a photo: the first bytes decide.
    photos << Write("photo.dat", JpegBytes());
    for (const QString& path : photos) {
        auto opened = platform::OpenMeasurement(path);
        ASSERT_TRUE(std::holds_alternative<measured::Measurement>(opened)) << path.toStdString();
        const measured::Measurement& m = std::get<measured::Measurement>(opened);
        EXPECT_TRUE(m.IsPhoto());
        EXPECT_EQ(m.Samples(), 400u);
        EXPECT_EQ(m.Band()->Top, 40);
        EXPECT_EQ(m.Band()->Bottom, 60);
        ASSERT_FALSE(m.Peaks().empty());
        const auto highest = std::max_element(m.Peaks().begin(), m.Peaks().end(),
                                              [](const auto& a, const auto& b) { return a.Height < b.Height; });
        EXPECT_NEAR(highest->Centre, 200.0, 0.5);
    }
    auto text = platform::OpenMeasurement(Write("lamp.txt", "nm;counts\n400,5;1\n401,0;2\n401,5;9\n402,0;2\n"));
    ASSERT_TRUE(std::holds_alternative<measured::Measurement>(text));
    EXPECT_FALSE(std::get<measured::Measurement>(text).IsPhoto());
    EXPECT_TRUE(std::get<measured::Measurement>(text).HasScale());
}

TEST_F(MeasuredFileTest, BadPhotosAreRefusedWithTheirReason) {
    const QByteArray jpeg = JpegBytes();
    const FileFailure truncated = FailureOf<FileFailure>(Write("truncated.jpg", jpeg.left(jpeg.size() / 2)));
    EXPECT_EQ(truncated.Why, FileFailure::Reason::CorruptPicture);
    EXPECT_FALSE(truncated.Detail.isEmpty());
    EXPECT_EQ(FailureOf<FileFailure>(Write("header.jpg", jpeg.left(4))).Why, FileFailure::Reason::CorruptPicture);

    // The header's size says 60000 x 60000 (libjpeg's own limit is 65500): refused before a pixel is decoded.
    QByteArray huge = jpeg;
    const qsizetype frame = huge.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0);
    for (qsizetype i = frame + 5; i < frame + 9; i += 2) {
        huge[i] = static_cast<char>(0xEA);
        huge[i + 1] = static_cast<char>(0x60);
    }
    const measured::PhotoFailure tooLarge = FailureOf<measured::PhotoFailure>(Write("huge.jpg", huge));
    EXPECT_EQ(tooLarge.Reason, measured::PhotoFailureReason::TooLarge);
    EXPECT_EQ(tooLarge.Width, 60000u);
    EXPECT_EQ(tooLarge.Height, 60000u);

    for (const char* name : {"words.jpg", "empty.png", "words.JPEG"})
        EXPECT_EQ(FailureOf<FileFailure>(Write(name, name[0] == 'e' ? QByteArray() : "no picture, just words")).Why,
                  FileFailure::Reason::NotAPicture)
            << name;
    const QByteArray png = [&] {
        QImage even(50, 20, QImage::Format_RGB888);
        even.fill(QColor(90, 90, 90));
        even.save(dir_.filePath("even.png"));
        QFile file(dir_.filePath("even.png"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_EQ(FailureOf<measured::PhotoFailure>(dir_.filePath("even.png")).Reason, measured::PhotoFailureReason::NoBand);
    EXPECT_EQ(FailureOf<FileFailure>(Write("cut.png", png.left(png.size() - 20))).Why,
              FileFailure::Reason::CorruptPicture);
}

TEST_F(MeasuredFileTest, TextIsRefusedByItsSizeBeforeItIsReadAndByLine) {
    QFile large(dir_.filePath("large.txt"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(static_cast<qint64>(measured::MaxTextBytes) + 1));  // sparse: nothing is written
    large.close();
    const measured::TextFailure tooLarge = FailureOf<measured::TextFailure>(large.fileName());
    EXPECT_EQ(tooLarge.Reason, measured::TextFailureReason::TooLarge);
    EXPECT_EQ(tooLarge.Arguments, (std::vector<std::uint64_t>{measured::MaxTextBytes + 1, measured::MaxTextBytes}));

    const measured::TextFailure bad = FailureOf<measured::TextFailure>(Write("bad.csv", "nm,counts\n400,1\n401,x\n"));
    EXPECT_EQ(bad.Line, 3u);
    EXPECT_EQ(bad.FileName, QFile::encodeName(dir_.filePath("bad.csv")).toStdString());
    EXPECT_EQ(FailureOf<FileFailure>(dir_.filePath("absent.txt")).Why, FileFailure::Reason::CannotOpen);
}


TEST_F(MeasuredFileTest, PipesFoldersAndDevicesAreRefusedWithoutWaiting) {
    const QString fifo = dir_.filePath("spectrum.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening the FIFO for reading would wait for a writer for ever.
    for (const QString& path : {fifo, dir_.path(), QStringLiteral("/dev/zero"), QStringLiteral("/dev/null")})
        EXPECT_EQ(FailureOf<FileFailure>(path).Why, FileFailure::Reason::NotRegular) << path.toStdString();
    const FileFailure absent = FailureOf<FileFailure>(dir_.filePath("absent.txt"));
    EXPECT_EQ(absent.Why, FileFailure::Reason::CannotOpen);
    EXPECT_TRUE(absent.Detail.contains("No such file")) << absent.Detail.toStdString();
}

// A PNG of width x height, grey, dark.
QByteArray DarkPng(int width, int height) {
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

TEST_F(MeasuredFileTest, ALargePngIsReadAndATooLargeOneToldFromADamagedOne) {
    // 40 megapixels: over the 128 MiB a default image reader allows, under the photo limit.
    const auto large = FailureOf<measured::PhotoFailure>(Write("large.png", DarkPng(8000, 5000)));
    EXPECT_EQ(large.Reason, measured::PhotoFailureReason::NoBand);  // decoded: it is dark, not damaged
    const auto tooLarge = FailureOf<measured::PhotoFailure>(Write("huge.png", DarkPng(8000, 7000)));
    EXPECT_EQ(tooLarge.Reason, measured::PhotoFailureReason::TooLarge);
    EXPECT_EQ(tooLarge.Width, 8000u);
}

TEST_F(MeasuredFileTest, ADamagedPngNamesTheReasonAndPrintsNothing) {
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(BandPicture().save(&buffer, "PNG"));
    }
    QByteArray badCrc = png;
    badCrc[30] = static_cast<char>(badCrc[30] ^ 0x55);  // inside IHDR: its CRC no longer holds
    QByteArray truncated = png.left(png.size() / 2);
    for (const QByteArray& bytes : {badCrc, truncated}) {
        const QString path = Write("damaged.png", bytes);
        std::fflush(stderr);
        const int saved = ::dup(2);
        std::FILE* capture = std::tmpfile();
        ::dup2(::fileno(capture), 2);
        const FileFailure failure = FailureOf<FileFailure>(path);
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        std::rewind(capture);
        char printed[256] = {};
        const std::size_t length = std::fread(printed, 1, sizeof printed - 1, capture);
        std::fclose(capture);
        EXPECT_EQ(failure.Why, FileFailure::Reason::CorruptPicture);
        EXPECT_FALSE(failure.Detail.isEmpty());
        EXPECT_FALSE(failure.Detail.contains("Unknown error", Qt::CaseInsensitive)) << failure.Detail.toStdString();
        EXPECT_EQ(length, 0u) << printed;
    }
}

// BandPicture as a CMYK JPEG with no black ink: as Adobe writes it (inverted, with its marker) or plain.
QByteArray CmykJpeg(bool adobe) {
    const QImage picture = BandPicture();
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_CMYK);
    info.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(picture.width()) * 4);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, static_cast<int>(info.next_scanline));
            const int inks[4] = {255 - c.red(), 255 - c.green(), 255 - c.blue(), 0};
            for (int k = 0; k < 4; ++k)
                row[static_cast<std::size_t>(x * 4 + k)] = static_cast<unsigned char>(adobe ? 255 - inks[k] : inks[k]);
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);
    return bytes;
}

TEST_F(MeasuredFileTest, CmykJpegsAreConvertedPlainOrAsAdobeWritesThem) {
    for (const bool adobe : {true, false}) {
        SCOPED_TRACE(adobe ? "Adobe" : "plain");
        const QByteArray bytes = CmykJpeg(adobe);
        auto decoded = platform::DecodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                      static_cast<std::size_t>(bytes.size())));
        ASSERT_TRUE(std::holds_alternative<measured::Photo>(decoded));
        const measured::Photo& photo = std::get<measured::Photo>(decoded);
        const QImage original = BandPicture();
        for (const QPoint at : {QPoint(5, 5), QPoint(200, 50), QPoint(150, 45)}) {
            const QColor c = original.pixelColor(at);
            const std::uint8_t* p = photo.Pixels.data() + photo.Stride * static_cast<std::size_t>(at.y()) + 3 * static_cast<std::size_t>(at.x());
            EXPECT_NEAR(p[0], c.red(), 8) << at.x();
            EXPECT_NEAR(p[2], c.blue(), 8) << at.x();
        }
        auto opened = platform::OpenMeasurement(Write("cmyk.jpg", bytes));
        ASSERT_TRUE(std::holds_alternative<measured::Measurement>(opened));
        const auto& band = std::get<measured::Measurement>(opened).Band();
        ASSERT_TRUE(band.has_value());
        EXPECT_EQ(band->Top, 40);
        EXPECT_EQ(band->Bottom, 60);
    }
}

// The bytes with an EXIF segment of that orientation after the JPEG's start,
// or an eXIf chunk after the PNG's header chunk.
QByteArray WithOrientation(const QByteArray& file, int orientation) {
    QByteArray tiff("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\0\0\0\0\0\0\0", 26);
    tiff[19] = static_cast<char>(orientation);
    QByteArray out = file;
    if (file.startsWith("\xFF\xD8")) {
        const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
        QByteArray segment("\xFF\xE1", 2);
        segment.append(static_cast<char>((body.size() + 2) >> 8)).append(static_cast<char>(body.size() + 2)).append(body);
        return out.insert(2, segment);
    }
    QByteArray chunk;
    const auto n = static_cast<quint32>(tiff.size());
    chunk.append(static_cast<char>(n >> 24)).append(static_cast<char>(n >> 16)).append(static_cast<char>(n >> 8)).append(static_cast<char>(n));
    const QByteArray typed = QByteArray("eXIf") + tiff;
    chunk.append(typed);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), static_cast<uInt>(typed.size()));
    chunk.append(static_cast<char>(crc >> 24)).append(static_cast<char>(crc >> 16)).append(static_cast<char>(crc >> 8)).append(static_cast<char>(crc));
    return out.insert(8 + 25, chunk);  // after the signature and IHDR
}

TEST_F(MeasuredFileTest, PhotosAreTurnedAsTheirExifOrientationSays) {
    // As stored: 400 x 100, rows 10..29 lit, one peak at column 100.
    const QImage stored = BandPicture(10, 100);
    QByteArray png, jpeg;
    for (auto [bytes, format] : {std::pair{&png, "PNG"}, std::pair{&jpeg, "JPG"}}) {
        QBuffer buffer(bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(stored.save(&buffer, format, 95));
    }
    // As shown: the first lit row (or column) across and the peak along, per orientation 1..8.
    const int top[] = {10, 10, 70, 70, 10, 70, 70, 10};
    const int peak[] = {100, 299, 299, 100, 100, 100, 299, 299};
    for (const auto& [name, bytes] : {std::pair{"band.jpg", jpeg}, std::pair{"band.png", png}})
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(testing::Message() << name << " orientation " << orientation);
            auto opened = platform::OpenMeasurement(Write(name, WithOrientation(bytes, orientation)));
            ASSERT_TRUE(std::holds_alternative<measured::Measurement>(opened));
            const measured::Measurement& m = std::get<measured::Measurement>(opened);
            const bool turned = orientation >= 5;
            ASSERT_TRUE(m.Band().has_value());
            EXPECT_EQ(m.Photo()->Width, turned ? 100 : 400);
            EXPECT_EQ(m.Band()->Portrait, turned);
            EXPECT_NEAR(m.Band()->Top, top[orientation - 1], 1);
            ASSERT_FALSE(m.Peaks().empty());
            EXPECT_NEAR(m.Peaks().front().Centre, peak[orientation - 1], 1.5);
        }
}

}  // namespace
