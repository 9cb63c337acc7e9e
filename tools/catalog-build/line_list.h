#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace catalog_build {

// A fault in the input or the output; the text names the file (and line).
class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int LowestStage = 1;
constexpr int HighestStage = 5;

// Which layout a file has, told by its header: the two of the nist-lines
// folder and the exports of the NIST ASD "Lines" form (CSV or tab-delimited).
enum class Source { Strong, Asd, NistExport };

// One line as it goes into the catalogue, its wavelength already in the medium
// of the record.
struct Line {
    int Z = 0;
    int Stage = 0;
    double Wavelength = 0.0;  // Angstroms
    bool InAir = false;
    double Intensity = 0.0;  // 0: the source gives none
    std::string Remarks;     // at most two of the record's remark letters
    std::size_t Row = 0;     // line number in its file, for messages
};

// Why a row of a file gives no record.
enum class PassReason {
    NoWavelength,      // an export row with neither an observed nor a Ritz wavelength
    NoIntensity,       // an ASD or export line without an intensity above 0
    ReplacedByExport,  // a NIST export holds the line's element and stage
    StrongStage,       // the strong lines give the line's element and stage
    AsdStage,          // a strong line above stage II: those stages come from the ASD lines
    NearStrongLine,    // --full: a strong line lies this close (the same line)
    Repeat,            // another line with the same element, stage, wavelength and medium is kept
};
std::string_view ReasonText(PassReason reason);

struct PassedRow {
    std::size_t Row = 0;
    PassReason Reason = PassReason::Repeat;
};

// An element and stage, as NIST names it: "Fe IV".
struct Spectrum {
    int Z = 0;
    int Stage = 0;
    auto operator<=>(const Spectrum&) const = default;
};
std::string SpectrumName(const Spectrum& spectrum);
// "Fe IV", "fe iv", "Fe_IV": a symbol and a Roman stage I..V; nullopt otherwise.
std::optional<Spectrum> ParseSpectrum(std::string_view text);
// The spectrum a file name gives ("downloads/Fe_IV.csv"), if it gives one.
std::optional<Spectrum> SpectrumOfFileName(const std::filesystem::path& path);

struct LineFile {
    Source Kind = Source::Asd;
    std::vector<Line> Lines;
    std::string Name;
    std::set<Spectrum> Spectra;         // every spectrum that a row names, or the file's one
    std::vector<PassedRow> PassedOver;  // rows the reader gives no line for
};

// The record's remark letter for one source code, or 0 when the code is no remark.
char RemarkLetter(char code);

// Handbook line codes: one letter each, "P" (persistent) is no remark.
std::string RemarksFromNote(std::string_view note);

// An intensity text of the NIST export ("500bl", "1000h", "(30)w"): the number
// and the remarks of its letter codes. Codes of more than one letter ("bl"
// blended, "hfs" hyperfine structure) are no remarks. A text without a number
// gives 0; one with a minus sign before the number, a second number ("1,000")
// or a number no double holds is faulty.
struct ExportIntensity {
    double Value = 0.0;
    std::string Remarks;
    std::string_view Fault;  // what is wrong with the text, as "is below 0"; empty when nothing
};
ExportIntensity ParseExportIntensity(std::string_view text);

// The first 40 bytes of a text from an input file, every byte outside
// printable ASCII escaped (\0, \t, \r, \n, \xHH), so that a message shows what
// is there and never puts raw bytes on the terminal.
std::string Printable(std::string_view text);

// "a FIFO", "a symbolic link", ...: what a file that is not a regular file is.
std::string FileTypeName(std::filesystem::file_type type);

// The longest line read: NIST's rows are a few hundred bytes.
constexpr std::size_t MaxLineBytes = 64 * 1024;

// Reads one line-list file; name is used in messages. spectrum is that of a
// single-spectrum export (one without element and sp_num columns); the
// columns win where a file has them. Throws BuildError.
LineFile ParseLineList(std::istream& in, const std::string& name,
                       std::optional<Spectrum> spectrum = std::nullopt);
// The spectrum given, or else the file name's.
LineFile ReadLineList(const std::filesystem::path& path, std::optional<Spectrum> spectrum = std::nullopt);

// A file inside an input folder that is not read, and why.
struct SkippedFile {
    std::filesystem::path Path;
    std::string Reason;
};

struct InputFiles {
    std::vector<std::filesystem::path> Read;
    std::vector<SkippedFile> Skipped;
};

// Files named on the command line, and the .csv and .tsv files below the
// directories named, each directory's files sorted by path so that every build
// reads them in the same order; every other entry below a directory is
// skipped with its reason. Throws BuildError for an input that cannot be read
// as a file or a folder.
InputFiles CollectInputFiles(const std::vector<std::string>& inputs);

}  // namespace catalog_build
