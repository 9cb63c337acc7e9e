#include "line_list.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include "catalog.h"
#include "core/catalogue/record.h"
#include "element_symbols.h"
#include "medium.h"

namespace catalog_build {

namespace {

constexpr std::size_t MaxRemarks = 2;
constexpr std::size_t ShownCharacters = 40;
constexpr std::size_t Utf16Probe = 64;  // bytes of the first line that tell UTF-16
constexpr double NanometreToAngstrom = 10.0;
constexpr std::array<std::string_view, HighestStage> RomanStages = {"I", "II", "III", "IV", "V"};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string Quoted(std::string_view text) {
    return "'" + Printable(text) + "'";
}

// Fields with RFC 4180 quoting, split at the delimiter (',' or tab). A quote
// inside an unquoted field is kept, and the delimiters between it and the next
// quote do not split, so that a bare spreadsheet guard ="a,b" stays one field.
// The guard ="..." that NIST puts around values is then taken off.
std::vector<std::string> SplitFields(std::string_view row, char delimiter) {
    enum class State { Start, Plain, BareQuote, Quoted };
    std::vector<std::string> fields;
    std::string field;
    State state = State::Start;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (state == State::Start) {
            if (c != delimiter && (c == ' ' || c == '\t')) continue;
            if (c == '"') {
                state = State::Quoted;
                continue;
            }
            state = State::Plain;
        }
        if (state == State::Quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < row.size() && row[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                state = State::Plain;
            }
        } else if (state == State::BareQuote) {
            field += c;
            if (c == '"') state = State::Plain;
        } else if (c == delimiter) {
            fields.push_back(std::move(field));
            field.clear();
            state = State::Start;
        } else {
            field += c;
            if (c == '"') state = State::BareQuote;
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

// A wavelength column of a NIST export: its medium and unit are in its name.
struct ExportColumn {
    int Index = -1;
    double Scale = 1.0;  // Angstroms per unit
    bool Air = false;
};

// The vacuum column, when there, converts by the one rule used for ASD.
ExportColumn FindExportColumn(const std::vector<std::string>& header, const std::string& kind) {
    const struct {
        const char* Suffix;
        double Scale;
        bool Air;
    } choices[] = {{"_wl_vac(A)", 1.0, false},
                   {"_wl_vac(nm)", NanometreToAngstrom, false},
                   {"_wl_air(A)", 1.0, true},
                   {"_wl_air(nm)", NanometreToAngstrom, true}};
    for (const auto& choice : choices)
        if (const int index = FindColumn(header, kind + choice.Suffix); index >= 0)
            return {index, choice.Scale, choice.Air};
    return {};
}

struct Columns {
    Source Kind = Source::Asd;
    int Element = -1, Wavelength = -1, Intensity = -1, Stage = -1, Unit = -1, Note = -1;
    ExportColumn Observed, Ritz;  // export
};

std::optional<Columns> ColumnsOf(const std::vector<std::string>& header) {
    Columns c;
    c.Element = FindColumn(header, "element");
    c.Stage = FindColumn(header, "sp_num");
    c.Observed = FindExportColumn(header, "obs");
    c.Ritz = FindExportColumn(header, "ritz");
    // A single-spectrum export has neither element nor sp_num; a multi-spectrum one both.
    if ((c.Element < 0) == (c.Stage < 0) && (c.Observed.Index >= 0 || c.Ritz.Index >= 0)) {
        c.Kind = Source::NistExport;
        c.Intensity = FindColumn(header, "intens");
        if (c.Intensity < 0) return std::nullopt;
        return c;
    }
    if (c.Element < 0) return std::nullopt;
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
        if (z == 0) Fail("unknown element symbol " + Quoted(symbol));
        return z;
    }

    int Stage(const std::string& text) const {
        const auto value = ParseNumber(text);
        if (!value || *value != std::floor(*value) || *value < LowestStage || *value > HighestStage)
            Fail("stage " + Quoted(text) + " outside 1..5");
        return static_cast<int>(*value);
    }

    double Wavelength(std::string_view text) const {
        const auto value = ParseNumber(text);
        if (!value) Fail("wavelength " + Quoted(text) + " is not a number");
        if (*value <= 0.0) Fail("wavelength " + Quoted(text) + " is not above 0");
        return *value;
    }

    // An export's wavelength: NIST's markers around the number ("407.813+",
    // "[1234.5]", "?") are dropped; nullopt when the text holds no value.
    std::optional<double> MarkedWavelength(std::string_view text) const {
        const auto first = text.find_first_not_of("[( ");
        const auto last = text.find_last_not_of("+?*]) ");
        if (first == std::string_view::npos || last == std::string_view::npos || last < first)
            return std::nullopt;
        return Wavelength(text.substr(first, last - first + 1));
    }

    double Intensity(const std::string& text) const {
        if (text.empty()) return 0.0;
        const auto value = ParseNumber(text);
        if (!value || *value < 0.0) Fail("intensity " + Quoted(text) + " is not a number of 0 or more");
        return *value;
    }

    double UnitScale(const std::string& text) const {
        if (text == "A") return 1.0;
        if (text == "nm") return NanometreToAngstrom;
        Fail("unit " + Quoted(text) + " is neither A nor nm");
    }

    void Place(Line& line, PlacedWavelength placed, std::string_view text) const {
        if (!WavelengthFitsField(placed.Angstroms))
            Fail("wavelength " + Quoted(text) + " does not fit in the record's " +
                 std::to_string(catalogue::WavelengthWidth) + "-character field in Angstroms");
        line.Wavelength = placed.Angstroms;
        line.InAir = placed.InAir;
    }

    std::size_t LineNumber() const { return lineNumber_; }

private:
    const std::string& name_;
    std::size_t lineNumber_;
};

// An export row, or nullopt when it gives no wavelength.
std::optional<Line> ReadExportRow(const Columns& c, const std::vector<std::string>& f,
                                  const Spectrum& spectrum, const RowReader& row) {
    const ExportColumn* column = &c.Observed;
    std::optional<double> value;
    if (c.Observed.Index >= 0) value = row.MarkedWavelength(f[c.Observed.Index]);
    if (!value && c.Ritz.Index >= 0) {
        column = &c.Ritz;
        value = row.MarkedWavelength(f[c.Ritz.Index]);
    }
    if (!value) return std::nullopt;
    Line line;
    line.Z = spectrum.Z;
    line.Stage = spectrum.Stage;
    line.Row = row.LineNumber();
    const double angstroms = *value * column->Scale;
    row.Place(line, column->Air ? PlaceExportAir(angstroms) : PlaceVacuum(angstroms), f[column->Index]);
    ExportIntensity intensity = ParseExportIntensity(f[c.Intensity]);
    if (!intensity.Fault.empty()) row.Fail("intensity " + Quoted(f[c.Intensity]) + " " + std::string(intensity.Fault));
    line.Intensity = intensity.Value;
    line.Remarks = std::move(intensity.Remarks);
    return line;
}

Line ReadFolderRow(const Columns& c, const std::vector<std::string>& f, const Spectrum& spectrum,
                   const RowReader& row) {
    Line line;
    line.Z = spectrum.Z;
    line.Stage = spectrum.Stage;
    line.Row = row.LineNumber();
    const double angstroms = row.Wavelength(f[c.Wavelength]) * row.UnitScale(f[c.Unit]);
    row.Place(line, c.Kind == Source::Strong ? PlaceStrong(angstroms) : PlaceVacuum(angstroms),
              f[c.Wavelength]);
    line.Intensity = row.Intensity(f[c.Intensity]);
    if (c.Kind == Source::Strong) line.Remarks = RemarksFromNote(f[c.Note]);
    return line;
}

void AddRemark(std::string& remarks, char letter) {
    if (letter != 0 && remarks.size() < MaxRemarks && remarks.find(letter) == std::string::npos)
        remarks += letter;
}

// A line with a NUL in every other byte, or a UTF-16 byte-order mark:
// a text saved as UTF-16, which would otherwise show as a header with holes.
bool LooksLikeUtf16(std::string_view firstLine) {
    if (firstLine.substr(0, 2) == "\xFF\xFE" || firstLine.substr(0, 2) == "\xFE\xFF") return true;
    const std::string_view start = firstLine.substr(0, Utf16Probe);
    if (start.size() < 2) return false;
    for (const std::size_t zeros : {0u, 1u}) {
        bool pattern = true;
        for (std::size_t i = 0; i < start.size() && pattern; ++i)
            pattern = (start[i] == '\0') == (i % 2 == zeros);
        if (pattern) return true;
    }
    return false;
}

std::string SingleSpectrumWithoutName(const std::string& name) {
    return name +
           ": a NIST export of one spectrum (no element and sp_num columns) whose spectrum is not known; "
           "give it with --spectrum before the file (--spectrum \"Fe IV\"), or name the file after it "
           "(Fe_IV.csv)";
}

}  // namespace

std::string_view ReasonText(PassReason reason) {
    switch (reason) {
        case PassReason::NoWavelength:
            return "no wavelength";
        case PassReason::NoIntensity:
            return "no intensity";
        case PassReason::ReplacedByExport:
            return "replaced by a NIST export";
        case PassReason::StrongStage:
            return "stage from the strong lines";
        case PassReason::AsdStage:
            return "stage from the ASD lines";
        case PassReason::NearStrongLine:
            return "near a strong line";
        case PassReason::Repeat:
            return "repeat";
    }
    return "";
}

std::string SpectrumName(const Spectrum& spectrum) {
    std::string name(SymbolOf(spectrum.Z));
    if (spectrum.Stage >= LowestStage && spectrum.Stage <= HighestStage)
        name += " " + std::string(RomanStages[spectrum.Stage - 1]);
    return name;
}

std::optional<Spectrum> ParseSpectrum(std::string_view text) {
    text = Trim(text);
    const auto gap = text.find_first_of(" _");
    const auto stageAt = text.find_first_not_of(" _", gap);
    if (gap == std::string_view::npos || stageAt == std::string_view::npos) return std::nullopt;
    const std::string_view stage = text.substr(stageAt);
    std::string symbol(text.substr(0, gap));
    for (std::size_t i = 0; i < symbol.size(); ++i)
        symbol[i] = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(symbol[i]))
                                             : std::tolower(static_cast<unsigned char>(symbol[i])));
    const int z = AtomicNumberOf(symbol);
    if (z == 0) return std::nullopt;
    for (int s = LowestStage; s <= HighestStage; ++s) {
        const std::string_view roman = RomanStages[s - 1];
        if (stage.size() == roman.size() &&
            std::equal(stage.begin(), stage.end(), roman.begin(),
                       [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }))
            return Spectrum{z, s};
    }
    return std::nullopt;
}

