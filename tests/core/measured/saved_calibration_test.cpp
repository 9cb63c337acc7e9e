#include "core/measured/saved_calibration.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using measured::CalibrationMismatch;
using measured::SavedCalibration;
using measured::SavedCalibrationFailure;
using Reason = measured::SavedCalibrationFailure::Reason;

// A grey photo of width x height with a lit band in rows top..top+19 and peaks every 50 columns.
measured::Measurement PhotoMeasurement(int width, int height, int top) {
    measured::Photo photo;
    photo.Width = width;
    photo.Height = height;
    photo.Stride = static_cast<std::size_t>(width);
    photo.Format = measured::PixelFormat::Grey8;
    photo.Pixels.assign(photo.Stride * static_cast<std::size_t>(height), 5);
    for (int y = top; y < top + 20; ++y)
        for (int x = 0; x < width; ++x)
            photo.Pixels[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(x % 50 == 25 ? 220 : 60);
    auto m = measured::Measurement::OfPhoto(std::move(photo));
    return std::move(std::get<measured::Measurement>(m));
}

measured::Polynomial Scale() {
    measured::Polynomial p;
    p.C = {380.0, 0.5, 1e-5, 0.0};
    return p;
}

TEST(SavedCalibration, WritesAndReadsBackWhatWasSaved) {
    measured::Measurement m = PhotoMeasurement(600, 200, 120);
    ASSERT_TRUE(m.SetPolynomial(Scale()));
    const auto saved = measured::CalibrationToSave(m, "Desk spectroscope\nsecond line", "2026-12-17T18:40:00Z");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->ImageWidth, 600);
    EXPECT_EQ(saved->ImageHeight, 200);
    EXPECT_EQ(saved->Samples, 600u);
    EXPECT_EQ(saved->BandTop, 120);
    EXPECT_EQ(saved->BandBottom, 140);
    EXPECT_NEAR(saved->Valid.Low, 380.0, 1e-9);
    const std::string text = measured::WriteSavedCalibration(*saved);
    const auto read = measured::ReadSavedCalibration(text, "desk.calibration");
    ASSERT_TRUE(std::holds_alternative<SavedCalibration>(read)) << text;
    const SavedCalibration& back = std::get<SavedCalibration>(read);
    EXPECT_EQ(back.Name, "Desk spectroscope second line");  // one line: the name cannot break the format
    EXPECT_EQ(back.Date, saved->Date);
    EXPECT_EQ(back.Polynomial, saved->Polynomial);
    EXPECT_EQ(back.ImageWidth, 600);
    EXPECT_EQ(back.ImageHeight, 200);
    EXPECT_EQ(back.BandTop, 120);
    EXPECT_EQ(back.BandBottom, 140);
    EXPECT_EQ(back.Valid.Low, saved->Valid.Low);
    EXPECT_EQ(back.Valid.High, saved->Valid.High);
    // A spectrum in nm needs no calibration; one in pixels without any has none to save.
    measured::TextSpectrum nm;
    nm.Spectrum.X = {400, 401, 402};
    nm.Spectrum.Intensity = {1, 5, 1};
    nm.Spectrum.Unit = measured::XUnit::Nanometres;
    EXPECT_FALSE(measured::CalibrationToSave(measured::Measurement::OfText(nm), "n", "d"));
    EXPECT_FALSE(measured::CalibrationToSave(PhotoMeasurement(600, 200, 120), "n", "d"));
}

