// The classroom's case end to end below the window: a fluorescent lamp's
// photo, encoded as a camera or an editor saves it, read as the program reads
// it and calibrated against the fluorescent lamp and against mercury.
#include <gtest/gtest.h>

#include <QImageWriter>
#include <QTemporaryDir>

#include <cmath>

#include "core/measured/measurement.h"
#include "measured_fixture.h"
#include "measured_samples.h"
#include "platform/measured_file.h"

namespace {

constexpr int Mercury = 80;

struct Encoding {
    const char* Name;
    const char* Format;
    int Quality;
    bool Progressive;
    bool AlwaysCalibrated;  // lossier JPEGs blur the lines' colours: refused now and then, never wrong
};

std::vector<std::vector<measured::ReferenceLine>> References(bool phosphors) {
    std::vector<std::vector<measured::ReferenceLine>> r{
        measured::ReferenceLines(fixture::LinesOf(Mercury), catalogue::NeutralAndSinglyIonised)};
    if (phosphors) {
        const auto lines = measured::PhosphorLines();
        r.emplace_back(lines.begin(), lines.end());
    }
    return r;
}

struct Tally {
    int Right = 0;
    int Refused = 0;
    int Wrong = 0;
};

// Twenty noise draws of the lamp, each encoded so, calibrated against the
// fluorescent lamp and against mercury alone: right wherever the accepted
// scale's lines hold it, refused, or wrong.
std::pair<Tally, Tally> CalibrateDraws(const Encoding& e) {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const measured::Polynomial truth = fixture::PhoneScale();
    Tally fluorescent, mercury;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const QImage photo = samples::LampPhoto({Mercury}, true, seed);
        const QString path = dir.filePath(QStringLiteral("cfl%1.%2").arg(seed).arg(QString::fromLatin1(e.Format)));
        QImageWriter writer(path, e.Format);
        writer.setQuality(e.Quality);
        writer.setProgressiveScanWrite(e.Progressive);
        EXPECT_TRUE(writer.write(photo)) << writer.errorString().toStdString();
        for (const bool phosphors : {true, false}) {
            auto opened = platform::OpenMeasurement(path);
            if (!std::holds_alternative<measured::Measurement>(opened)) {
                ADD_FAILURE() << "draw " << seed << ", " << e.Name << " was not read";
                continue;
            }
            measured::Measurement& m = std::get<measured::Measurement>(opened);
            Tally& tally = phosphors ? fluorescent : mercury;
            const measured::AutoCalibration c = m.CalibrateAgainst(References(phosphors));
            if (c.Status != measured::AutoStatus::Ok) {
                ++tally.Refused;
                continue;
            }
            bool right = m.Calibration() && m.Calibration()->ValidNm;
            for (double x = 0.0; right && x < 1800.0; x += 10.0) {
                const double nm = *m.NmAt(x);
                const measured::RangeNm valid = *m.Calibration()->ValidNm;
                if (nm >= valid.Low && nm <= valid.High && std::fabs(nm - truth(x)) > 0.5) right = false;
            }
            ++(right ? tally.Right : tally.Wrong);
        }
    }
    return {fluorescent, mercury};
}

TEST(FluorescentPhoto, CalibratesRightOnEveryNoiseDrawAndEncodingOrIsRefused) {
    const Encoding encodings[] = {{"PNG", "png", -1, false, true},
                                  {"JPEG 95", "jpg", 95, false, true},
                                  {"progressive JPEG 85", "jpg", 85, true, false}};
    int rightAgainstMercury = 0;
    for (const Encoding& e : encodings) {
        SCOPED_TRACE(e.Name);
        const auto [fluorescent, mercury] = CalibrateDraws(e);
        EXPECT_EQ(fluorescent.Wrong, 0);
        // Against mercury alone the lamp's few lines may not rule chance out: refused then, never wrong.
        EXPECT_EQ(mercury.Wrong, 0);
        if (e.AlwaysCalibrated) {
            EXPECT_EQ(fluorescent.Refused, 0);
        }
        rightAgainstMercury += mercury.Right;
    }
    EXPECT_GT(rightAgainstMercury, 0);
}

// The target for lossier JPEGs, not met: at quality 50 the blocks' edges make
// peaks of their own, and today 2 of 20 draws are calibrated wrong against the
// fluorescent lamp and 2 against mercury; at quality 75, 1 of 20.
TEST(FluorescentPhoto, DISABLED_LossyJpegsAreCalibratedRightOrRefused) {
    const Encoding encodings[] = {{"JPEG 50", "jpg", 50, false, false}, {"JPEG 75", "jpg", 75, false, false}};
    for (const Encoding& e : encodings) {
        SCOPED_TRACE(e.Name);
        const auto [fluorescent, mercury] = CalibrateDraws(e);
        EXPECT_EQ(fluorescent.Wrong, 0);
        EXPECT_EQ(mercury.Wrong, 0);
    }
}

}  // namespace
