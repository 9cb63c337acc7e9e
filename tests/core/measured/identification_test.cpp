#include "core/measured/identification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/elements/elements.h"
#include "core/measured/calibration.h"
#include "measured_fixture.h"

namespace {

constexpr int Hydrogen = 1, Helium = 2, Neon = 10, Sodium = 11, Argon = 18, Mercury = 80;

std::string Symbol(int z) { return std::string(elements::ElementTable[static_cast<std::size_t>(z - 1)].Symbol); }

struct Lamp {
    const char* Name;
    std::vector<int> Elements;       // the lamp's gases, the first the strongest
    std::set<int> ExpectedMixture;
};

// A school spectrometer's text spectrum: 3000 pixels from 360 to 760 nm on a
// slightly bent scale, lines 3 pixels wide, noise, a sloping background, the
// NIST intensities off by up to a factor of two, stage II lines drawn faintly
// as a discharge shows them, and three peaks that no element explains.
std::vector<measured::MeasuredPeak> Measure(const Lamp& lamp, std::uint32_t seed, measured::RangeNm& range) {
    fixture::Rendering how;
    how.Pixels = 3000;
    how.Scale.C = {360.0, 0.135, -1.2e-6, 0.0};
    how.FwhmPixels = 3.0;
    how.Noise = 2.0;
    how.Slope = 0.02;
    how.Seed = seed;
    std::vector<fixture::DrawnLine> lines;
    double height = 1000.0;
    for (const int z : lamp.Elements) {
        for (const auto& l : fixture::LampLines(z, catalogue::NeutralStage, 360.0, 760.0, height, seed + z, 30.0)) lines.push_back(l);
        for (const auto& l : fixture::LampLines(z, catalogue::OnlyStage(2), 360.0, 760.0, 0.05 * height, seed + 2 * z, 30.0))
            lines.push_back(l);
        height *= 0.6;
    }
    for (const double nm : {452.9, 618.3, 731.4}) lines.push_back({nm, 150.0});
    const std::vector<double> y = fixture::Render(lines, how);
    const auto scale = measured::WavelengthScale::OfCalibration(how.Scale);
    range = measured::CoveredRange(scale, how.Pixels);
    return measured::PlacePeaks(measured::FindPeaks(y), scale);
}

TEST(Identify, SingleLampsAndMixturesComeFirstAsTheirSets) {
    const Lamp lamps[] = {
        {"mercury", {Mercury}, {Mercury}},     {"sodium", {Sodium}, {Sodium}}, {"helium", {Helium}, {Helium}},
        {"neon", {Neon}, {Neon}},              {"hydrogen", {Hydrogen}, {Hydrogen}},
        {"mercury-argon", {Mercury, Argon}, {Mercury, Argon}}, {"helium-neon", {Neon, Helium}, {Neon, Helium}},
    };
    for (const Lamp& lamp : lamps) {
        for (const std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(std::string(lamp.Name) + " seed " + std::to_string(seed));
            measured::RangeNm range;
            const auto peaks = Measure(lamp, seed, range);
            const measured::Identification id = measured::Identify(peaks, range, 0.02, fixture::AllElements());
            ASSERT_EQ(id.Ranking.size(), 99u);
            std::string top;
            for (std::size_t i = 0; i < 5; ++i)
                top += Symbol(id.Ranking[i].Z) + " " + std::to_string(id.Ranking[i].Score) + "  ";
            EXPECT_EQ(id.Ranking.front().Z, lamp.Elements.front()) << top;
            EXPECT_EQ(std::set<int>(id.Mixture.begin(), id.Mixture.end()), lamp.ExpectedMixture) << top;
            EXPECT_EQ(id.PeakCount, peaks.size());
            for (const auto& c : id.Ranking) {
                EXPECT_GE(c.Score, 0.0);
                EXPECT_LE(c.Score, 1.0);
                EXPECT_EQ(c.InMixture, lamp.ExpectedMixture.count(c.Z) == 1) << Symbol(c.Z);
            }
        }
    }
}

TEST(Identify, ElementsWithThousandsOfLinesExplainPeaksButMissTheirStrongLines) {
    measured::RangeNm range;
    const auto peaks = Measure({"mercury", {Mercury}, {Mercury}}, 3, range);
    const measured::Identification id = measured::Identify(peaks, range, 0.02, fixture::AllElements());
    const auto at = [&](int z) {
        return *std::find_if(id.Ranking.begin(), id.Ranking.end(), [&](const auto& c) { return c.Z == z; });
    };
    const measured::Candidate& mercury = at(Mercury);
    for (const int heavy : {26, 92}) {  // iron, uranium
        const measured::Candidate& c = at(heavy);
        EXPECT_LT(c.Score, 0.6 * mercury.Score) << Symbol(heavy);
        EXPECT_GT(c.MissingLines.size(), mercury.MissingLines.size()) << Symbol(heavy);
    }
    // Mercury's famous lines are among those it explains, each within the tolerance.
    for (const double nm : {404.66, 435.83, 546.07}) {
        EXPECT_TRUE(std::any_of(mercury.Explained.begin(), mercury.Explained.end(), [&](const measured::Explanation& e) {
            return std::fabs(e.Line.Nm - nm) < 0.01 && std::fabs(peaks[e.Peak].Nm - nm) < 0.2;
        })) << nm;
    }
    EXPECT_EQ(mercury.Stages, catalogue::NeutralStage);
}

// A fluorescent lamp as a spectrometer records it: mercury's lines and the
// phosphors' peaks, europium's red as tall as mercury's green. Mercury comes
// first and the phosphors' peaks are told apart, explained by no element; a
// mercury lamp alone has no phosphor peaks.
TEST(Identify, AFluorescentLampIsMercuryAndItsPhosphors) {
    const std::vector<std::pair<double, double>> phosphors = {{611.6, 900.0}, {543.5, 700.0}, {487.7, 400.0},
                                                              {587.6, 200.0}, {631.1, 200.0}};
    for (const bool withPhosphors : {true, false}) {
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << (withPhosphors ? "fluorescent" : "mercury") << " seed " << seed);
            fixture::Rendering how;
            how.Pixels = 3000;
            how.Scale.C = {360.0, 0.135, -1.2e-6, 0.0};
            how.FwhmPixels = 3.0;
            how.Noise = 2.0;
            how.Seed = seed;
            std::vector<fixture::DrawnLine> lines = fixture::LampLines(Mercury, catalogue::NeutralStage, 360.0, 760.0, 1000.0, seed, 10.0);
            if (withPhosphors)
                for (const auto& [nm, height] : phosphors) lines.push_back({nm, height});
            const auto scale = measured::WavelengthScale::OfCalibration(how.Scale);
            const auto peaks = measured::PlacePeaks(measured::FindPeaks(fixture::Render(lines, how)), scale);
            const measured::Identification id =
                measured::Identify(peaks, measured::CoveredRange(scale, how.Pixels), 0.02, fixture::AllElements());
            ASSERT_FALSE(id.Ranking.empty());
            EXPECT_EQ(Symbol(id.Ranking.front().Z), "Hg");
            ASSERT_FALSE(id.Mixture.empty());
            EXPECT_EQ(id.Mixture.front(), Mercury);
            if (!withPhosphors) {
                EXPECT_TRUE(id.Phosphors.empty());
                continue;
            }
            for (const auto& [nm, height] : phosphors) {
                const bool told = std::any_of(id.Phosphors.begin(), id.Phosphors.end(), [&](const measured::Explanation& e) {
                    return std::fabs(peaks[e.Peak].Nm - nm) < 0.5 && std::fabs(e.Line.Nm - nm) < 0.01;
                });
                EXPECT_TRUE(told) << nm << " nm";
            }
            // The phosphors' ions are no vapour: their atomic lines are no candidates.
            for (const measured::Candidate& c : id.Ranking)
                EXPECT_TRUE(Symbol(c.Z) != "Eu" && Symbol(c.Z) != "Tb") << Symbol(c.Z) << " ranked";
            for (const measured::Explanation& phosphor : id.Phosphors)
                for (const measured::Explanation& e : id.Ranking.front().Explained)
                    EXPECT_NE(e.Peak, phosphor.Peak) << "mercury explains a phosphor's peak at " << peaks[phosphor.Peak].Nm;
        }
    }
}