std::optional<Spectrum> SpectrumOfFileName(const std::filesystem::path& path) {
    return ParseSpectrum(path.stem().string());
}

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
    auto digits = text.find_first_of("0123456789");
    if (digits != std::string_view::npos) {
        if (digits > 0 && text[digits - 1] == '.') --digits;
        double value = 0.0;
        const auto [end, ec] = std::from_chars(text.data() + digits, text.data() + text.size(), value);
        const std::string_view rest(end, text.data() + text.size() - end);
        if (digits > 0 && text[digits - 1] == '-')
            result.Fault = "is below 0";
        else if (ec != std::errc() || !std::isfinite(value))
            result.Fault = "is not a number a double holds";
        else if (rest.find_first_of("0123456789") != std::string_view::npos)
            result.Fault = "holds more than one number (no thousands separators)";
        else
            result.Value = value;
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

std::string Printable(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : text.substr(0, ShownCharacters)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && byte <= '~')
            shown += c;
        else if (byte == 0)
            shown += "\\0";
        else if (c == '\t')
            shown += "\\t";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else
            shown += std::string("\\x") + Hex[byte >> 4] + Hex[byte & 0xf];
    }
    return shown;
}

std::string FileTypeName(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::regular:
            return "a regular file";
        case file_type::directory:
            return "a folder";
        case file_type::symlink:
            return "a symbolic link";
        case file_type::block:
            return "a block device";
        case file_type::character:
            return "a character device";
        case file_type::fifo:
            return "a FIFO";
        case file_type::socket:
            return "a socket";
        default:
            return "not a regular file";
    }
}

