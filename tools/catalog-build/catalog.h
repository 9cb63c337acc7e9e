#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "line_list.h"

namespace catalog_build {

// A strong line hides an ASD line of its element and stage lying this close
// in the same medium (the denser variant).
constexpr double StrongLineTolerance = 0.05;  // Angstroms

// What one input file gave: its lines in the catalogue and, in row order,
// the rows that give none, each with its reason.
struct FileTally {
    std::size_t Used = 0;
    std::vector<PassedRow> PassedOver;
};

struct EmptyExport {
    std::size_t File = 0;
    std::optional<Spectrum> Of;  // nullopt: a multi-spectrum export without a row, so without a spectrum
};

struct Catalogue {
    std::vector<Line> Lines;                // in record order
    std::vector<FileTally> Files;           // one per input file, in their order
    std::vector<EmptyExport> EmptyExports;  // must fail the build: they would delete a stage
    std::vector<int> MissingElements;       // must fail the build: the program needs all 99
};

// The lines of the catalogue, in record order: ascending atomic number, within
// an element ascending wavelength. For each element and stage one source: a
// NIST export that gives a line of it, else the strong lines for stages I and
// II, else the ASD lines; ASD and export lines need an intensity above 0. full
// adds the ASD lines to stages I and II that no strong line covers. Exact
// repeats are dropped. A spectrum of a NIST export without any line is left
// to the folder's lines and named in EmptyExports, as is an export without any
// row.
Catalogue AssembleCatalog(const std::vector<LineFile>& files, bool full);

// "Fe (26), Tc (43)"
std::string ElementNames(const std::vector<int>& zs);

// The elements without a stage-I line, as "Fe (26), ..."; empty when none.
// The classroom set has one for every element, so a gap means the inputs are
// incomplete, though the catalogue still works.
std::string ElementsWithoutNeutralLines(const std::vector<Line>& lines);

// One 60-byte record, CR LF included.
std::string FormatRecord(const Line& line);

// The wavelength field: 10 characters, as many decimals as fit. Throws
// BuildError for a wavelength that does not fit.
std::string FormatWavelength(double angstroms);

// Whether the field holds the wavelength: it needs at most 10 characters and
// does not round to 0.
bool WavelengthFitsField(double angstroms);

// The intensity field: 6 characters, rounded to a whole number and capped;
// blank when the source gives none, and at least 1 when it gives any.
std::string FormatIntensity(double intensity);

// The permissions of the file output would replace, or nullopt when there is
// none. Throws BuildError when output exists and is not a regular file (a
// device, a FIFO, a folder, a symbolic link): the builder replaces only files.
std::optional<std::filesystem::perms> ExistingOutputPermissions(const std::filesystem::path& output);

// Writes the records through a temporary file beside output, synced and then
// renamed over it, so that a failure (a full disc, the file-size limit) leaves
// no partial catalogue and no temporary file. The file keeps the permissions
// of the one it replaces. Throws BuildError.
void WriteCatalog(const std::filesystem::path& output, const std::vector<Line>& lines);

}  // namespace catalog_build
