#include "core/measured/dips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/measured/identification.h"
#include "core/measured/reference.h"
#include "core/measured/response.h"
#include "light_data.h"
#include "measured_fixture.h"

namespace {

// Sunlight as a black body of the Sun's surface with a Gaussian dip at each Fraunhofer line.
measured::Spectrum SyntheticSunlight() {
    std::size_t i = 0;
    return fixture::Sampled(380.0, 780.0, 0.1, [&](double nm) {
        double y = measured::PlanckRadiance(nm, 5778.0);
        for (const measured::FraunhoferLine& line : measured::FraunhoferLines())
            y *= 1.0 - 0.5 * std::exp(-0.5 * std::pow((nm - line.Nm) / 0.15, 2));
        return y * (1.0 + 0.002 * fixture::Jitter(i++));
    });
}

struct Named {
    std::set<std::string> Letters;
    double WorstOffsetNm = 0.0;
};

Named NamesOf(const measured::Spectrum& spectrum) {
    const auto scale = measured::WavelengthScale::OfAxis(spectrum.X);
    const auto dips = measured::FindDips(spectrum.Intensity, scale);
    const auto names = measured::NameDips(dips, measured::FraunhoferLines(), 0.0);
    Named named;
    for (std::size_t i = 0; i < dips.size(); ++i) {
        if (!names[i]) continue;
        const measured::FraunhoferLine& line = measured::FraunhoferLines()[*names[i]];
        named.Letters.insert(std::string(line.Letter));
        const double offset = std::max({line.Nm - dips[i].Nm, dips[i].Nm - (line.Nm + line.BandNm), 0.0});
        named.WorstOffsetNm = std::max(named.WorstOffsetNm, offset);
    }
    return named;
}

TEST(Dips, NameTheFraunhoferLinesOfSyntheticSunlight) {
    const Named named = NamesOf(SyntheticSunlight());
    EXPECT_GE(named.Letters.size(), 8u);
    EXPECT_EQ(named.Letters.size(), measured::FraunhoferLines().size()) << "every line is 0.6 nm or more from the next";
    EXPECT_LT(named.WorstOffsetNm, 1.0);
}

TEST(Dips, DepthIsAShareOfTheContinuumAndWidthIsTheDips) {
    const measured::Spectrum sun = SyntheticSunlight();
    const auto dips = measured::FindDips(sun.Intensity, measured::WavelengthScale::OfAxis(sun.X));
    const auto names = measured::NameDips(dips, measured::FraunhoferLines(), 0.0);
    std::size_t checked = 0;
    for (std::size_t i = 0; i < dips.size(); ++i) {
        if (!names[i] || measured::FraunhoferLines()[*names[i]].Letter != "C") continue;
        EXPECT_NEAR(dips[i].Height, 0.5, 0.03);
        EXPECT_NEAR(dips[i].FwhmNm, 2.3548 * 0.15, 0.05);
        ++checked;
    }
    EXPECT_EQ(checked, 1u);
}

// ASTM G173 (sunlight at the ground, modelled from a measured solar spectrum, 1 nm steps).
TEST(Dips, NameTheFraunhoferLinesOfRealSunlight) {
    const measured::Spectrum sun = fixture::SunlightAtGround(380.0, 780.0);
    EXPECT_TRUE(measured::IsContinuous(sun.Intensity));
    const Named named = NamesOf(sun);
    EXPECT_GE(named.Letters.size(), 8u);
    for (const char* letter : {"A", "B", "C", "D2", "E2", "F", "G", "G'", "h", "K", "H"}) EXPECT_TRUE(named.Letters.count(letter)) << letter;
    EXPECT_LT(named.WorstOffsetNm, 1.0);
}

TEST(Dips, AreNamedOnlyNearALine) {
    std::vector<measured::MeasuredPeak> dips(3);
    dips[0].Nm = 589.1;  // between D2 and D1, nearer D2
    dips[0].FwhmNm = 1.2;
    dips[1].Nm = 600.0;
    dips[1].FwhmNm = 1.0;
    dips[2].Nm = 657.0;  // 0.7 nm from C: a sharp dip there is something else...
    dips[2].FwhmNm = 0.2;
    auto names = measured::NameDips(dips, measured::FraunhoferLines(), 0.0);
    ASSERT_TRUE(names[0]);
    EXPECT_EQ(measured::FraunhoferLines()[*names[0]].Letter, "D2");
    EXPECT_FALSE(names[1]);
    EXPECT_FALSE(names[2]);
    // ...unless the calibration is that uncertain.
    names = measured::NameDips(dips, measured::FraunhoferLines(), 0.4);
    ASSERT_TRUE(names[2]);
    EXPECT_EQ(measured::FraunhoferLines()[*names[2]].Letter, "C");
}

TEST(Fraunhofer, EveryAtomicLineIsACatalogueLineOfItsElementAndStage) {
    for (const measured::FraunhoferLine& line : measured::FraunhoferLines()) {
        if (line.Origin != measured::LineOrigin::Atom) continue;
        const auto references = measured::ReferenceLines(fixture::LinesOf(line.Z), catalogue::OnlyStage(line.Stage));
        const measured::FraunhoferLine matched = measured::WithCatalogueWavelength(line, references);
        bool found = false;
        for (const measured::ReferenceLine& r : references) found = found || r.Nm == matched.Nm;
        EXPECT_TRUE(found) << line.Letter << " has no catalogue line within 0.05 nm";
        EXPECT_NEAR(matched.Nm, line.Nm, 0.05) << line.Letter;
    }
}

TEST(Fraunhofer, NamesSayWhatMakesTheLine) {
    std::set<std::string> names;
    for (const measured::FraunhoferLine& line : measured::FraunhoferLines()) names.insert(measured::FraunhoferName(line));
    for (const char* expected : {"A O2 (air)", "B O2 (air)", "C H I", "D1 Na I", "D2 Na I", "E2 Fe I", "b1 Mg I",
                                 "F H I", "G CH", "G' H I", "h H I", "H Ca II", "K Ca II"})
        EXPECT_TRUE(names.count(expected)) << expected;
}

struct KindCase {
    const char* Name;
    std::vector<double> Intensity;
    bool Continuous;
};

std::vector<double> MercuryLamp() {
    fixture::Rendering how;
    how.Scale = fixture::PhoneScale();
    how.Pixels = 1800;
    return fixture::Render(fixture::LampLines(80, catalogue::NeutralStage, 380.0, 740.0, 200.0, 3, 2.0), how);
}

class SpectrumKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(SpectrumKind, TellsContinuousLightFromBrightLines) {
    EXPECT_EQ(measured::IsContinuous(GetParam().Intensity), GetParam().Continuous);
}

INSTANTIATE_TEST_SUITE_P(
    , SpectrumKind,
    ::testing::Values(KindCase{"Sunlight", SyntheticSunlight().Intensity, true},
                      KindCase{"IncandescentLamp",
                               fixture::Sampled(400.0, 700.0, 1.0, [](double nm) { return measured::PlanckRadiance(nm, 2856.0); }).Intensity,
                               true},
                      KindCase{"MercuryLamp", MercuryLamp(), false},
                      KindCase{"Flat", std::vector<double>(50, 3.0), false}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(UpperEnvelope, FollowsASlopeAndBridgesADip) {
    std::vector<double> y(200);
    for (std::size_t i = 0; i < y.size(); ++i) y[i] = 100.0 + 0.5 * static_cast<double>(i);
    for (std::size_t i = 98; i <= 102; ++i) y[i] -= 40.0;
    const auto envelope = measured::UpperEnvelope(y, 21);
    EXPECT_NEAR(envelope[100], 150.0, 0.5);
    EXPECT_NEAR(envelope[50], 125.0, 1e-9);
}

TEST(DipIdentification, RanksSodiumFirstForSodiumDips) {
    // A continuum with sodium's two strongest visible lines dark on it, as light through a sodium flame.
    const measured::Spectrum light = fixture::Sampled(400.0, 700.0, 0.05, [](double nm) {
        double y = 1000.0;
        for (double line : {588.995, 589.592, 568.82, 568.26, 615.42, 616.07})
            y *= 1.0 - 0.4 * std::exp(-0.5 * std::pow((nm - line) / 0.08, 2));
        return y;
    });
    const auto dips = measured::FindDips(light.Intensity, measured::WavelengthScale::OfAxis(light.X));
    ASSERT_GE(dips.size(), 6u);
    const auto result = measured::Identify(dips, {400.0, 700.0}, 0.0, fixture::AllElements());
    ASSERT_FALSE(result.Ranking.empty());
    EXPECT_EQ(result.Ranking.front().Z, 11);
}

}  // namespace
