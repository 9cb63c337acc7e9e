#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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

TEST_F(SessionTest, ARecordEqualToTheSessionsChangesNothingAndTellsNoOne) {
    log_.Changes.clear();
    session_->SetSettings(session_->Settings());
    EXPECT_TRUE(log_.Changes.empty());
    shell::Settings red = session_->Settings();
    red.RulerColor = 255;
    session_->SetSettings(red);
    EXPECT_EQ(log_.Changes, std::vector<Change>{Change::Settings});
}

// Each way of changing the units brings the element's full range into the new
// units, so that zooming out stops at the element's lines.
TEST_F(SessionTest, TheFullRangeFollowsTheUnitsWhicheverWayTheyChange) {
    struct Case {
        const char* Name;
        std::function<void(session::Session&)> ToAngstroms;
    };
    const std::vector<Case> cases{
        {"the units button", [](session::Session& s) { s.ToggleUnits(); }},
        {"the options record",
         [](session::Session& s) {
             shell::Settings settings = s.Settings();
             settings.ScaleUnits = view::Units::Angstroms;
             s.ConfirmSettings(settings);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        ASSERT_FALSE(session_->SetElement(1));
        session_->ShowFullSpectrum();
        const double left = session_->View().FullLeft;
        const double right = session_->View().FullRight;
        c.ToAngstroms(*session_);
        EXPECT_EQ(session_->Units(), view::Units::Angstroms);
        EXPECT_DOUBLE_EQ(session_->View().FullLeft, left * 10);
        EXPECT_DOUBLE_EQ(session_->View().FullRight, right * 10);
        EXPECT_DOUBLE_EQ(session_->View().ViewLeft, left * 10);
    }
}

// The store as the program's: it keeps what it was given, or refuses every write.
class MemoryStore : public shell::KeyValueStore {
public:
    bool SectionExists() const override { return !values_.empty(); }
    std::optional<std::string> Value(const std::string& name) const override {
        const auto found = values_.find(name);
        return found == values_.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    // One run alone uses it: what it loaded is what it holds.
    std::optional<std::string> LoadedValue(const std::string& name) const override { return Value(name); }
    std::string Fault() const override { return {}; }
    std::string Write(const shell::StoredValues& values) override { return Update(values, {}); }
    std::string Update(const shell::StoredValues& changed, const shell::StoredValues& kept) override {
        ++Writes;
        if (Refuse) return "refused";
        for (const auto& [name, text] : changed) values_[name] = text;
        for (const auto& [name, text] : kept) values_.emplace(name, text);
        return {};
    }
    bool Refuse = false;
    int Writes = 0;

private:
    std::map<std::string, std::string> values_;
};

class SilentDialogs : public shell::Dialogs {
public:
    void Beep() override {}
    shell::Answer MessageBox(const std::string&, const std::string&, shell::Icon, shell::Buttons) override {
        ++Boxes;
        return shell::Answer::Ok;
    }
    int Boxes = 0;
};

// The commands that change a kept setting save it at once; the others and the
// record of start-up do not. The store's text shows what was saved.
TEST_F(SessionTest, KeptSettingsAreSavedByTheirCommandsOnly) {
    MemoryStore store;
    SilentDialogs dialogs;
    session_->KeepSettingsIn(store, dialogs);
    ASSERT_FALSE(session_->SetElement(1));
    session_->Start();
    session_->SetExposure(80);
    session_->SetColouring(false);
    session_->ZoomIn();
    shell::Settings startUp = session_->Settings();
    startUp.ShowClock = false;
    session_->SetSettings(startUp);
    EXPECT_EQ(store.Writes, 0);

    struct Case {
        const char* Name;
        std::function<void(session::Session&)> Command;
        const char* Value;
        const char* Stored;
    };
    const std::vector<Case> cases{
        {"units", [](session::Session& s) { s.ToggleUnits(); }, "RadioGroup3_ItemIndex", "1"},
        {"scale type", [](session::Session& s) { s.CycleScaleType(); }, "CheckBox2_Checked", "True"},
        {"language", [](session::Session& s) { s.SwitchLanguage(shell::Language::English); }, "RadioGroup2_ItemIndex", "1"},
        {"absorption", [](session::Session& s) { s.ToggleAbsorption(); }, "AbsorptionView", "True"},
        {"options",
         [](session::Session& s) {
             shell::Settings settings = s.Settings();
             settings.RulerColor = 255;
             s.ConfirmSettings(settings);
         },
         "Panel1_Color", "255"},
    };
    int writes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Command(*session_);
        EXPECT_EQ(store.Writes, ++writes);
        EXPECT_EQ(store.Value(c.Value), c.Stored);
    }
    EXPECT_EQ(store.Value("CheckBox4_Checked"), "False") << "the record as it is, start-up's values too";
    EXPECT_EQ(dialogs.Boxes, 0);

    // A refused save is said once and leaves the session's record as the user made it.
    store.Refuse = true;
    session_->ToggleUnits();
    EXPECT_EQ(dialogs.Boxes, 1);
    EXPECT_EQ(session_->Units(), view::Units::Nanometres);
    EXPECT_FALSE(session_->SaveSettings());
}

TEST_F(SessionTest, ALanguageSwitchIsToldEvenToTheLanguageInForce) {
    log_.Changes.clear();
    session_->SwitchLanguage(shell::Language::Polish);
    EXPECT_EQ(std::count(log_.Changes.begin(), log_.Changes.end(), Change::Language), 1);
    EXPECT_EQ(std::count(log_.Changes.begin(), log_.Changes.end(), Change::Settings), 0) << "the record did not change";
    log_.Changes.clear();
    session_->SwitchLanguage(shell::Language::German);
    EXPECT_EQ(session_->Language(), shell::Language::German);
    EXPECT_EQ(std::count(log_.Changes.begin(), log_.Changes.end(), Change::Language), 1);
}

// The ruler of every pass and the status texts take the environment's separator.
TEST(SessionSeparator, TheRulerTakesTheEnvironmentsDecimalSeparator) {
    for (const char separator : {',', '.'}) {
        session::Session comma(shell::Settings{}, {"none", {}}, {nullptr, [separator] { return separator; }, nullptr});
        testing_canvas::PixelCanvas canvas{drawing::BandWidth, drawing::BandHeight};
        comma.AttachCanvas(&canvas, drawing::Geometry{});
        comma.Redraw();
        EXPECT_EQ(comma.Pass().Ruler.DecimalSeparator, separator);
        EXPECT_EQ(comma.DecimalSeparator(), separator);
    }
}

// The selection the strip drags is the session's view; its press and release are commands.
TEST_F(SessionTest, TheStripsSelectionIsACommandThatZoomsOntoTheDraggedRange) {
    ASSERT_FALSE(session_->SetElement(1));
    ASSERT_EQ(session_->Start(), session::StartRefusal::None);
    log_.Changes.clear();
    EXPECT_FALSE(session_->PressSelection(100));
    EXPECT_TRUE(session_->View().SelectionDragging);
    session_->ReleaseSelection(300);
    EXPECT_FALSE(session_->View().SelectionDragging);
    EXPECT_EQ(std::count(log_.Changes.begin(), log_.Changes.end(), Change::View), 2);
    const double left = view::Axis(session_->View(), session_->Layout().ClientWidth).ColumnToWavelength(100);
    const double right = view::Axis(session_->View(), session_->Layout().ClientWidth).ColumnToWavelength(300);
    ASSERT_EQ(session_->ZoomIn().Refusal, view::ZoomRefusal::None);
    EXPECT_NEAR(session_->View().ViewLeft, left, 1e-9);
    EXPECT_NEAR(session_->View().ViewRight, right, 1e-9);
}

// A measurement's candidate: its element and stages at once, with a spectrum shown.
TEST_F(SessionTest, ACandidateIsShownWithItsStages) {
    EXPECT_FALSE(session_->ShowElement(2, {true, true, false, false, false}));
    EXPECT_EQ(session_->Element(), 2);
    EXPECT_EQ(session_->TickedStages(), (session::Stages{true, true, false, false, false}));
    EXPECT_TRUE(session_->View().SpectrumShown);
    EXPECT_EQ(session_->Pass().Kind, PassKind::Emission);
}

// A lamp whose lines only the last element of the table has: the ranking reads
// every element of the catalogue, the last one included.
TEST(SessionIdentification, TheLastElementOfTheTableIsRankedToo) {
    const std::vector<double> linesNm{450.0, 500.0, 550.0, 600.0, 650.0};
    // Every element has a group; the others' lines lie outside the measured range.
    std::string catalogue;
    for (int z = 1; z < 99; ++z) catalogue += fixture::Record(z, '1', "500", "", "2000.00");
    for (double nm : linesNm) catalogue += fixture::Record(99, '1', "500", "", std::to_string(nm * 10).substr(0, 7));
    const std::string path = fixture::WriteFile(fixture::TempDir("einsteinium"), catalogue);
    session::Session lamp(shell::Settings{}, {path, {}}, {});
    ASSERT_FALSE(lamp.ScanCatalogue({}));

    measured::TextSpectrum text;
    text.Unit = measured::FileUnit::Nanometres;
    text.Spectrum.Unit = measured::XUnit::Nanometres;
    for (double nm = 400.0; nm <= 700.0; nm += 0.1) {
        double intensity = 10.0;
        for (double line : linesNm) intensity += 1000.0 * std::exp(-0.5 * std::pow((nm - line) / 0.4, 2));
        text.Spectrum.X.push_back(nm);
        text.Spectrum.Intensity.push_back(intensity);
    }
    lamp.SetMeasurement(measured::Measurement::OfText(std::move(text)), "lamp.csv");
    std::optional<catalogue::Failure> failure;
    const measured::Identification* identification = lamp.IdentifyMeasurement(failure);
    ASSERT_FALSE(failure);
    ASSERT_NE(identification, nullptr);
    ASSERT_FALSE(identification->Ranking.empty());
    EXPECT_EQ(identification->Ranking.front().Z, 99);
    EXPECT_EQ(identification->Ranking.front().Explained.size(), linesNm.size());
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
