#include "medium.h"

namespace catalog_build {

namespace {

constexpr int HandbookRounds = 10;  // settles in three; the rest costs nothing once stable

double EdlenIndex(double airAngstroms) {
    const double s = 1.0 / ((airAngstroms / 1e4) * (airAngstroms / 1e4));
    const double ns = 1.0 + 1e-8 * (8342.54 + 2406147.0 / (130.0 - s) + 15998.0 / (38.9 - s));
    return 1.0 + 101325.0 * (ns - 1.0) * (1.0 + 1e-8 * 0.601 * 101325.0) / 96095.43;
}

}  // namespace

bool InAirRange(double angstroms) {
    return angstroms >= AirRangeLow && angstroms <= AirRangeHigh;
}

double VacuumToAir(double vacuumAngstroms) {
    const double sigma2 = (1e4 / vacuumAngstroms) * (1e4 / vacuumAngstroms);
    const double n = 1.0 + 1e-8 * (8060.51 + 2480990.0 / (132.274 - sigma2) + 17455.7 / (39.32957 - sigma2));
    return vacuumAngstroms / n;
}

double HandbookAir(double storedAngstroms) {
    double air = storedAngstroms;
    for (int round = 0; round < HandbookRounds; ++round) {
        const double next = storedAngstroms / EdlenIndex(air);
        if (next == air) break;
        air = next;
    }
    return air;
}

PlacedWavelength PlaceVacuum(double vacuumAngstroms) {
    if (InAirRange(vacuumAngstroms)) return {VacuumToAir(vacuumAngstroms), true};
    return {vacuumAngstroms, false};
}

PlacedWavelength PlaceStrong(double storedAngstroms) {
    if (InAirRange(storedAngstroms)) return {HandbookAir(storedAngstroms), true};
    return {storedAngstroms, false};
}

PlacedWavelength PlaceExportAir(double angstroms) {
    return {angstroms, InAirRange(angstroms)};
}

}  // namespace catalog_build
