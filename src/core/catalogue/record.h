#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace catalogue {

constexpr std::size_t RecordSize = 60;
constexpr char CatalogFileName[] = "catalog.dat";

// Byte offsets and widths of the fields of one record.
constexpr std::size_t AtomicNumberTensByte = 0;
constexpr std::size_t AtomicNumberUnitsByte = 1;
constexpr std::size_t StageByte = 4;
constexpr std::size_t IntensityOffset = 6, IntensityWidth = 6;
constexpr std::size_t RemarksOffset = 12, RemarksWidth = 4;
constexpr std::size_t WavelengthOffset = 17, WavelengthWidth = 10;
constexpr std::size_t MediumByte = 28;
constexpr std::size_t CrByte = 58;
constexpr std::size_t LfByte = 59;

// Reads a decimal field as strtod does in the "C" locale, whatever the process
// locale; the text never runs on past the field. A field without a number, or
// one that reads as infinite or not-a-number, gives 0.
double ReadNumberField(const char* field, std::size_t width);

// One 60-byte line of catalog.dat.
struct CatalogRecord {
    std::array<char, RecordSize> Bytes{};

    char AtomicNumberUnits() const { return Bytes[AtomicNumberUnitsByte]; }
    char Stage() const { return Bytes[StageByte]; }
    double Intensity() const { return ReadNumberField(&Bytes[IntensityOffset], IntensityWidth); }
    // The four characters of the remarks field; only the 2nd and 3rd carry remarks.
    std::string Remarks() const { return std::string(&Bytes[RemarksOffset], RemarksWidth); }
    // In Angstroms.
    double Wavelength() const { return ReadNumberField(&Bytes[WavelengthOffset], WavelengthWidth); }
    char Medium() const { return Bytes[MediumByte]; }
    bool InAir() const { return Medium() == 'A'; }
    bool EndsWithCr() const { return Bytes[CrByte] == '\r'; }
};

}  // namespace catalogue
