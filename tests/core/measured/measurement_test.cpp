#include "core/measured/measurement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "measured_fixture.h"

namespace {

constexpr int Mercury = 80;
constexpr double MercuryGreenNm = 546.07;
constexpr int BandTop = 40;
constexpr int BandBottom = 60;

// A colour photo of 1800 x 100 with a mercury lamp's band in rows 40..59, on the bent phone scale.
measured::Photo MercuryPhoto(const measured::Polynomial& scale) {
    fixture::Rendering how;
    how.Scale = scale;
    how.Pixels = 1800;
    how.FwhmPixels = 5.0;
    how.Offset = 10.0;
    how.Slope = 0.0;
    how.Saturation = 255.0;
    // Exposed as a lamp is photographed: the blue line saturates, the faint ones show.
    const auto lines = fixture::LampLines(Mercury, catalogue::NeutralStage, 380.0, 740.0, 600.0, 7, 2.0);
    return fixture::PhotoOf(fixture::RenderColours(lines, how), 100, BandTop, BandBottom);
}

measured::Measurement Opened(measured::Photo photo) {
    auto opened = measured::Measurement::OfPhoto(std::move(photo));
    EXPECT_TRUE(std::holds_alternative<measured::Measurement>(opened));
    return std::move(std::get<measured::Measurement>(opened));
}

std::vector<std::vector<measured::ReferenceLine>> MercuryReference() {
    return {measured::ReferenceLines(fixture::LinesOf(Mercury), catalogue::NeutralStage)};
}

bool HasPeakNear(const std::vector<measured::MeasuredPeak>& peaks, double nm, double tolerance) {
    return std::any_of(peaks.begin(), peaks.end(), [&](const auto& p) { return std::abs(p.Nm - nm) < tolerance; });
}

// The recipe of the command line and the window: peaks, calibration against
// mercury, peaks on the scale, identification with the calibration's residual.
TEST(Measurement, APhotoOfAMercuryLampCalibratesAndIdentifiesAsMercuryEitherWayRound) {
    for (const measured::Polynomial& scale : {fixture::PhoneScale(), fixture::MirroredPhoneScale()}) {
        measured::Measurement m = Opened(MercuryPhoto(scale));
        EXPECT_TRUE(m.IsPhoto());
        EXPECT_FALSE(m.HasScale());
        EXPECT_TRUE(m.PlacedPeaks().empty()) << "no wavelengths before a calibration";
        EXPECT_EQ(m.Band()->Top, BandTop);
        EXPECT_EQ(m.Band()->Bottom, BandBottom);

        const measured::AutoCalibration result = m.CalibrateAgainst(MercuryReference());
        ASSERT_EQ(result.Status, measured::AutoStatus::Ok);
        ASSERT_TRUE(m.Calibration());
        EXPECT_EQ(m.Calibration()->Kind, measured::CalibrationKind::Automatic);
        EXPECT_EQ(m.Calibration()->Lines, result.Matches.size());
        for (double pixel : {100.0, 900.0, 1700.0}) EXPECT_NEAR(*m.NmAt(pixel), scale(pixel), 0.5) << pixel;
        const auto placed = m.PlacedPeaks();
        EXPECT_TRUE(std::is_sorted(placed.begin(), placed.end(), [](auto& a, auto& b) { return a.Nm < b.Nm; }));
        EXPECT_TRUE(HasPeakNear(placed, MercuryGreenNm, 0.3));

        const measured::Identification& id = m.Identify(fixture::AllElements());
        EXPECT_EQ(id.Ranking.front().Z, Mercury);
        EXPECT_TRUE(m.LastIdentification());
        const std::string csv = m.SpectrumCsv();
        EXPECT_EQ(csv.substr(0, csv.find('\n')), "wavelength_nm,intensity,extrapolated");
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1801);
        const double first = std::stod(csv.substr(csv.find('\n') + 1));
        EXPECT_NEAR(first, 380.0, 0.5) << "ascending whichever way the photo runs";
    }
}

