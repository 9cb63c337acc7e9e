#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../core/catalogue/catalogue_fixture.h"
#include "../core/drawing/pixel_canvas.h"
#include "core/measured/response.h"
#include "session/light_bench.h"
#include "session/session.h"

namespace {

measured::Spectrum Flat(double value, double lowNm = 400.0, double highNm = 700.0) {
    measured::Spectrum s;
    s.Unit = measured::XUnit::Nanometres;
    for (double nm = lowNm; nm <= highNm; nm += 1.0) {
        s.X.push_back(nm);
        s.Intensity.push_back(value);
    }
    return s;
}

TEST(LightBench, NoReferenceNoTransmissionNoLine) {
    session::LightBench bench;
    bench.AddSample({"a.txt", Flat(50.0)});
    bench.SetConcentration(0, 1.0);
    EXPECT_TRUE(bench.TransmissionOf(0).empty());
    EXPECT_FALSE(bench.SeriesFit());
    ASSERT_EQ(bench.Series().size(), 1u);
    EXPECT_FALSE(bench.Series()[0].Absorbance);
    // Indices past the samples change nothing.
    bench.SetConcentration(5, 2.0);
    bench.RemoveSample(5);
    EXPECT_EQ(bench.Samples().size(), 1u);
    EXPECT_TRUE(bench.TransmissionOf(5).empty());
}

TEST(LightBench, ASeriesReadsItsUnknownsFromTheLine) {
    session::LightBench bench;
    bench.SetReference(session::BenchSpectrum{"white.txt", Flat(1010.0)});
    bench.SetDark(session::BenchSpectrum{"dark.txt", Flat(10.0)});
    // A = 0.2 c: the light through each is 1000 * 10^(-0.2 c) above the dark.
    const double concentrations[] = {1.0, 2.0, 3.0, 2.5};
    for (double c : concentrations) bench.AddSample({"s.txt", Flat(10.0 + 1000.0 * std::pow(10.0, -0.2 * c))});
    for (std::size_t i = 0; i < 3; ++i) bench.SetConcentration(i, concentrations[i]);
    bench.SetSeriesNm(500.0);
    const auto fit = bench.SeriesFit();
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->Slope, 0.2, 1e-9);
    EXPECT_NEAR(fit->Intercept, 0.0, 1e-9);
    EXPECT_EQ(fit->Points, 3u) << "the unknown is not a point of the line";
    const auto rows = bench.Series();
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_TRUE(rows[3].ReadConcentration);
    EXPECT_NEAR(*rows[3].ReadConcentration, 2.5, 1e-9);
    // Outside the spectra there is no absorbance, so no line.
    bench.SetSeriesNm(800.0);
    EXPECT_FALSE(bench.SeriesFit());
}

struct ChangeLog : session::Observer {
    std::vector<session::Change> Changes;
    void SessionChanged(session::Change change) override { Changes.push_back(change); }
};

class LightSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = fixture::WriteFile(
            fixture::TempDir("light"), fixture::Record(1, '1', "100", "", "4861.33") + fixture::Record(1, '1', "500", "", "6562.80") +
                                            fixture::Record(2, '1', "500", "", "5875.62"));
        session_ = std::make_unique<session::Session>(shell::Settings{}, session::CatalogueSource{path, {}},
                                                      session::Environment{});
        session_->AddObserver(log_);
        ASSERT_FALSE(session_->ScanCatalogue({}));
    }

    static measured::Measurement Text(measured::Spectrum spectrum) {
        return measured::Measurement::OfText({std::move(spectrum), measured::FileUnit::Nanometres});
    }

    std::unique_ptr<session::Session> session_;
    ChangeLog log_;
};

