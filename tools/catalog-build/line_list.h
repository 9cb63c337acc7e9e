#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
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
// folder and the CSV of the NIST ASD "Lines" form.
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
};

struct LineFile {
    Source Kind = Source::Asd;
    std::vector<Line> Lines;
};

// The record's remark letter for one source code, or 0 when the code is no remark.
char RemarkLetter(char code);

// Handbook line codes: one letter each, "P" (persistent) is no remark.
std::string RemarksFromNote(std::string_view note);

// An intensity text of the NIST export ("500bl", "1000h", "(30)w"): the number
// and the remarks of its letter codes. Codes of more than one letter ("bl"
// blended, "hfs" hyperfine structure) are no remarks.
struct ExportIntensity {
    double Value = 0.0;
    std::string Remarks;
};
ExportIntensity ParseExportIntensity(std::string_view text);

// Reads one line-list file; name is used in messages. Throws BuildError.
LineFile ParseLineList(std::istream& in, const std::string& name);
LineFile ReadLineList(const std::filesystem::path& path);

// Files named on the command line, and the .csv files below the directories
// named, each directory's files sorted by path so that every build reads them
// in the same order.
std::vector<std::filesystem::path> CollectInputFiles(const std::vector<std::string>& inputs);

}  // namespace catalog_build