namespace {

// One line without its LF; false at the end of the input. A line past the
// bound is refused as soon as it passes it, so memory never grows with it.
bool ReadBoundedLine(std::istream& in, std::string& text, const std::string& name, std::size_t lineNumber) {
    text.clear();
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const std::streambuf::int_type c = buffer->sbumpc();
        if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
            in.setstate(std::ios::eofbit);
            return !text.empty();
        }
        if (c == '\n') return true;
        if (text.size() == MaxLineBytes)
            throw BuildError(name + ": line " + std::to_string(lineNumber) + ": longer than " +
                             std::to_string(MaxLineBytes) + " bytes; no line list has lines that long");
        text.push_back(std::streambuf::traits_type::to_char_type(c));
    }
}

}  // namespace

LineFile ParseLineList(std::istream& in, const std::string& name, std::optional<Spectrum> spectrum) {
    LineFile file;
    file.Name = name;
    std::optional<Columns> columns;
    std::size_t headerFields = 0;
    char delimiter = ',';
    std::string text;
    for (std::size_t lineNumber = 1; ReadBoundedLine(in, text, name, lineNumber); ++lineNumber) {
        if (!columns && LooksLikeUtf16(text))
            throw BuildError(name + ": a UTF-16 text, which the builder does not read; save it as UTF-8");
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (lineNumber == 1 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        if (Trim(text).empty()) continue;
        const RowReader row(name, lineNumber);
        if (text.find('\r') != std::string::npos)
            row.Fail("a CR inside the line: its lines end in CR alone (old Mac line ends); save it with LF "
                     "or CR LF line ends");
        if (!columns) {
            std::string_view header = Trim(text);
            if (header.front() == '#') header.remove_prefix(1);
            delimiter = header.find('\t') != std::string_view::npos ? '\t' : ',';
            std::vector<std::string> fields = SplitFields(header, delimiter);
            // NIST ends every line with a delimiter.
            if (fields.size() > 1 && fields.back().empty()) fields.pop_back();
            columns = ColumnsOf(fields);
            if (!columns)
                row.Fail("not a known line-list header: " + Printable(header) +
                         " (a NIST export needs intens and obs_wl_... or ritz_wl_... columns)");
            headerFields = fields.size();
            file.Kind = columns->Kind;
            if (columns->Element >= 0) {
                spectrum.reset();
            } else {
                if (!spectrum) throw BuildError(SingleSpectrumWithoutName(name));
                file.Spectra.insert(*spectrum);
            }
            continue;
        }
        std::vector<std::string> fields = SplitFields(text, delimiter);
        if (fields.size() == headerFields + 1 && fields.back().empty()) fields.pop_back();
        if (fields.size() != headerFields)
            row.Fail("malformed row: " + std::to_string(fields.size()) + " fields where the header has " +
                     std::to_string(headerFields));
        const Spectrum rowSpectrum = spectrum ? *spectrum
                                              : Spectrum{row.AtomicNumber(fields[columns->Element]),
                                                         row.Stage(fields[columns->Stage])};
        file.Spectra.insert(rowSpectrum);
        if (columns->Kind != Source::NistExport) {
            file.Lines.push_back(ReadFolderRow(*columns, fields, rowSpectrum, row));
        } else if (std::optional<Line> line = ReadExportRow(*columns, fields, rowSpectrum, row)) {
            file.Lines.push_back(std::move(*line));
        } else {
            file.PassedOver.push_back({lineNumber, PassReason::NoWavelength});
        }
    }
    if (in.bad()) throw BuildError(name + ": read error");
    if (!columns) throw BuildError(name + ": empty file, no header");
    return file;
}

LineFile ReadLineList(const std::filesystem::path& path, std::optional<Spectrum> spectrum) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BuildError(path.string() + ": cannot open: " + std::strerror(errno != 0 ? errno : EIO));
    if (!spectrum) spectrum = SpectrumOfFileName(path);
    return ParseLineList(in, path.string(), spectrum);
}

