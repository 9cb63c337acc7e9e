#include "line_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "element_symbols.h"
#include "medium.h"

namespace catalog_build {

namespace {

constexpr std::size_t MaxRemarks = 2;
constexpr double NanometreToAngstrom = 10.0;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// CSV fields with RFC 4180 quoting; the spreadsheet guard ="..." that NIST
// puts around some values is taken off as well.
std::vector<std::string> SplitCsv(std::string_view row) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            if (c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    for (auto& f : fields) {
        std::string_view v = Trim(f);
        if (v.size() >= 3 && v.substr(0, 2) == "=\"" && v.back() == '"') v = v.substr(2, v.size() - 3);
        f = std::string(Trim(v));
    }
    return fields;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int FindColumn(const std::vector<std::string>& header, std::string_view name) {
    const auto it = std::find(header.begin(), header.end(), name);
    return it == header.end() ? -1 : static_cast<int>(it - header.begin());
}

struct Columns {
    Source Kind = Source::Asd;
    int Element = -1, Wavelength = -1, Intensity = -1, Stage = -1, Unit = -1, Note = -1;
    double ExportScale = 1.0;  // export: Angstroms per unit of the wavelength column
    bool ExportAir = false;    // export: the wavelength column is the air one
};

std::optional<Columns> ColumnsOf(const std::vector<std::string>& header) {
    Columns c;
    c.Element = FindColumn(header, "element");
    if (c.Element < 0) return std::nullopt;
    if (FindColumn(header, "sp_num") >= 0) {
        c.Kind = Source::NistExport;
        c.Stage = FindColumn(header, "sp_num");
        c.Intensity = FindColumn(header, "intens");
        // The vacuum column, when there, converts by the one rule used for ASD.
        const struct {
            const char* Name;
            double Scale;
            bool Air;
        } choices[] = {{"obs_wl_vac(A)", 1.0, false},
                       {"obs_wl_vac(nm)", NanometreToAngstrom, false},
                       {"obs_wl_air(A)", 1.0, true},
                       {"obs_wl_air(nm)", NanometreToAngstrom, true}};
        for (const auto& choice : choices) {
            c.Wavelength = FindColumn(header, choice.Name);
            if (c.Wavelength >= 0) {
                c.ExportScale = choice.Scale;
                c.ExportAir = choice.Air;
                break;
            }
        }
        if (c.Intensity < 0 || c.Wavelength < 0) return std::nullopt;
        return c;
    }
    c.Wavelength = FindColumn(header, "wavelength");
    c.Intensity = FindColumn(header, "intensity");
    c.Stage = FindColumn(header, "state");
    c.Unit = FindColumn(header, "unit");
    c.Note = FindColumn(header, "note");
    c.Kind = c.Note >= 0 ? Source::Strong : Source::Asd;
    if (c.Wavelength < 0 || c.Intensity < 0 || c.Stage < 0 || c.Unit < 0) return std::nullopt;
    return c;
}

class RowReader {
public:
    RowReader(const std::string& name, std::size_t lineNumber) : name_(name), lineNumber_(lineNumber) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw BuildError(name_ + ":" + std::to_string(lineNumber_) + ": " + what);
    }

    int AtomicNumber(const std::string& symbol) const {
        const int z = AtomicNumberOf(symbol);
        if (z == 0) Fail("unknown element symbol '" + symbol + "'");
        return z;
    }

    int Stage(const std::string& text) const {
        const auto value = ParseNumber(text);
        if (!value || *value != std::floor(*value) || *value < LowestStage || *value > HighestStage)
            Fail("stage '" + text + "' outside 1..5");
        return static_cast<int>(*value);
    }

    double Wavelength(const std::string& text) const {
        const auto value = ParseNumber(text);
        if (!value) Fail("wavelength '" + text + "' is not a number");
        if (*value <= 0.0) Fail("wavelength '" + text + "' is not above 0");
        return *value;
    }

    double Intensity(const std::string& text) const {
        if (text.empty()) return 0.0;
        const auto value = ParseNumber(text);
        if (!value || *value < 0.0) Fail("intensity '" + text + "' is not a number of 0 or more");
        return *value;
    }

    double UnitScale(const std::string& text) const {
        if (text == "A") return 1.0;
        if (text == "nm") return NanometreToAngstrom;
        Fail("unit '" + text + "' is neither A nor nm");
    }

private:
    const std::string& name_;
    std::size_t lineNumber_;
};

Line ReadRow(const Columns& c, const std::vector<std::string>& f, const RowReader& row) {
    Line line;
    line.Z = row.AtomicNumber(f[c.Element]);
    line.Stage = row.Stage(f[c.Stage]);
    if (c.Kind == Source::NistExport) {
        const double angstroms = row.Wavelength(f[c.Wavelength]) * c.ExportScale;
        const PlacedWavelength placed = c.ExportAir ? PlaceExportAir(angstroms) : PlaceVacuum(angstroms);
        line.Wavelength = placed.Angstroms;
        line.InAir = placed.InAir;
        ExportIntensity intensity = ParseExportIntensity(f[c.Intensity]);
        line.Intensity = intensity.Value;
        line.Remarks = std::move(intensity.Remarks);
        return line;
    }
    const double angstroms = row.Wavelength(f[c.Wavelength]) * row.UnitScale(f[c.Unit]);
    const PlacedWavelength placed =
        c.Kind == Source::Strong ? PlaceStrong(angstroms) : PlaceVacuum(angstroms);
    line.Wavelength = placed.Angstroms;
    line.InAir = placed.InAir;
    line.Intensity = row.Intensity(f[c.Intensity]);
    if (c.Kind == Source::Strong) line.Remarks = RemarksFromNote(f[c.Note]);
    return line;
}

void AddRemark(std::string& remarks, char letter) {
    if (letter != 0 && remarks.size() < MaxRemarks && remarks.find(letter) == std::string::npos)
        remarks += letter;
}

}  // namespace

char RemarkLetter(char code) {
    switch (code) {
        case 'b':
            return 'B';
        case 'c':
            return 'C';
        case 'd':
        case 'D':
            return 'D';
        case 'h':
        case 'H':
            return 'H';
        case 'l':
            return 'L';
        case 'p':
            return 'P';
        case 'r':
            return 'R';
        case 's':
            return 'S';
        case 'w':
            return 'W';
        default:
            return 0;
    }
}

std::string RemarksFromNote(std::string_view note) {
    std::string remarks;
    for (const char code : note) AddRemark(remarks, RemarkLetter(code));
    return remarks;
}

ExportIntensity ParseExportIntensity(std::string_view text) {
    ExportIntensity result;
    const auto digits = text.find_first_of("0123456789");
    if (digits != std::string_view::npos) {
        const auto end = text.find_first_not_of("0123456789.", digits);
        const std::string_view number =
            text.substr(digits, end == std::string_view::npos ? end : end - digits);
        if (const auto value = ParseNumber(number)) result.Value = *value;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "hfs") == 0) {
            i += 2;
        } else if (text.compare(i, 2, "bl") == 0) {
            i += 1;
        } else {
            AddRemark(result.Remarks, RemarkLetter(text[i]));
        }
    }
    return result;
}

