#include "medium.h"

#include <gtest/gtest.h>

namespace catalog_build {
namespace {

TEST(VacuumToAir, MatchesNistCheckValues) {
    EXPECT_NEAR(VacuumToAir(6564.61), 6562.80, 0.005);  // H I
    EXPECT_NEAR(VacuumToAir(5891.58), 5889.95, 0.005);  // Na I
}

TEST(HandbookAir, RecoversPublishedAirWavelengths) {
    const struct {
        double Stored, Published, Tolerance;
    } cases[] = {
        {5891.67229935755, 5889.950, 1e-6},   // Na I D2, the file's full value
        {5897.647987677903, 5895.924, 1e-6},  // Na I D1
        {4862.7114, 4861.2786, 1e-4},         // H I, the value rounded as the README quotes it
        {6564.7646, 6562.852, 1e-3},
    };
    for (const auto& c : cases) EXPECT_NEAR(HandbookAir(c.Stored), c.Published, c.Tolerance) << c.Stored;
}

// Air from 2000 to 20000 Angstroms, both ends included, decided on the value
// the source gives; the wavelength stored is the one of that medium.
TEST(Medium, AirRangeBoundaries) {
    const struct {
        double Angstroms;
        bool InAir;
    } cases[] = {{1999.9, false}, {2000.0, true}, {6000.0, true}, {20000.0, true}, {20000.1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Angstroms);
        const PlacedWavelength vacuum = PlaceVacuum(c.Angstroms);
        EXPECT_EQ(vacuum.InAir, c.InAir);
        EXPECT_DOUBLE_EQ(vacuum.Angstroms, c.InAir ? VacuumToAir(c.Angstroms) : c.Angstroms);

        const PlacedWavelength strong = PlaceStrong(c.Angstroms);
        EXPECT_EQ(strong.InAir, c.InAir);
        EXPECT_DOUBLE_EQ(strong.Angstroms, c.InAir ? HandbookAir(c.Angstroms) : c.Angstroms);

        const PlacedWavelength air = PlaceExportAir(c.Angstroms);
        EXPECT_EQ(air.InAir, c.InAir);
        EXPECT_DOUBLE_EQ(air.Angstroms, c.Angstroms);
    }
}

TEST(Medium, AirIsShorterThanVacuumByAboutTheIndex) {
    for (double vacuum : {2000.0, 5000.0, 20000.0}) {
        const double air = VacuumToAir(vacuum);
        EXPECT_LT(air, vacuum);
        EXPECT_GT(air, vacuum / 1.00033);
        EXPECT_LT(air, vacuum / 1.00026);
    }
}

}  // namespace
}  // namespace catalog_build
