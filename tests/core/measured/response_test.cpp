#include "core/measured/response.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/measured/measurement.h"
#include "light_data.h"

namespace {

// A camera's sensitivity: blue and red ends dimmed, a bump where the green pixels see.
double CameraSensitivity(double nm) {
    return 0.15 + std::exp(-std::pow((nm - 540.0) / 80.0, 2)) + 0.4 * std::exp(-std::pow((nm - 610.0) / 30.0, 2));
}

measured::Spectrum SeenBlackBody(double kelvin, double noise) {
    std::size_t i = 0;
    return fixture::Sampled(350.0, 850.0, 0.5, [&](double nm) {
        return 1e3 * CameraSensitivity(nm) * measured::PlanckRadiance(nm, kelvin) * (1.0 + noise * fixture::Jitter(i++));
    });
}

// The largest relative departure of corrected / Planck from its mean over the response's range.
double WorstDeparture(const measured::Spectrum& corrected, double kelvin, measured::RangeNm range) {
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < corrected.X.size(); ++i)
        if (corrected.X[i] >= range.Low && corrected.X[i] <= range.High) {
            sum += corrected.Intensity[i] / measured::PlanckRadiance(corrected.X[i], kelvin);
            ++count;
        }
    const double mean = sum / static_cast<double>(count);
    double worst = 0.0;
    for (std::size_t i = 0; i < corrected.X.size(); ++i)
        if (corrected.X[i] >= range.Low && corrected.X[i] <= range.High)
            worst = std::max(worst, std::fabs(corrected.Intensity[i] / measured::PlanckRadiance(corrected.X[i], kelvin) / mean - 1.0));
    return worst;
}

TEST(PlanckRadiance, PeaksWhereWiensLawPutsIt) {
    // Wien: lambda_max = 2897.77 um K / T.
    for (double kelvin : {2856.0, 5778.0}) {
        const double peak = 2897771.955 / kelvin;
        EXPECT_GT(measured::PlanckRadiance(peak, kelvin), measured::PlanckRadiance(peak - 20.0, kelvin));
        EXPECT_GT(measured::PlanckRadiance(peak, kelvin), measured::PlanckRadiance(peak + 20.0, kelvin));
    }
    // The ratio between two wavelengths is the law's, whatever the units.
    const double ratio = measured::PlanckRadiance(400.0, 2856.0) / measured::PlanckRadiance(700.0, 2856.0);
    const double expected = std::pow(700.0 / 400.0, 5) * std::expm1(14387.768775 / (0.7 * 2856.0)) /
                            std::expm1(14387.768775 / (0.4 * 2856.0));
    EXPECT_NEAR(ratio, expected, 1e-9 * expected);
}

struct CorrectionCase {
    const char* Name;
    double SourceKelvin;
    double Noise;
};

class ResponseCorrection : public ::testing::TestWithParam<CorrectionCase> {};

// A black body seen through the camera, corrected with the response from a
// 2856 K lamp seen through the same camera, is Planck's law again within 1 %.
TEST_P(ResponseCorrection, GivesPlancksLawBackWithinOnePercent) {
    const CorrectionCase& c = GetParam();
    const measured::ResponseResult response =
        measured::ResponseFromLamp(SeenBlackBody(measured::IlluminantAKelvin, c.Noise), measured::IlluminantAKelvin);
    ASSERT_EQ(response.Status, measured::ResponseStatus::Ok);
    const measured::RangeNm range = response.Response.Range();
    // The camera sees too little of the lamp's blue below about 430 nm.
    EXPECT_LT(range.Low, 440.0);
    EXPECT_GT(range.High, 845.0);
    const measured::Spectrum corrected = measured::CorrectedSpectrum(SeenBlackBody(c.SourceKelvin, 0.0), response.Response);
    EXPECT_LT(WorstDeparture(corrected, c.SourceKelvin, range), 0.01);
}

