#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "line_list.h"

namespace catalog_build {

// A strong line hides an ASD line of its element and stage lying this close
// in the same medium (the denser variant).
constexpr double StrongLineTolerance = 0.05;  // Angstroms

// The lines of the catalogue, in record order: ascending atomic number, within
// an element ascending wavelength. For each element and stage one source: a
// NIST export that holds it, else the strong lines for stages I and II, else
// the ASD lines; ASD and export lines need an intensity above 0. full adds the
// ASD lines to stages I and II that no strong line covers. Exact repeats are
// dropped. Throws BuildError naming the elements left without a line.
std::vector<Line> AssembleCatalog(const std::vector<LineFile>& files, bool full);

// The elements without a stage-I line, as "Fe (26), ..."; empty when none.
// The classroom set has one for every element, so a gap means the inputs are
// incomplete, though the catalogue still works.
std::string ElementsWithoutNeutralLines(const std::vector<Line>& lines);

// One 60-byte record, CR LF included.
std::string FormatRecord(const Line& line);

// The wavelength field: 10 characters, as many decimals as fit.
std::string FormatWavelength(double angstroms);

// The intensity field: 6 characters, rounded to a whole number and capped;
// blank when the source gives none, and at least 1 when it gives any.
std::string FormatIntensity(double intensity);

// Writes the records through a temporary file beside output and renames it,
// so that a failure leaves no partial catalogue. Throws BuildError.
void WriteCatalog(const std::filesystem::path& output, const std::vector<Line>& lines);

}  // namespace catalog_build