TEST(SavedCalibration, RefusesWhatIsNoCalibrationNamingTheLineAndKey) {
    const std::string good = "format=1\nimage=600x200\nsamples=600\npolynomial=380,0.5\nvalid_nm=380,700\n";
    ASSERT_TRUE(std::holds_alternative<SavedCalibration>(measured::ReadSavedCalibration(good, "f")));
    const struct {
        const char* Name;
        std::string Text;
        Reason Why;
        std::size_t Line;
        std::string Key;
    } cases[] = {
        {"too large", std::string(measured::MaxSavedCalibrationBytes + 1, '#'), Reason::TooLarge, 0, ""},
        {"NUL", std::string("format=1\nna\0me=x\n", 17), Reason::Binary, 2, ""},
        {"no equals", "format=1\njust words\n", Reason::NotKeyValue, 2, ""},
        {"repeated", good + "image=600x200\n", Reason::Repeated, 6, "image"},
        {"newer format", "# a comment\nformat=2\n", Reason::NewerFormat, 2, "format"},
        {"format not whole", "format=1.5\n", Reason::BadValue, 1, "format"},
        {"image without x", "image=600,200\n", Reason::BadValue, 1, "image"},
        {"image of zero width", "image=0x200\n", Reason::BadValue, 1, "image"},
        {"image too large", "image=60000x60000\n", Reason::BadValue, 1, "image"},
        {"image height beyond any int", "image=1948x6666666666666666666666\n", Reason::BadValue, 1, "image"},
        {"band beyond any int", "band=1e30,2e30\n", Reason::BadValue, 1, "band"},
        {"negative line count", "lines=-18.5\n", Reason::BadValue, 1, "lines"},
        {"polynomial of words", "polynomial=a,b\n", Reason::BadValue, 1, "polynomial"},
        {"polynomial of five", "polynomial=1,2,3,4,5\n", Reason::BadValue, 1, "polynomial"},
        {"polynomial infinite", "polynomial=1,inf\n", Reason::BadValue, 1, "polynomial"},
        {"range turned round", "valid_nm=700,400\n", Reason::BadValue, 1, "valid_nm"},
        {"band turned round", "band=50,40\n", Reason::BadValue, 1, "band"},
        {"negative rms", "rms_nm=-1\n", Reason::BadValue, 1, "rms_nm"},
        {"no polynomial", "format=1\nimage=600x200\nsamples=600\nvalid_nm=380,700\n", Reason::Missing, 0, "polynomial"},
        {"empty", "", Reason::Missing, 0, "format"},
        {"samples unlike the image", "format=1\nimage=600x200\nsamples=500\npolynomial=380,0.5\nvalid_nm=380,700\n",
         Reason::BadValue, 0, "samples"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto read = measured::ReadSavedCalibration(c.Text, "odd.calibration");
        const auto* failure = std::get_if<SavedCalibrationFailure>(&read);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->Why, c.Why);
        EXPECT_EQ(failure->Line, c.Line);
        EXPECT_EQ(failure->Key, c.Key);
        EXPECT_EQ(failure->FileName, "odd.calibration");
    }
    // Keys a later version adds are passed over; CRLF lines and blanks around values read.
    const auto later = measured::ReadSavedCalibration("format = 1\r\nlens=wide\r\nimage=600x200\r\nsamples=600\r\n"
                                                      "polynomial= 380 , 0.5\r\nvalid_nm=380,700\r\n", "f");
    ASSERT_TRUE(std::holds_alternative<SavedCalibration>(later));
    EXPECT_EQ(std::get<SavedCalibration>(later).Polynomial.C[1], 0.5);
}

TEST(SavedCalibration, FitsOnlyAPhotoOfTheSameSizeWithItsBandInPlace) {
    measured::Measurement made = PhotoMeasurement(600, 200, 120);
    ASSERT_TRUE(made.SetPolynomial(Scale()));
    const SavedCalibration saved = *measured::CalibrationToSave(made, "desk", "2026-12-17");
    measured::TextSpectrum pixels;
    pixels.Spectrum = measured::PixelSpectrum(std::vector<double>(600, 1.0));
    measured::TextSpectrum nm;
    nm.Spectrum.X = {400, 401, 402};
    nm.Spectrum.Intensity = {1, 5, 1};
    nm.Spectrum.Unit = measured::XUnit::Nanometres;
    SavedCalibration turning = saved;
    turning.Polynomial.C = {380.0, 0.5, -0.01, 0.0};  // turns back at pixel 25
    const struct {
        const char* Name;
        SavedCalibration Calibration;
        measured::Measurement Measurement;
        std::optional<CalibrationMismatch> Expected;
    } cases[] = {
        {"the next photo", saved, PhotoMeasurement(600, 200, 124), std::nullopt},
        {"another size", saved, PhotoMeasurement(640, 200, 120), CalibrationMismatch::ImageSize},
        {"turned to portrait", saved, PhotoMeasurement(200, 600, 120), CalibrationMismatch::ImageSize},
        {"the band moved", saved, PhotoMeasurement(600, 200, 30), CalibrationMismatch::BandElsewhere},
        {"a text spectrum in pixels", saved, measured::Measurement::OfText(pixels), CalibrationMismatch::PhotoOrText},
        {"a spectrum in nm", saved, measured::Measurement::OfText(nm), CalibrationMismatch::NeedsNone},
        {"a polynomial turning back", turning, PhotoMeasurement(600, 200, 120), CalibrationMismatch::NotMonotonic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(measured::CheckFits(c.Calibration, c.Measurement), c.Expected);
    }
}

}  // namespace
