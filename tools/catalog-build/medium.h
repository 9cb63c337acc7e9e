#pragma once

namespace catalog_build {

// NIST shows wavelengths in air from 2000 to 20000 Angstroms (both included)
// and in vacuum outside.
constexpr double AirRangeLow = 2000.0;
constexpr double AirRangeHigh = 20000.0;

// A wavelength as it goes into a record: Angstroms, in the medium named.
struct PlacedWavelength {
    double Angstroms = 0.0;
    bool InAir = false;
};

bool InAirRange(double angstroms);

// Air wavelength of a vacuum wavelength, with the refractive index of standard
// air of Peck and Reeder (1972), as NIST converts.
double VacuumToAir(double vacuumAngstroms);

// The Handbook's published air wavelength behind a strong-lines value of 2000
// Angstroms or more: those values are the air wavelength times the modified
// Edlen index evaluated at the air wavelength, so dividing back is a fixed point.
double HandbookAir(double storedAngstroms);

// A true vacuum wavelength (ASD, a vacuum column of the NIST export).
PlacedWavelength PlaceVacuum(double vacuumAngstroms);

// A strong-lines value: vacuum as published below 2000 Angstroms, the
// published air value inside the air range, the value itself as vacuum above.
PlacedWavelength PlaceStrong(double storedAngstroms);

// A value of an air column of the NIST export: NIST's own output already gives
// vacuum outside the air range under that header.
PlacedWavelength PlaceExportAir(double angstroms);

}  // namespace catalog_build