// A high-pressure sodium lamp: its D lines broadened into wings either side,
// with faint bumps where a tri-phosphor lamp's main peaks stand. It is no
// fluorescent lamp: sodium comes first, nothing is put down to phosphors.
TEST(Identify, FaintBumpsAtThePhosphorsPlacesMakeNoFluorescentLamp) {
    fixture::Rendering how;
    how.Pixels = 3000;
    how.Scale.C = {360.0, 0.135, -1.2e-6, 0.0};
    how.FwhmPixels = 3.0;
    how.Noise = 1.0;
    how.Seed = 4;
    std::vector<fixture::DrawnLine> lines = fixture::LampLines(Sodium, catalogue::NeutralStage, 360.0, 760.0, 1000.0, 4, 10.0);
    for (const fixture::DrawnLine& wing : {fixture::DrawnLine{587.0, 250.0}, fixture::DrawnLine{592.1, 150.0}})
        lines.push_back(wing);
    for (const fixture::DrawnLine& bump : {fixture::DrawnLine{543.6, 12.0}, fixture::DrawnLine{611.8, 10.0}})
        lines.push_back(bump);
    const auto scale = measured::WavelengthScale::OfCalibration(how.Scale);
    const auto peaks = measured::PlacePeaks(measured::FindPeaks(fixture::Render(lines, how)), scale);
    const measured::Identification id =
        measured::Identify(peaks, measured::CoveredRange(scale, how.Pixels), 0.05, fixture::AllElements());
    EXPECT_TRUE(id.Phosphors.empty());
    ASSERT_FALSE(id.Ranking.empty());
    EXPECT_EQ(Symbol(id.Ranking.front().Z), "Na");
}

}  // namespace
