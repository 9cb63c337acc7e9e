#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../core/catalogue/catalogue_fixture.h"
#include "../core/drawing/pixel_canvas.h"
#include "session/session.h"

namespace {

using session::Change;

constexpr int Helium = 2;
constexpr double HeliumIonNm = 468.57;    // He II
constexpr double HeliumYellowNm = 587.562;  // He I

struct ChangeLog : session::Observer {
    std::vector<Change> Changes;
    void SessionChanged(Change change) override { Changes.push_back(change); }
    bool Saw(Change change) const { return std::find(Changes.begin(), Changes.end(), change) != Changes.end(); }
};

std::string Catalogue() {
    return fixture::Record(1, '1', "100", "", "4861.33") + fixture::Record(1, '1', "500", "", "6562.80") +
           fixture::Record(2, '1', "500", "", "5875.62") + fixture::Record(2, '2', "300", "", "4685.70");
}

// nm = 400 + 0.3 x over 1000 pixels.
measured::Polynomial Scale() {
    measured::Polynomial p;
    p.C = {400.0, 0.3, 0.0, 0.0};
    return p;
}
double PixelOf(double nm) { return (nm - 400.0) / 0.3; }

// A helium lamp, neutral and ionised, in pixels.
measured::Measurement HeliumLamp() {
    std::vector<double> intensity(1000, 10.0);
    for (std::size_t i = 0; i < intensity.size(); ++i)
        for (const double nm : {HeliumIonNm, HeliumYellowNm})
            intensity[i] += 400.0 * std::exp(-0.5 * std::pow((static_cast<double>(i) - PixelOf(nm)) / 1.5, 2));
    measured::TextSpectrum text;
    text.Spectrum = measured::PixelSpectrum(std::move(intensity));
    return measured::Measurement::OfText(std::move(text));
}

class MeasurementSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = fixture::WriteFile(fixture::TempDir("measurement-session"), Catalogue());
        session_ = std::make_unique<session::Session>(shell::Settings{}, session::CatalogueSource{path, {}},
                                                      session::Environment{});
        ASSERT_FALSE(session_->ScanCatalogue({}));
        drawing::Geometry layout;
        layout.StripTop = 0;
        layout.StripBottom = drawing::BandHeight;
        session_->AttachCanvas(&band_, layout);
        session_->SetMeasurement(HeliumLamp(), "helium.txt");
        session_->AddObserver(log_);
    }

    bool RulerSays(const std::string& suffix) {
        testing_canvas::PixelCanvas picture(drawing::BandWidth, drawing::MeasurementPictureRows);
        session_->DrawMeasurement(picture);
        return std::any_of(picture.Texts().begin(), picture.Texts().end(), [&](const auto& t) { return t.Text == suffix; });
    }

    testing_canvas::PixelCanvas band_{drawing::BandWidth, drawing::BandHeight};
    std::unique_ptr<session::Session> session_;
    ChangeLog log_;
};

// The walk from a measured file to the main window: calibrated, ranked, and
// the first candidate chosen makes the session's element and stages its own.
TEST_F(MeasurementSessionTest, ChoosingACandidateSetsTheElementAndItsStagesAndShowsTheSpectrum) {
    ASSERT_TRUE(session_->SetCalibration(Scale()));
    std::optional<catalogue::Failure> failure;
    const measured::Identification* id = session_->IdentifyMeasurement(failure);
    ASSERT_FALSE(failure);
    ASSERT_NE(id, nullptr);
    ASSERT_FALSE(id->Ranking.empty());
    ASSERT_EQ(id->Ranking.front().Z, Helium);
    ASSERT_EQ(id->Ranking.front().Stages, measured::StagesIAndII) << "its ion's line needs stage II";

    log_.Changes.clear();
    EXPECT_FALSE(session_->ChooseCandidate(0));
    EXPECT_EQ(session_->Element(), Helium);
    EXPECT_EQ(session_->TickedStages(), (session::Stages{true, true, false, false, false}));
    EXPECT_TRUE(session_->View().SpectrumShown);
    EXPECT_TRUE(log_.Saw(Change::Element));
    EXPECT_TRUE(log_.Saw(Change::TickedStages));
    EXPECT_TRUE(log_.Saw(Change::Pass));
    EXPECT_EQ(session_->Measurement()->ChosenCandidate(), std::optional<std::size_t>(0));

    log_.Changes.clear();
    EXPECT_FALSE(session_->ChooseCandidate(id->Ranking.size()));
    EXPECT_EQ(session_->Element(), Helium);
    EXPECT_TRUE(log_.Changes.empty()) << "a rank beyond the ranking is no command";
}

TEST_F(MeasurementSessionTest, APointByHandNeedsAPickedPeakAndClearsItsMarker) {
    EXPECT_FALSE(session_->AddPickedCalibrationPoint(HeliumIonNm));
    EXPECT_TRUE(log_.Changes.empty());
    EXPECT_TRUE(session_->Measurement()->Points().empty());

    EXPECT_EQ(session_->PickCalibrationPeak(PixelOf(HeliumIonNm) + 4.0, 6.0), measured::Measurement::Pick::Picked);
    EXPECT_EQ(log_.Changes, std::vector<Change>{Change::Measurement});
    EXPECT_EQ(session_->PickCalibrationPeak(50.0, 6.0), measured::Measurement::Pick::NoPeak);
    EXPECT_EQ(log_.Changes.size(), 1u) << "a refused click changes nothing";

    ASSERT_TRUE(session_->AddPickedCalibrationPoint(HeliumIonNm));
    EXPECT_FALSE(session_->Measurement()->PendingPixel());
    ASSERT_EQ(session_->Measurement()->Points().size(), 1u);
    EXPECT_NEAR(session_->Measurement()->Points()[0].Pixel, PixelOf(HeliumIonNm), 0.2);
}

TEST_F(MeasurementSessionTest, TheOfferedLinesAreTheElementsOfTheTickedStagesNearThePick) {
    ASSERT_FALSE(session_->SetElement(Helium));
    EXPECT_EQ(session_->OfferedCalibrationLines(), std::vector<double>{HeliumYellowNm}) << "stage I only";
    session_->SetStages({true, true, false, false, false});
    const std::vector<double> both = session_->OfferedCalibrationLines();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NEAR(both[0], HeliumIonNm, 1e-9);

    // With a scale, only the lines within reach of the picked peak's wavelength.
    ASSERT_TRUE(session_->SetCalibration(Scale()));
    ASSERT_EQ(session_->PickCalibrationPeak(PixelOf(HeliumYellowNm), 4.0), measured::Measurement::Pick::Picked);
    EXPECT_EQ(session_->OfferedCalibrationLines(), std::vector<double>{HeliumYellowNm});
}

TEST_F(MeasurementSessionTest, ThePictureIsOnPixelsUntilAScaleAndThenWhenAsked) {
    EXPECT_TRUE(session_->MeasurementOnPixels());
    EXPECT_TRUE(RulerSays(" px"));
    ASSERT_TRUE(session_->SetCalibration(Scale()));
    EXPECT_FALSE(session_->MeasurementOnPixels());
    EXPECT_TRUE(RulerSays(" nm"));
    log_.Changes.clear();
    session_->SetMeasurementPixelAxis(true);
    EXPECT_EQ(log_.Changes, std::vector<Change>{Change::Measurement});
    EXPECT_TRUE(RulerSays(" px"));
    session_->SetMeasurement(HeliumLamp(), "again.txt");
    session_->SetCalibration(Scale());
    EXPECT_FALSE(session_->MeasurementOnPixels()) << "a new measurement starts on the main window's axis";
}

}  // namespace
