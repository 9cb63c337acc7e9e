// Arbitrary bytes as a line-list file, CSV or tab-delimited as its header
// says, read as the builder reads an input: with no spectrum given and with
// one for a single-spectrum export, then assembled. Bad input may only end in
// BuildError, whose message must be printable; every line read must fit a record.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "catalog.h"
#include "line_list.h"
#include "require.h"

using namespace catalog_build;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::optional<Spectrum> spectrum :
         {std::optional<Spectrum>{}, std::optional<Spectrum>{{26, 4}}}) {
        std::istringstream in(text);
        try {
            const LineFile file = ParseLineList(in, "fuzz.csv", spectrum);
            for (const Line& line : file.Lines) {
                Require(line.Z >= 1 && line.Z <= 99 && line.Stage >= LowestStage &&
                        line.Stage <= HighestStage);
                Require(WavelengthFitsField(line.Wavelength));
                (void)FormatRecord(line);
            }
            const Catalogue catalogue = AssembleCatalog({file}, spectrum.has_value());
            Require(catalogue.Files.size() == 1 && catalogue.Files[0].Used == catalogue.Lines.size());
        } catch (const BuildError& e) {
            for (const char* c = e.what(); *c; ++c) Require(*c >= ' ' && *c <= '~');
        }
    }
    (void)ParseSpectrum(text);
    (void)ParseExportIntensity(text);
    return 0;
}