TEST_F(LightSessionTest, TheResponseFollowsTheMeasurementsWhileCorrecting) {
    measured::Response response;
    response.Factor = Flat(0.5);
    session_->SetMeasurement(Text(Flat(100.0)), "first.txt");
    log_.Changes.clear();
    session_->ChangeLight([&](session::LightBench& bench) { bench.SetResponse(response); });
    EXPECT_EQ(log_.Changes, (std::vector<session::Change>{session::Change::Light, session::Change::Measurement}));
    ASSERT_TRUE(session_->Measurement()->AppliedResponse());
    EXPECT_DOUBLE_EQ(session_->Measurement()->InNanometres()->Intensity[0], 200.0);

    // A later measurement is corrected from the start...
    session_->SetMeasurement(Text(Flat(30.0)), "second.txt");
    EXPECT_DOUBLE_EQ(session_->Measurement()->InNanometres()->Intensity[0], 60.0);
    // ...until the correction is switched off.
    session_->ChangeLight([](session::LightBench& bench) { bench.SetCorrecting(false); });
    EXPECT_FALSE(session_->Measurement()->AppliedResponse());
    EXPECT_DOUBLE_EQ(session_->Measurement()->InNanometres()->Intensity[0], 30.0);
}

TEST_F(LightSessionTest, IdentificationRanksContinuousLightByItsDips) {
    measured::Spectrum lamp = Flat(1.0, 400.0, 700.0);
    measured::Spectrum sky = Flat(1000.0, 400.0, 700.0);
    for (std::size_t i = 0; i < lamp.X.size(); ++i) {
        const double nm = lamp.X[i];
        lamp.Intensity[i] += 900.0 * std::exp(-std::pow((nm - 656.28) / 1.0, 2)) + 300.0 * std::exp(-std::pow((nm - 486.13) / 1.0, 2));
        sky.Intensity[i] -= 500.0 * std::exp(-std::pow((nm - 656.28) / 1.0, 2)) + 300.0 * std::exp(-std::pow((nm - 486.13) / 1.0, 2));
    }
    session_->SetMeasurement(Text(lamp), "lamp.txt");
    EXPECT_EQ(session_->AutomaticLines(), measured::Measurement::LinesUsed::Peaks);
    session_->SetMeasurement(Text(sky), "sky.txt");
    EXPECT_EQ(session_->AutomaticLines(), measured::Measurement::LinesUsed::Dips);
    std::optional<catalogue::Failure> failure;
    const measured::Identification* result = session_->IdentifyMeasurement(failure);
    ASSERT_FALSE(failure);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->PeakCount, 2u) << "the two dips";
    EXPECT_EQ(result->Ranking.front().Z, 1);
    const auto dips = session_->MeasurementDips(failure);
    ASSERT_EQ(dips.size(), 2u);
    ASSERT_TRUE(dips[1].Line);
    EXPECT_EQ(dips[1].Line->Letter, "C");
    EXPECT_NEAR(dips[1].Line->Nm, 656.280, 1e-9) << "the catalogue's wavelength";
}

TEST_F(LightSessionTest, TheLettersAreDrawnOverTheAbsorptionViewOnly) {
    testing_canvas::PixelCanvas canvas(drawing::BandWidth, drawing::BandHeight);
    drawing::Geometry layout;
    layout.StripTop = 0;
    layout.StripBottom = drawing::BandHeight;
    session_->AttachCanvas(&canvas, layout);
    ASSERT_FALSE(session_->SetElement(1));
    session_->Start();
    const auto letters = [&] {
        std::vector<std::string> texts;
        for (const auto& text : canvas.Texts())
            if (text.Y == layout.BandTop() + 2) texts.push_back(text.Text);
        return texts;
    };
    session_->SetFraunhoferLetters(true);
    EXPECT_TRUE(letters().empty()) << "the emission view has none";
    shell::Settings settings = session_->Settings();
    settings.AbsorptionView = true;
    session_->SetSettings(settings);
    session_->Redraw();
    const std::vector<std::string> drawn = letters();
    for (const char* letter : {"F", "C", "A"}) EXPECT_NE(std::find(drawn.begin(), drawn.end(), letter), drawn.end()) << letter;
}

}  // namespace