LineFile ParseLineList(std::istream& in, const std::string& name) {
    LineFile file;
    std::optional<Columns> columns;
    std::size_t headerFields = 0;
    std::string text;
    for (std::size_t lineNumber = 1; std::getline(in, text); ++lineNumber) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (lineNumber == 1 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        if (Trim(text).empty()) continue;
        const RowReader row(name, lineNumber);
        if (!columns) {
            std::string_view header = Trim(text);
            if (header.front() == '#') header.remove_prefix(1);
            const std::vector<std::string> fields = SplitCsv(header);
            columns = ColumnsOf(fields);
            if (!columns) row.Fail("not a known line-list header: " + std::string(header));
            headerFields = fields.size();
            file.Kind = columns->Kind;
            continue;
        }
        const std::vector<std::string> fields = SplitCsv(text);
        if (fields.size() != headerFields)
            row.Fail("malformed row: " + std::to_string(fields.size()) + " fields where the header has " +
                     std::to_string(headerFields));
        // The export lists lines known only from theory with no observed wavelength.
        if (columns->Kind == Source::NistExport && fields[columns->Wavelength].empty()) continue;
        file.Lines.push_back(ReadRow(*columns, fields, row));
    }
    if (in.bad()) throw BuildError(name + ": read error");
    if (!columns) throw BuildError(name + ": empty file, no header");
    return file;
}

LineFile ReadLineList(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BuildError(path.string() + ": cannot open");
    return ParseLineList(in, path.string());
}

std::vector<std::filesystem::path> CollectInputFiles(const std::vector<std::string>& inputs) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const std::string& input : inputs) {
        std::error_code ec;
        if (fs::is_directory(input, ec)) {
            std::vector<fs::path> found;
            for (fs::recursive_directory_iterator it(input, ec), end; !ec && it != end; it.increment(ec))
                if (it->is_regular_file() && it->path().extension() == ".csv") found.push_back(it->path());
            if (ec) throw BuildError(input + ": " + ec.message());
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::is_regular_file(input, ec)) {
            files.emplace_back(input);
        } else {
            throw BuildError(input + ": no such file or directory");
        }
    }
    return files;
}

}  // namespace catalog_build
