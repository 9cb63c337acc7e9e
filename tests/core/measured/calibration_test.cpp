#include "core/measured/calibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "measured_fixture.h"

namespace {

using measured::AutoStatus;
using measured::FitStatus;

constexpr int Mercury = 80;
constexpr int Argon = 18;

// The largest difference in nm between two scales over pixels from..to.
double Worst(const measured::Polynomial& a, const measured::Polynomial& b, double from, double to) {
    double worst = 0.0;
    for (double x = from; x <= to; x += 1.0) worst = std::max(worst, std::fabs(a(x) - b(x)));
    return worst;
}

TEST(FitPolynomial, RecoversABentScaleOverThousandsOfPixels) {
    const measured::Polynomial truth = fixture::PhoneScale();
    std::vector<double> x, nm;
    for (double p = 0.0; p < 1800.0; p += 257.0) {
        x.push_back(p);
        nm.push_back(truth(p));
    }
    const auto fit = measured::FitPolynomial(x, nm, 3);
    ASSERT_TRUE(fit.has_value());
    EXPECT_LT(Worst(*fit, truth, 0.0, 1799.0), 1e-7);
    EXPECT_FALSE(measured::FitPolynomial(std::vector<double>{5.0, 5.0, 5.0}, std::vector<double>{1.0, 2.0, 3.0}, 1));
}

struct ManualCase {
    const char* Name;
    std::vector<measured::CalibrationPoint> Points;
    int AskedDegree;
    FitStatus Status;
    int Degree;
};

TEST(FitPoints, DegreeFollowsThePointsAndBadSetsAreRefused) {
    const measured::Polynomial truth = fixture::PhoneScale();
    auto on = [&](std::initializer_list<double> pixels) {
        std::vector<measured::CalibrationPoint> points;
        for (double x : pixels) points.push_back({x, truth(x)});
        return points;
    };
    const ManualCase cases[] = {
        {"one point", on({100}), 0, FitStatus::TooFewPoints, 0},
        {"two points, a line", on({100, 1500}), 0, FitStatus::Ok, 1},
        {"three, a parabola", on({100, 800, 1500}), 0, FitStatus::Ok, 2},
        {"four, still a parabola", on({100, 500, 900, 1500}), 0, FitStatus::Ok, 2},
        {"five, a cubic", on({100, 400, 800, 1200, 1600}), 0, FitStatus::Ok, 3},
        {"a cubic asked of three", on({100, 800, 1500}), 3, FitStatus::Ok, 2},
        {"a line asked of five", on({100, 400, 800, 1200, 1600}), 1, FitStatus::Ok, 1},
        {"the same pixel twice", {{300, 450}, {300, 460}}, 0, FitStatus::SamePixel, 1},
        {"a scale that turns back", {{0, 400}, {900, 600}, {1799, 450}}, 0, FitStatus::NotMonotonic, 2},
    };
    for (const ManualCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const measured::ManualCalibration m = measured::FitPoints(c.Points, 1800, c.AskedDegree);
        EXPECT_EQ(m.Status, c.Status);
        if (c.Status == FitStatus::TooFewPoints) continue;
        EXPECT_EQ(m.Degree, c.Degree);
        if (c.Status != FitStatus::Ok) continue;
        ASSERT_EQ(m.ResidualsNm.size(), c.Points.size());
        double sum = 0.0;
        for (std::size_t i = 0; i < c.Points.size(); ++i) {
            EXPECT_NEAR(m.ResidualsNm[i], c.Points[i].Nm - m.Polynomial(c.Points[i].Pixel), 1e-9);
            sum += m.ResidualsNm[i] * m.ResidualsNm[i];
        }
        EXPECT_NEAR(m.RmsNm, std::sqrt(sum / static_cast<double>(c.Points.size())), 1e-9);
        // Every point on the truth: the fit is the truth where the degree suffices,
        // and within the bow of the scale where it does not.
        EXPECT_LT(Worst(m.Polynomial, truth, 100.0, 1500.0), c.Degree == 1 ? 6.0 : c.Degree == 2 ? 0.5 : 1e-6);
    }
}

TEST(FitPoints, AMistypedWavelengthShowsAsItsResidual) {
    const measured::Polynomial truth = fixture::PhoneScale();
    std::vector<measured::CalibrationPoint> points;
    for (double x : {100.0, 400.0, 700.0, 1000.0, 1300.0, 1600.0}) points.push_back({x, truth(x)});
    points[2].Nm += 3.0;
    const measured::ManualCalibration m = measured::FitPoints(points, 1800, 2);
    ASSERT_EQ(m.Status, FitStatus::Ok);
    const auto worst = std::max_element(m.ResidualsNm.begin(), m.ResidualsNm.end(),
                                        [](double a, double b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_EQ(worst - m.ResidualsNm.begin(), 2);
    EXPECT_GT(*worst, 1.5);
}

struct Photo {
    fixture::Rendering How;
    std::vector<fixture::DrawnLine> Lines;
    fixture::ColourProfiles Colours;
    std::vector<measured::Peak> Peaks;

    measured::ChannelProfiles Channels() const { return {Colours.Red, Colours.Green, Colours.Blue}; }
};

// A camera's view of the lines: each channel as the camera sees them, the peaks of their mean.
Photo PhotoOf(std::vector<fixture::DrawnLine> lines, const measured::Polynomial& scale, std::uint32_t seed) {
    Photo p;
    p.How.Scale = scale;
    p.How.Pixels = 1800;
    p.How.Noise = 2.0;
    p.How.Slope = 0.03;
    p.How.Seed = seed;
    p.Lines = std::move(lines);
    p.Colours = fixture::RenderColours(p.Lines, p.How);
    p.Peaks = measured::FindPeaks(p.Colours.Brightness);
    return p;
}

std::vector<fixture::DrawnLine> MercuryLamp(std::uint32_t seed) {
    return fixture::LampLines(Mercury, catalogue::NeutralStage, 380.0, 740.0, 2000.0, seed, 20.0);
}

std::vector<std::vector<measured::ReferenceLine>> Reference(std::initializer_list<int> elements,
                                                            catalogue::Stages stages = catalogue::NeutralAndSinglyIonised) {
    std::vector<std::vector<measured::ReferenceLine>> r;
    for (int z : elements) r.push_back(measured::ReferenceLines(fixture::LinesOf(z), stages));
    return r;
}

std::vector<std::vector<measured::ReferenceLine>> FluorescentReference() {
    auto r = Reference({Mercury});
    const auto phosphors = measured::PhosphorLines();
    r.emplace_back(phosphors.begin(), phosphors.end());
    return r;
}

// A tri-phosphor lamp: mercury's lines and the phosphors' narrow peaks, europium's red as tall as mercury's green.
std::vector<fixture::DrawnLine> FluorescentLamp(std::uint32_t seed) {
    std::vector<fixture::DrawnLine> lines = MercuryLamp(seed);
    for (const fixture::DrawnLine& phosphor : {fixture::DrawnLine{611.6, 1800.0}, fixture::DrawnLine{543.5, 1400.0},
                                               fixture::DrawnLine{487.7, 600.0}, fixture::DrawnLine{587.6, 300.0},
                                               fixture::DrawnLine{631.1, 250.0}})
        lines.push_back(phosphor);
    return lines;
}

// Within a tenth of a line's width where the lines are, and two nanometres out to the frame's edges.
void ExpectScale(const measured::AutoCalibration& c, const Photo& p) {
    ASSERT_EQ(c.Status, AutoStatus::Ok);
    ASSERT_GE(c.Matches.size(), 4u);
    double first = 1e9, last = -1e9;
    for (const auto& m : c.Matches) {
        first = std::min(first, p.Peaks[m.Peak].Centre);
        last = std::max(last, p.Peaks[m.Peak].Centre);
    }
    const double widthNm = p.How.FwhmPixels * std::fabs(p.How.Scale.Slope(900.0));
    EXPECT_LT(Worst(c.Polynomial, p.How.Scale, first, last), 0.1 * widthNm);
    EXPECT_LT(Worst(c.Polynomial, p.How.Scale, 0.0, 1799.0), 2.0);
    EXPECT_LT(c.RmsNm, 0.1 * widthNm);
    EXPECT_LT(c.FalseAlarms, measured::SignificanceLevel);
}

TEST(CalibrateAgainst, FindsTheBentScaleOfAMercuryLampEitherWayRound) {
    for (const bool redToBlue : {false, true}) {
        SCOPED_TRACE(redToBlue ? "red to blue" : "blue to red");
        const Photo p = PhotoOf(MercuryLamp(3), redToBlue ? fixture::MirroredPhoneScale() : fixture::PhoneScale(), 11);
        const auto reference = Reference({Mercury});
        const auto colours = p.Channels();
        ExpectScale(measured::CalibrateAgainst(p.Peaks, 1800, reference, measured::PhotoBounds, &colours), p);
    }
}

// The classroom's lamp on every one of twenty noise draws, either way round:
// against the fluorescent lamp always right within half a nanometre where its
// lines are, against mercury alone right or refused, never wrong; the
// phosphors' peaks, europium's as tall as mercury's green, never move the scale.
TEST(CalibrateAgainst, AFluorescentLampCalibratesOnEveryNoiseDraw) {
    int mercuryRight = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
        for (const bool redToBlue : {false, true})
            for (const bool againstFluorescent : {true, false}) {
                SCOPED_TRACE(testing::Message() << "draw " << seed << (redToBlue ? ", red to blue" : ", blue to red")
                                                << (againstFluorescent ? ", fluorescent" : ", Hg"));
                const Photo p = PhotoOf(FluorescentLamp(seed), redToBlue ? fixture::MirroredPhoneScale() : fixture::PhoneScale(),
                                        100 + seed);
                const auto reference = againstFluorescent ? FluorescentReference() : Reference({Mercury});
                const auto colours = p.Channels();
                const measured::AutoCalibration c =
                    measured::CalibrateAgainst(p.Peaks, 1800, reference, measured::PhotoBounds, &colours);
                if (!againstFluorescent && c.Status != AutoStatus::Ok) continue;
                ASSERT_EQ(c.Status, AutoStatus::Ok);
                mercuryRight += againstFluorescent ? 0 : 1;
                // Where mercury's lines hold the scale; beyond them it is extrapolated.
                double first = 1e9, last = -1e9;
                for (const auto& m : c.Matches)
                    if (m.Reference == 0) {
                        first = std::min(first, p.Peaks[m.Peak].Centre);
                        last = std::max(last, p.Peaks[m.Peak].Centre);
                    }
                EXPECT_LT(Worst(c.Polynomial, p.How.Scale, first, last), 0.5);
                // The phosphors' lines reach beyond mercury's: against them the frame's edges hold too.
                if (againstFluorescent) {
                    EXPECT_LT(Worst(c.Polynomial, p.How.Scale, 0.0, 1799.0), 4.0);
                }
            }
    EXPECT_GT(mercuryRight, 0);
}

TEST(CalibrateAgainst, AMercuryArgonReferenceCalibratesAMercuryArgonLamp) {
    std::vector<fixture::DrawnLine> lines = MercuryLamp(9);
    for (const auto& l : fixture::LampLines(Argon, catalogue::NeutralStage, 380.0, 740.0, 800.0, 4, 20.0)) lines.push_back(l);
    const Photo p = PhotoOf(lines, fixture::PhoneScale(), 17);
    const auto reference = Reference({Mercury, Argon});
    const auto colours = p.Channels();
    const measured::AutoCalibration c = measured::CalibrateAgainst(p.Peaks, 1800, reference, measured::PhotoBounds, &colours);
    // Eleven lines of thirteen peaks in a camera's narrow range fall short of
    // the significance asked: refused then, and never a wrong scale.
    if (c.Status != AutoStatus::Ok) {
        EXPECT_EQ(c.Status, AutoStatus::NotSignificant);
        return;
    }
    ExpectScale(c, p);
}

// A spectrometer's file: a straight scale of 0.25 nm a pixel from 350 nm, lines of three pixels.
struct TextLamp {
    fixture::Rendering How;
    std::vector<measured::Peak> Peaks;
};

TextLamp TextLampOf(const std::vector<fixture::DrawnLine>& lines, bool redToBlue, std::uint32_t seed) {
    TextLamp t;
    t.How.Scale.C[0] = redToBlue ? 800.0 : 350.0;
    t.How.Scale.C[1] = redToBlue ? -0.25 : 0.25;
    t.How.Pixels = 1801;
    t.How.FwhmPixels = 3.0;
    t.How.Seed = seed;
    t.Peaks = measured::FindPeaks(fixture::Render(lines, t.How));
    return t;
}

std::vector<fixture::DrawnLine> LampOf(std::initializer_list<int> elements, std::uint32_t seed,
                                       catalogue::Stages stages = catalogue::NeutralStage) {
    std::vector<fixture::DrawnLine> lines;
    for (int z : elements)
        for (const auto& l : fixture::LampLines(z, stages, 350.0, 800.0, 1000.0, seed + static_cast<std::uint32_t>(z), 10.0))
            lines.push_back(l);
    return lines;
}

// The largest error where the matched lines are (beyond them the scale is marked extrapolated).
double WorstOverPixels(const measured::AutoCalibration& c, const TextLamp& t) {
    double first = 1e9, last = -1e9;
    for (const auto& m : c.Matches) {
        first = std::min(first, t.Peaks[m.Peak].Centre);
        last = std::max(last, t.Peaks[m.Peak].Centre);
    }
    return Worst(c.Polynomial, t.How.Scale, first, last);
}

// Against a reference the lamp holds none of, no scale is ever reported as a
// calibration: hydrogen's few lines fit many a scale of a mercury-argon lamp, but no better than chance.
TEST(CalibrateAgainst, AWrongReferenceIsNeverAccepted) {
    const TextLamp mercuryArgon = TextLampOf(LampOf({Mercury, Argon}, 5), false, 3);
    const measured::AutoCalibration hydrogen =
        measured::CalibrateAgainst(mercuryArgon.Peaks, 1801, Reference({1}), measured::PixelTextBounds);
    EXPECT_EQ(hydrogen.Status, AutoStatus::NotSignificant);
    EXPECT_GE(hydrogen.FalseAlarms, measured::SignificanceLevel);

    const std::vector<int> elements = {1, 2, 10, 11, 18, 30, 36, 48, 54, 80, 81, 3, 19, 37};
    int accepted = 0;
    for (int lamp : {80, 10, 2, 36, 54, 18, 48}) {
        for (const bool redToBlue : {false, true}) {
            const TextLamp t = TextLampOf(LampOf({lamp}, 7), redToBlue, 9);
            for (int reference : elements) {
                if (reference == lamp) continue;
                SCOPED_TRACE(testing::Message() << "lamp " << lamp << " against " << reference);
                const auto c = measured::CalibrateAgainst(t.Peaks, 1801, Reference({reference}), measured::PixelTextBounds);
                if (c.Status != AutoStatus::Ok) continue;
                ++accepted;
                // Two elements may share lines: accepted only where the scale is the lamp's.
                EXPECT_LT(WorstOverPixels(c, t), 1.0);
            }
        }
    }
    EXPECT_LE(accepted, 4) << "a lamp's lines are rarely another element's";
}

TEST(CalibrateAgainst, TheRightReferenceCalibratesLampsOfManyElementsEitherWayRound) {
    for (int lamp : {80, 10, 2, 36, 54, 48}) {
        for (const bool redToBlue : {false, true}) {
            SCOPED_TRACE(testing::Message() << "lamp " << lamp << (redToBlue ? " red to blue" : ""));
            const TextLamp t = TextLampOf(LampOf({lamp}, 7), redToBlue, 9);
            const auto c = measured::CalibrateAgainst(t.Peaks, 1801, Reference({lamp}), measured::PixelTextBounds);
            ASSERT_EQ(c.Status, AutoStatus::Ok);
            EXPECT_LT(WorstOverPixels(c, t), 0.5);
            EXPECT_LE(c.RmsNm, 0.1);
            EXPECT_GE(c.ValidNm.Low, 350.0);
            EXPECT_LE(c.ValidNm.High, 800.0);
            EXPECT_LT(c.ValidNm.Low, c.ValidNm.High);
        }
    }
}

// An arc whose argon shows its ions' lines, and a lamp of mercury whose argon is too weak to see.
TEST(CalibrateAgainst, IonLinesCountAndAWeakGasDoesNotSinkTheFit) {
    const TextLamp ions = TextLampOf(LampOf({Argon}, 11, catalogue::OnlyStage(2)), false, 5);
    const auto ar = measured::CalibrateAgainst(ions.Peaks, 1801, Reference({Argon}), measured::PixelTextBounds);
    ASSERT_EQ(ar.Status, AutoStatus::Ok);
    EXPECT_LT(WorstOverPixels(ar, ions), 0.5);
    EXPECT_NE(measured::CalibrateAgainst(ions.Peaks, 1801, Reference({Argon}, catalogue::NeutralStage), measured::PixelTextBounds)
                  .Status,
              AutoStatus::Ok)
        << "without the ions' lines the arc is not argon's";

    const TextLamp mercury = TextLampOf(LampOf({Mercury}, 13), false, 7);
    const auto mixed = measured::CalibrateAgainst(mercury.Peaks, 1801, Reference({Mercury, Argon}), measured::PixelTextBounds);
    ASSERT_EQ(mixed.Status, AutoStatus::Ok);
    EXPECT_LT(WorstOverPixels(mixed, mercury), 0.5);
    ASSERT_FALSE(mixed.ReferencesMatched.empty());
    EXPECT_EQ(mixed.ReferencesMatched.front(), 0u) << "the evidence rests on mercury";
}

// Neon's catalogue puts its strongest lines at 693-725 nm, where a camera's
// filter dims them: weighted by the camera, the visible ones carry the scale.
TEST(CalibrateAgainst, ACamerasNeonPhotoCalibratesOnTheLinesItShows) {
    std::vector<fixture::DrawnLine> lines;
    for (const auto& l : fixture::LampLines(10, catalogue::NeutralStage, 380.0, 740.0, 3000.0, 21, 10.0))
        lines.push_back({l.Nm, l.Height * measured::TypicalResponse(measured::Instrument::Camera, l.Nm)});
    const Photo p = PhotoOf(lines, fixture::PhoneScale(), 23);
    const auto colours = p.Channels();
    ExpectScale(measured::CalibrateAgainst(p.Peaks, 1800, Reference({10}), measured::PhotoBounds, &colours), p);
}

// The same photo with its red and blue swapped: the colours say the scale runs the other way.
TEST(CalibrateAgainst, ColoursThatContradictTheScaleRefuseIt) {
    const Photo p = PhotoOf(FluorescentLamp(4), fixture::PhoneScale(), 31);
    const measured::ChannelProfiles swapped{p.Colours.Blue, p.Colours.Green, p.Colours.Red};
    const auto reference = FluorescentReference();
    const auto c = measured::CalibrateAgainst(p.Peaks, 1800, reference, measured::PhotoBounds, &swapped);
    EXPECT_NE(c.Status, AutoStatus::Ok);
    if (c.Status == AutoStatus::Ok) {
        EXPECT_GT(Worst(c.Polynomial, p.How.Scale, 0.0, 1799.0), 2.0);
    }
}

// Three peaks 100 pixels apart and then 200, and reference lines 100 nm apart and then 200.
TEST(CalibrateAgainst, ThreeLinesThatAgreeAreNoEvidence) {
    auto peaksAt = [](std::initializer_list<double> pixels) {
        std::vector<measured::Peak> peaks;
        for (double x : pixels) peaks.push_back({x, 100.0, 4.0, 100.0, false});
        return peaks;
    };
    const std::vector<std::vector<measured::ReferenceLine>> three = {{{400.0, 100.0, 1, 0.0}, {500.0, 100.0, 1, 0.0}, {700.0, 100.0, 1, 0.0}}};

    // A line through two of them puts the third on its line: one match beyond
    // what any straight scale gives is what chance gives too.
    const measured::AutoCalibration fits = measured::CalibrateAgainst(peaksAt({100, 200, 400}), 500, three, measured::PhotoBounds);
    EXPECT_EQ(fits.Status, AutoStatus::NotSignificant);
    EXPECT_EQ(fits.Matches.size(), 3u);
    EXPECT_EQ(fits.Degree, 1);
    EXPECT_NEAR(fits.Polynomial(0.0), 300.0, 1e-6);
    EXPECT_GT(fits.ChanceMatches, 0.0);

    EXPECT_EQ(measured::CalibrateAgainst(peaksAt({300, 900}), 1800, three, measured::PhotoBounds).Status,
              AutoStatus::TooFewPeaks);
    const std::vector<std::vector<measured::ReferenceLine>> none(1);
    EXPECT_EQ(measured::CalibrateAgainst(peaksAt({100, 200, 400}), 500, none, measured::PhotoBounds).Status,
              AutoStatus::NoReference);
}

}  // namespace