INSTANTIATE_TEST_SUITE_P(, ResponseCorrection,
                         ::testing::Values(CorrectionCase{"SameLamp", 2856.0, 0.0},
                                           CorrectionCase{"NoisyLamp", 2856.0, 0.01},
                                           CorrectionCase{"HalogenAfterwards", 3200.0, 0.005}),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(ResponseFromLamp, AFinelySampledLampGivesTheSameResponse) {
    // 40,000 samples: averaged down before the smoothing, with the same result.
    const auto fine = measured::ResponseFromLamp(
        fixture::Sampled(350.0, 850.0, 0.0125, [](double nm) { return CameraSensitivity(nm) * measured::PlanckRadiance(nm, 2856.0); }),
        2856.0);
    ASSERT_EQ(fine.Status, measured::ResponseStatus::Ok);
    EXPECT_LT(fine.Response.Factor.X.size(), 4001u);
    const auto coarse = measured::ResponseFromLamp(SeenBlackBody(2856.0, 0.0), 2856.0);
    for (double nm : {450.0, 550.0, 650.0, 800.0})
        EXPECT_NEAR(measured::ResponseAt(fine.Response, nm), measured::ResponseAt(coarse.Response, nm), 0.005) << nm;
}

TEST(ResponseFromLamp, TheTemperatureGivenCounts) {
    // The same lamp taken for 3200 K: the corrected 2856 K body is tilted, by far more than 1 %.
    const auto response = measured::ResponseFromLamp(SeenBlackBody(2856.0, 0.0), 3200.0);
    ASSERT_EQ(response.Status, measured::ResponseStatus::Ok);
    const auto corrected = measured::CorrectedSpectrum(SeenBlackBody(2856.0, 0.0), response.Response);
    EXPECT_GT(WorstDeparture(corrected, 2856.0, response.Response.Range()), 0.1);
}

TEST(ResponseFromLamp, KeepsOnlyTheRangeWithEnoughLight) {
    // A camera blind above 700 nm: the response ends there, and is unknown past it.
    measured::Spectrum lamp = fixture::Sampled(350.0, 850.0, 0.5, [](double nm) {
        return nm < 700.0 ? CameraSensitivity(nm) * measured::PlanckRadiance(nm, 2856.0) : 0.0;
    });
    const auto response = measured::ResponseFromLamp(lamp, 2856.0);
    ASSERT_EQ(response.Status, measured::ResponseStatus::Ok);
    EXPECT_LT(response.Response.Range().High, 706.0);
    EXPECT_GT(response.Response.Range().High, 690.0);
    EXPECT_TRUE(std::isnan(measured::ResponseAt(response.Response, 750.0)));
    EXPECT_DOUBLE_EQ(*std::max_element(response.Response.Factor.Intensity.begin(), response.Response.Factor.Intensity.end()), 1.0);
}

struct RefusalCase {
    const char* Name;
    measured::Spectrum Lamp;
    double Kelvin;
    measured::ResponseStatus Status;
};

measured::Spectrum MercuryLike() {
    return fixture::Sampled(350.0, 850.0, 0.5, [](double nm) {
        double y = 2.0;
        for (double line : {404.7, 435.8, 546.1, 577.0, 579.1})
            y += 1000.0 * std::exp(-std::pow((nm - line) / 0.8, 2));
        return y;
    });
}

class ResponseRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ResponseRefusal, SaysWhy) {
    EXPECT_EQ(measured::ResponseFromLamp(GetParam().Lamp, GetParam().Kelvin).Status, GetParam().Status);
}

INSTANTIATE_TEST_SUITE_P(
    , ResponseRefusal,
    ::testing::Values(
        RefusalCase{"ColdLamp", SeenBlackBody(2856.0, 0.0), 500.0, measured::ResponseStatus::BadTemperature},
        RefusalCase{"StarHot", SeenBlackBody(2856.0, 0.0), 20000.0, measured::ResponseStatus::BadTemperature},
        RefusalCase{"Pixels", measured::PixelSpectrum(std::vector<double>(100, 5.0)), 2856.0,
                    measured::ResponseStatus::TooFewSamples},
        RefusalCase{"Dark", fixture::Sampled(350.0, 850.0, 1.0, [](double) { return 0.0; }), 2856.0,
                    measured::ResponseStatus::TooDim},
        RefusalCase{"NarrowBand",
                    fixture::Sampled(350.0, 850.0, 0.5, [](double nm) { return std::exp(-std::pow((nm - 530.0) / 8.0, 2)); }),
                    2856.0, measured::ResponseStatus::TooNarrow},
        RefusalCase{"DischargeLamp", MercuryLike(), 2856.0, measured::ResponseStatus::NotContinuous}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(MeasurementResponse, CorrectsPeakHeightsAndSaysSoInTheCsv) {
    // Two lines of equal strength, the blue one recorded at a third of the green one's height.
    const auto response = measured::ResponseFromLamp(
        fixture::Sampled(350.0, 850.0, 0.5, [](double nm) {
            return (nm < 500.0 ? 1.0 / 3.0 : 1.0) * measured::PlanckRadiance(nm, 5000.0);
        }),
        5000.0, {.SmoothingHalfWidthNm = 0.5});
    ASSERT_EQ(response.Status, measured::ResponseStatus::Ok);
    measured::TextSpectrum text;
    text.Spectrum = fixture::Sampled(400.0, 700.0, 0.2, [](double nm) {
        return 1.0 + 300.0 * std::exp(-std::pow((nm - 450.0) / 0.6, 2)) / 3.0 + 300.0 * std::exp(-std::pow((nm - 600.0) / 0.6, 2));
    });
    text.Unit = measured::FileUnit::Nanometres;
    measured::Measurement m = measured::Measurement::OfText(text);
    ASSERT_EQ(m.PlacedPeaks().size(), 2u);
    EXPECT_NEAR(m.PlacedPeaks()[0].Height / m.PlacedPeaks()[1].Height, 1.0 / 3.0, 0.02);
    EXPECT_EQ(m.SpectrumCsv().substr(0, m.SpectrumCsv().find('\n')), "wavelength_nm,intensity,extrapolated");

    m.SetResponse(response.Response);
    ASSERT_EQ(m.PlacedPeaks().size(), 2u);
    EXPECT_NEAR(m.PlacedPeaks()[0].Height / m.PlacedPeaks()[1].Height, 1.0, 0.02);
    EXPECT_EQ(m.SpectrumCsv().substr(0, m.SpectrumCsv().find('\n')), "wavelength_nm,corrected_intensity,extrapolated");
    const std::size_t at450 = 250;  // 400 nm + 250 x 0.2 nm
    ASSERT_NEAR(m.InNanometres()->X[at450], 450.0, 1e-6);
    EXPECT_NEAR(m.InNanometres()->Intensity[at450] / m.MeasuredInNanometres()->Intensity[at450], 3.0, 0.05);
}

}  // namespace