namespace {

bool IsLineListExtension(const std::string& extension) {
    return extension == ".csv" || extension == ".tsv";
}

// Why an entry of an input folder is not read, or nothing when it is a line list
// (or a folder, which is searched in its turn).
std::optional<std::string> WhyNotRead(const std::filesystem::directory_entry& entry) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = entry.status(ec);
    const bool link = entry.is_symlink();
    if (ec) {
        if (link && ec == std::errc::no_such_file_or_directory) return "a broken symbolic link";
        if (link && ec == std::errc::too_many_symbolic_link_levels) return "a symbolic link loop";
        return ec.message();
    }
    if (status.type() == fs::file_type::directory)
        return link ? std::optional<std::string>("a symbolic link to a folder, which is not followed")
                    : std::nullopt;
    if (status.type() != fs::file_type::regular) return FileTypeName(status.type());
    std::string extension = entry.path().extension().string();
    if (IsLineListExtension(extension)) return std::nullopt;
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (IsLineListExtension(extension))
        return "its extension " + Printable(entry.path().extension().string()) +
               " is not .csv or .tsv in lower case";
    return "not a .csv or .tsv file";
}

}  // namespace

InputFiles CollectInputFiles(const std::vector<std::string>& inputs) {
    namespace fs = std::filesystem;
    InputFiles files;
    for (const std::string& input : inputs) {
        std::error_code ec;
        const fs::file_status status = fs::status(input, ec);
        if (ec) throw BuildError(input + ": " + ec.message());
        if (status.type() == fs::file_type::regular) {
            files.Read.emplace_back(input);
            continue;
        }
        if (status.type() != fs::file_type::directory)
            throw BuildError(input + ": " + FileTypeName(status.type()) + ", neither a file nor a folder");
        std::vector<fs::path> found;
        std::vector<SkippedFile> skipped;
        for (fs::recursive_directory_iterator it(input, ec), end; !ec && it != end; it.increment(ec)) {
            if (const std::optional<std::string> reason = WhyNotRead(*it))
                skipped.push_back({it->path(), *reason});
            else if (!it->is_directory())
                found.push_back(it->path());
        }
        if (ec) throw BuildError(input + ": " + ec.message());
        std::sort(found.begin(), found.end());
        std::sort(skipped.begin(), skipped.end(),
                  [](const SkippedFile& a, const SkippedFile& b) { return a.Path < b.Path; });
        files.Read.insert(files.Read.end(), found.begin(), found.end());
        files.Skipped.insert(files.Skipped.end(), skipped.begin(), skipped.end());
    }
    return files;
}

}  // namespace catalog_build
