#include "core/drawing/measurement_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/view/axis.h"
#include "pixel_canvas.h"

namespace {

using drawing::Rgb;
using testing_canvas::PixelCanvas;

constexpr Rgb Black{0, 0, 0};
constexpr int Width = drawing::BandWidth;
constexpr int BandRow = 10;

catalogue::SpectralLine LineAt(double angstroms, double intensity) {
    catalogue::SpectralLine line;
    line.Wavelength = angstroms;
    line.Intensity = intensity;
    line.Stage = '1';
    line.Medium = 'A';
    return line;
}

drawing::RulerInput VisibleView() {
    drawing::RulerInput ruler;
    ruler.ViewLeft = 380.0;
    ruler.ViewRight = 780.0;
    return ruler;
}

// The band of a measurement is lit as the spectrum's band is: a measured
// spectrum that has, column by column, the intensities a pass sums from an
// element's lines shows the same colours as that pass, at every exposure.
TEST(MeasurementPicture, TheMeasuredBandsBrightnessIsTheSpectrumsLevels) {
    const view::Axis axis(380.0, 780.0, view::Scale::Linear, Width);
    // Intensities relative to the full scale that are exact in binary, so the two sums agree to the unit.
    const std::vector<std::pair<double, double>> lines{{410.0, 1000.0}, {486.0, 500.0}, {589.0, 250.0}, {656.0, 125.0}, {700.0, 62.5}};
    std::vector<catalogue::SpectralLine> catalogueLines;
    measured::TextSpectrum text;
    text.Spectrum.Unit = measured::XUnit::Nanometres;
    std::vector<double> columnIntensity(Width, 0.0);
    for (const auto& [nm, intensity] : lines) {
        catalogueLines.push_back(LineAt(nm * view::NmToAngstrom, intensity));
        columnIntensity[static_cast<std::size_t>(axis.WavelengthToColumn(nm))] = intensity;
    }
    for (int x = 0; x < Width; ++x) {
        text.Spectrum.X.push_back(axis.ColumnToWavelength(x));
        text.Spectrum.Intensity.push_back(columnIntensity[static_cast<std::size_t>(x)]);
    }
    const measured::Measurement measurement = measured::Measurement::OfText(std::move(text));

    for (const int exposure : {10, 50, 90}) {
        SCOPED_TRACE(exposure);
        drawing::SpectrumInput pass;
        pass.Lines = catalogueLines;
        pass.Exposure = exposure;
        pass.Ruler = VisibleView();
        pass.Ruler.Layout.StripTop = 0;
        pass.Ruler.Layout.StripBottom = drawing::BandHeight;
        drawing::Columns columns{};
        PixelCanvas spectrum(Width, drawing::BandHeight);
        drawing::DrawSpectrum(pass, columns, spectrum);

        drawing::MeasurementInput input;
        input.Measurement = &measurement;
        input.Ruler = VisibleView();
        input.Exposure = exposure;
        PixelCanvas picture(Width, drawing::MeasurementPictureRows);
        drawing::DrawMeasurement(input, picture);

        int lit = 0;
        for (int x = 0; x < Width; ++x) {
            EXPECT_EQ(picture.At(x, BandRow), spectrum.At(x, BandRow)) << "column " << x;
            lit += !(spectrum.At(x, BandRow) == Black);
        }
        EXPECT_EQ(lit, static_cast<int>(lines.size()));
    }
}

TEST(MeasurementPicture, MeasuredLevelsAreThePassesLevelsOfTheColumnSums) {
    const std::vector<double> relative{0.0, 1.0, 0.5, std::nan(""), 0.125, 2.0};
    const drawing::Columns levels = drawing::MeasuredLevels(relative, 50);
    drawing::Columns expected{};
    expected[1].IntensitySum = 1000;
    expected[2].IntensitySum = 500;
    expected[4].IntensitySum = 125;
    expected[5].IntensitySum = 1000;  // above the highest reads as the highest
    drawing::ComputeLevels(expected, 50);
    for (std::size_t x = 0; x < relative.size(); ++x) EXPECT_EQ(levels[x].Level, expected[x].Level) << x;
    EXPECT_EQ(levels[0].Level, 0);
    EXPECT_EQ(levels[3].Level, 0) << "no sample: dark";
}

// A spectrum in pixels: a grey band, its peaks marked, a ruler of pixels from
// the ruler code, no catalogue sticks, and each column's sample for a click.
TEST(MeasurementPicture, OnThePixelAxisTheRulerCountsPixelsAndNoSticksAreDrawn) {
    std::vector<double> intensity(1801, 0.0);
    for (std::size_t i = 0; i < intensity.size(); ++i)
        intensity[i] = 5.0 + 400.0 * std::exp(-0.5 * std::pow((static_cast<double>(i) - 900.0) / 2.0, 2));
    measured::TextSpectrum text;
    text.Spectrum = measured::PixelSpectrum(intensity);
    const measured::Measurement measurement = measured::Measurement::OfText(std::move(text));
    ASSERT_EQ(measurement.Peaks().size(), 1u);

    const std::vector<catalogue::SpectralLine> lines{LineAt(5000.0, 100.0)};
    drawing::MeasurementInput input;
    input.Measurement = &measurement;
    input.OnPixels = true;
    input.Ruler = VisibleView();
    input.Lines = lines;
    PixelCanvas picture(Width, drawing::MeasurementPictureRows);
    const drawing::MeasurementPicture drawn = drawing::DrawMeasurement(input, picture);

    ASSERT_EQ(drawn.ColumnSamples.size(), static_cast<std::size_t>(Width));
    EXPECT_DOUBLE_EQ(drawn.ColumnSamples.front(), 0.0);
    EXPECT_NEAR(drawn.ColumnSamples.back(), 1800.0, 1e-9);
    const int peakColumn = static_cast<int>(900.0 * (Width - 1) / 1800.0);
    const Rgb band = picture.At(peakColumn, BandRow);
    EXPECT_TRUE(band.R == band.G && band.G == band.B && band.R > 0) << "grey, lit at the peak";
    EXPECT_EQ(picture.At(peakColumn, drawing::MeasurementBandRows + 1), (Rgb{255, 80, 80})) << "the peak's mark";
    bool pixelSuffix = false, label1500 = false;
    for (const auto& t : picture.Texts()) {
        pixelSuffix = pixelSuffix || t.Text == " px";
        label1500 = label1500 || t.Text == "1500";
    }
    EXPECT_TRUE(pixelSuffix);
    std::string labels;
    for (const auto& t : picture.Texts()) labels += t.Text + "|";
    EXPECT_TRUE(label1500) << labels;
    const int stickColumn = view::Axis(380.0, 780.0, view::Scale::Linear, Width).WavelengthToColumn(500.0);
    for (int y = drawing::MeasurementBandRows; y < drawing::MeasurementBandRows + drawing::MeasurementGraphRows; ++y)
        EXPECT_FALSE(picture.At(stickColumn, y) == (Rgb{90, 170, 255})) << "a stick on a graph with no wavelengths";
}

}  // namespace
