#include "platform/measured_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "qt_app.h"

namespace {

using platform::FileFailure;

// A grey picture of 400 x 100 with a bright band in rows 40..59, its brightness rising to one peak.
QImage BandPicture() {
    QImage image(400, 100, QImage::Format_RGB888);
    image.fill(QColor(4, 4, 4));
    for (int y = 40; y < 60; ++y)
        for (int x = 0; x < 400; ++x) {
            const int value = 40 + static_cast<int>(200.0 / (1.0 + (x - 200) * (x - 200) / 9.0));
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
    const QString png = dir_.filePath("band.png");
    ASSERT_TRUE(BandPicture().save(png));
    // A JPEG named as text is still a photo: the first bytes decide.
    const QString jpeg = Write("photo.dat", JpegBytes());
    for (const QString& path : {png, jpeg}) {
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

}  // namespace