TEST(Measurement, MovingTheBandsEdgesFindsThePeaksAgainAndKeepsTheCalibration) {
    measured::Measurement m = Opened(MercuryPhoto(fixture::PhoneScale()));
    ASSERT_EQ(m.CalibrateAgainst(MercuryReference()).Status, measured::AutoStatus::Ok);
    m.Identify(fixture::AllElements());
    const std::size_t peaks = m.Peaks().size();
    EXPECT_FALSE(m.SetBandEdges(BandTop + 5, BandBottom - 5));
    EXPECT_EQ(m.Band()->Top, BandTop + 5);
    EXPECT_EQ(m.Band()->Bottom, BandBottom - 5);
    EXPECT_TRUE(m.Calibration());
    EXPECT_FALSE(m.LastIdentification()) << "an identification of the old profile is dropped";
    EXPECT_NEAR(static_cast<double>(m.Peaks().size()), static_cast<double>(peaks), 2.0);

    // The user's edges are taken as given, even over the dark: no light, no peaks.
    EXPECT_FALSE(m.SetBandEdges(10, 0));
    EXPECT_EQ(m.Band()->Top, 0);
    EXPECT_EQ(m.Band()->Bottom, 10);
    EXPECT_TRUE(m.Peaks().empty());
}

TEST(Measurement, ACalibrationThatFailsIsNeverApplied) {
    measured::Measurement m = Opened(MercuryPhoto(fixture::PhoneScale()));
    const std::vector<std::vector<measured::ReferenceLine>> neon{
        measured::ReferenceLines(fixture::LinesOf(10), catalogue::NeutralStage)};
    EXPECT_NE(m.CalibrateAgainst(neon).Status, measured::AutoStatus::Ok);
    EXPECT_FALSE(m.Calibration());

    // By hand: one point fits nothing; two give a line; a point that bends the scale back is refused.
    const measured::Polynomial scale = fixture::PhoneScale();
    EXPECT_EQ(m.AddPoint({200.0, scale(200.0)}).Status, measured::FitStatus::TooFewPoints);
    EXPECT_FALSE(m.Calibration());
    EXPECT_EQ(m.AddPoint({1600.0, scale(1600.0)}).Status, measured::FitStatus::Ok);
    ASSERT_TRUE(m.Calibration());
    EXPECT_EQ(m.Calibration()->Kind, measured::CalibrationKind::Manual);
    const measured::Polynomial line = m.Calibration()->Polynomial;
    EXPECT_EQ(m.AddPoint({900.0, 900.0}).Status, measured::FitStatus::NotMonotonic);
    EXPECT_EQ(m.Calibration()->Polynomial, line) << "the refused fit left the line in force";
    EXPECT_EQ(m.RemovePoint(2).Status, measured::FitStatus::Ok);
    EXPECT_EQ(m.AddPoint({900.0, scale(900.0)}).ResidualsNm.size(), 3u);
    EXPECT_LT(m.Calibration()->RmsNm, 0.01) << "three points on a parabola";

    EXPECT_FALSE(m.SetPolynomial(measured::Polynomial{{500.0, 1.0, -0.001, 0.0}})) << "turns back at pixel 500";
    EXPECT_TRUE(m.SetPolynomial(measured::Polynomial{{380.0, 0.2, 0.0, 0.0}}));
    EXPECT_EQ(m.Calibration()->Kind, measured::CalibrationKind::Given);
}

TEST(Measurement, ATextSpectrumInNanometresNeedsNoCalibrationAndTakesNone) {
    measured::TextSpectrum text;
    text.Spectrum.X = {400.0, 401.0, 402.0, 403.0, 404.0};
    text.Spectrum.Intensity = {10.0, 20.0, 30.0, 20.0, 10.0};
    text.Spectrum.Unit = measured::XUnit::Nanometres;
    text.Unit = measured::FileUnit::Nanometres;
    measured::Measurement m = measured::Measurement::OfText(text);
    EXPECT_TRUE(m.HasScale());
    EXPECT_FALSE(m.SetPolynomial(measured::Polynomial{{380.0, 0.2, 0.0, 0.0}}));
    EXPECT_NE(m.CalibrateAgainst(MercuryReference()).Status, measured::AutoStatus::Ok);
    EXPECT_FALSE(m.Calibration());
    const std::vector<double> at{399.0, 400.0, 401.5, 402.0, 404.0, 405.0};
    const std::vector<double> relative = m.RelativeIntensityAt(at);
    EXPECT_TRUE(std::isnan(relative[0]));
    EXPECT_DOUBLE_EQ(relative[1], 0.0);
    EXPECT_DOUBLE_EQ(relative[2], 0.75);
    EXPECT_DOUBLE_EQ(relative[3], 1.0);
    EXPECT_DOUBLE_EQ(relative[4], 0.0);
    EXPECT_TRUE(std::isnan(relative[5]));
    const std::string csv = m.SpectrumCsv();
    EXPECT_EQ(csv.substr(0, csv.find('\n', 40) + 1), "wavelength_nm,intensity,extrapolated\n400.000,10,0\n") << csv;
}

}  // namespace
