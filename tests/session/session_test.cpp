#include <gtest/gtest.h>

#include <vector>

#include "../core/catalogue/catalogue_fixture.h"
#include "../core/drawing/pixel_canvas.h"
#include "session/session.h"

namespace {

using session::Change;
using session::PassKind;

struct ChangeLog : session::Observer {
    std::vector<Change> Changes;
    void SessionChanged(Change change) override { Changes.push_back(change); }
};

// Hydrogen's two Balmer lines in the visible range and one ultraviolet line, helium's yellow line.
std::string TwoElements() {
    return fixture::Record(1, '1', "100", "", "4861.33") + fixture::Record(1, '1', "500", "", "6562.80") +
           fixture::Record(1, '2', "50", "", "2000.00", 'V') + fixture::Record(2, '1', "500", "", "5875.62");
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = fixture::WriteFile(fixture::TempDir("session"), TwoElements());
        session_ = std::make_unique<session::Session>(shell::Settings{}, session::CatalogueSource{path, {}},
                                                      session::Environment{});
        session_->AddObserver(log_);
        ASSERT_FALSE(session_->ScanCatalogue({}));
        drawing::Geometry layout;
        layout.StripTop = 0;
        layout.StripBottom = drawing::BandHeight;
        session_->AttachCanvas(&canvas_, layout);
    }

    testing_canvas::PixelCanvas canvas_{drawing::BandWidth, drawing::BandHeight};
    std::unique_ptr<session::Session> session_;
    ChangeLog log_;
};

TEST_F(SessionTest, PassesFollowTheStateFromRainbowToEmissionToAbsorption) {
    ASSERT_FALSE(session_->SetElement(1));
    EXPECT_EQ(session_->Lines().size(), 3u);
    session_->Redraw();
    EXPECT_EQ(session_->Pass().Kind, PassKind::Rainbow);
    EXPECT_EQ(log_.Changes.back(), Change::Pass);

    EXPECT_EQ(session_->Start(), session::StartRefusal::None);
    EXPECT_EQ(session_->Pass().Kind, PassKind::Emission);
    EXPECT_EQ(session_->Pass().Outcome, drawing::SpectrumOutcome::LinesShown);
    int lit = 0;
    for (const drawing::SpectrumColumn& column : session_->Pass().Columns) lit += column.IntensitySum > 0;
    EXPECT_EQ(lit, 2) << "the two visible lines";

    shell::Settings settings = session_->Settings();
    settings.AbsorptionView = true;
    session_->SetSettings(settings);
    session_->Redraw();
    EXPECT_EQ(session_->Pass().Kind, PassKind::Absorption);

    session_->ShowRainbow();
    EXPECT_EQ(session_->Pass().Kind, PassKind::Rainbow);
    for (const drawing::SpectrumColumn& column : session_->Pass().Columns) EXPECT_EQ(column.IntensitySum, 0);
}

TEST_F(SessionTest, StartWithoutAStageIsRefusedAndDrawsNothing) {
    session_->SetStages({false, false, false, false, false});
    log_.Changes.clear();
    EXPECT_EQ(session_->Start(), session::StartRefusal::NoStageTicked);
    EXPECT_FALSE(session_->View().SpectrumShown);
    EXPECT_TRUE(log_.Changes.empty());
}

TEST_F(SessionTest, TheViewFollowsUnitsRangesAndTheOptionsRecord) {
    ASSERT_FALSE(session_->SetElement(1));
    session_->ShowFullSpectrum();
    EXPECT_LT(session_->View().ViewLeft, 200.0) << "down to the ultraviolet line";
    session_->ToggleUnits();
    EXPECT_EQ(session_->Settings().ScaleUnits, view::Units::Angstroms);
    EXPECT_TRUE(session_->View().InAngstroms());
    EXPECT_LT(session_->View().ViewLeft, 2000.0);
    session_->ShowRange(4800, 4900);
    EXPECT_EQ(session_->View().ViewLeft, 4800);
    EXPECT_FALSE(session_->View().FullMode);

    shell::Settings settings = session_->Settings();
    settings.ScaleUnits = view::Units::Nanometres;
    settings.LogScale = true;
    settings.LogBase = view::LogBase::Ln;
    session_->SetSettings(settings);
    EXPECT_FALSE(session_->View().InAngstroms());
    EXPECT_DOUBLE_EQ(session_->View().ViewLeft, 480.0);
    EXPECT_EQ(session_->View().ScaleType, view::Scale::Ln);
    EXPECT_EQ(log_.Changes.back(), Change::Settings);
}

TEST_F(SessionTest, ZoomAboutALineKeepsItInANarrowerView) {
    ASSERT_FALSE(session_->SetElement(1));
    ASSERT_EQ(session_->Start(), session::StartRefusal::None);
    ASSERT_EQ(session_->ZoomAboutLine(656.28).Refusal, view::ZoomRefusal::None);
    const view::ViewState& view = session_->View();
    EXPECT_LT(view.ViewLeft, 656.28);
    EXPECT_GT(view.ViewRight, 656.28);
    EXPECT_LT(view.ViewRight - view.ViewLeft, 400.0);
}

// A failure is a value for the caller; the session keeps what it read before it.
TEST(SessionFailures, AMissingCatalogueIsReturnedNotReported) {
    session::Session lost(shell::Settings{}, {fixture::TempDir("none") + "/catalog.dat", {}}, {});
    const auto failure = lost.ScanCatalogue({});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Kind, catalogue::FailureKind::System);
    EXPECT_EQ(failure->Errno, ENOENT);
    const auto element = lost.SetElement(26);
    ASSERT_TRUE(element);
    EXPECT_TRUE(lost.Lines().empty());
    EXPECT_EQ(lost.Element(), 26);
}

}  // namespace
