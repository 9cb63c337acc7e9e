#include "catalog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

#include "catalogue/record.h"
#include "element_symbols.h"

namespace catalog_build {

namespace {

constexpr double MaxIntensity = 999999.0;
constexpr int MaxDecimals = catalogue::WavelengthWidth - 2;

// The lines of one element and stage, by source.
struct StageLines {
    std::vector<Line> Export, Strong, Asd;
};

bool HasIntensity(const Line& line) {
    return line.Intensity > 0.0;
}

void AppendWithIntensity(std::vector<Line>& out, const std::vector<Line>& lines) {
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out), HasIntensity);
}

bool NearStrongLine(const Line& line, const std::vector<Line>& strongSorted) {
    const auto it =
        std::lower_bound(strongSorted.begin(), strongSorted.end(), line.Wavelength - StrongLineTolerance,
                         [](const Line& s, double w) { return s.Wavelength < w; });
    for (auto s = it; s != strongSorted.end() && s->Wavelength <= line.Wavelength + StrongLineTolerance; ++s)
        if (s->InAir == line.InAir) return true;
    return false;
}

void SelectStage(const StageLines& stage, int stageNumber, bool full, std::vector<Line>& out) {
    if (!stage.Export.empty()) {
        AppendWithIntensity(out, stage.Export);
        return;
    }
    const bool strongStage = stageNumber <= 2 && !stage.Strong.empty();
    if (!strongStage) {
        AppendWithIntensity(out, stage.Asd);
        return;
    }
    out.insert(out.end(), stage.Strong.begin(), stage.Strong.end());
    if (!full) return;
    std::vector<Line> strong = stage.Strong;
    std::sort(strong.begin(), strong.end(),
              [](const Line& a, const Line& b) { return a.Wavelength < b.Wavelength; });
    for (const Line& line : stage.Asd)
        if (HasIntensity(line) && !NearStrongLine(line, strong)) out.push_back(line);
}

// Strongest first among lines at one wavelength, so that a repeat keeps the
// fullest row.
auto RecordOrder(const Line& l) {
    return std::make_tuple(l.Z, l.Wavelength, l.Stage, l.InAir, -l.Intensity, l.Remarks);
}

std::string ElementList(const std::vector<int>& zs) {
    std::string list;
    for (const int z : zs) {
        if (!list.empty()) list += ", ";
        list += std::string(SymbolOf(z)) + " (" + std::to_string(z) + ")";
    }
    return list;
}

bool SameLine(const Line& a, const Line& b) {
    return a.Z == b.Z && a.Wavelength == b.Wavelength && a.Stage == b.Stage && a.InAir == b.InAir;
}

}  // namespace

std::vector<Line> AssembleCatalog(const std::vector<LineFile>& files, bool full) {
    std::map<std::pair<int, int>, StageLines> stages;
    for (const LineFile& file : files) {
        for (const Line& line : file.Lines) {
            StageLines& stage = stages[{line.Z, line.Stage}];
            auto& bucket = file.Kind == Source::NistExport ? stage.Export
                           : file.Kind == Source::Strong   ? stage.Strong
                                                           : stage.Asd;
            bucket.push_back(line);
        }
    }
    std::vector<Line> lines;
    for (const auto& [key, stage] : stages) SelectStage(stage, key.second, full, lines);

    std::sort(lines.begin(), lines.end(),
              [](const Line& a, const Line& b) { return RecordOrder(a) < RecordOrder(b); });
    lines.erase(std::unique(lines.begin(), lines.end(), SameLine), lines.end());

    std::vector<bool> present(ElementCount + 1, false);
    for (const Line& line : lines) present[line.Z] = true;
    std::vector<int> missing;
    for (int z = 1; z <= ElementCount; ++z)
        if (!present[z]) missing.push_back(z);
    if (!missing.empty()) throw BuildError("no lines for element(s): " + ElementList(missing));
    return lines;
}

std::string ElementsWithoutNeutralLines(const std::vector<Line>& lines) {
    std::vector<bool> neutral(ElementCount + 1, false);
    for (const Line& line : lines)
        if (line.Stage == 1) neutral[line.Z] = true;
    std::vector<int> without;
    for (int z = 1; z <= ElementCount; ++z)
        if (!neutral[z]) without.push_back(z);
    return ElementList(without);
}

std::string FormatWavelength(double angstroms) {
    char text[64];
    for (int decimals = MaxDecimals; decimals >= 0; --decimals) {
        const int length = std::snprintf(text, sizeof text, "%*.*f",
                                         static_cast<int>(catalogue::WavelengthWidth), decimals, angstroms);
        if (length == static_cast<int>(catalogue::WavelengthWidth)) return text;
    }
    throw BuildError("wavelength " + std::string(text) + " does not fit in the record");
}

std::string FormatIntensity(double intensity) {
    if (!(intensity > 0.0)) return std::string(catalogue::IntensityWidth, ' ');
    const double value = std::clamp(std::round(intensity), 1.0, MaxIntensity);
    char text[16];
    std::snprintf(text, sizeof text, "%*.0f", static_cast<int>(catalogue::IntensityWidth), value);
    return text;
}

std::string FormatRecord(const Line& line) {
    std::string record(catalogue::RecordSize, ' ');
    record[catalogue::AtomicNumberTensByte] = static_cast<char>('0' + line.Z / 10);
    record[catalogue::AtomicNumberUnitsByte] = static_cast<char>('0' + line.Z % 10);
    record[catalogue::StageByte] = static_cast<char>('0' + line.Stage);
    record.replace(catalogue::IntensityOffset, catalogue::IntensityWidth, FormatIntensity(line.Intensity));
    // The remark letters go to the second and third characters of the field.
    for (std::size_t i = 0; i < line.Remarks.size() && i < 2; ++i)
        record[catalogue::RemarksOffset + 1 + i] = line.Remarks[i];
    record.replace(catalogue::WavelengthOffset, catalogue::WavelengthWidth,
                   FormatWavelength(line.Wavelength));
    record[catalogue::MediumByte] = line.InAir ? 'A' : 'V';
    record[catalogue::CrByte] = '\r';
    record[catalogue::LfByte] = '\n';
    return record;
}

void WriteCatalog(const std::filesystem::path& output, const std::vector<Line>& lines) {
    std::string bytes;
    bytes.reserve(lines.size() * catalogue::RecordSize);
    for (const Line& line : lines) bytes += FormatRecord(line);

    const std::filesystem::path directory = output.has_parent_path() ? output.parent_path() : ".";
    std::string hidden(".");
    hidden += output.filename().string();
    hidden += ".XXXXXX";
    std::string temp = (directory / hidden).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        throw BuildError(output.string() + ": cannot create a temporary file: " + std::strerror(errno));
    const auto fail = [&](const char* what) {
        const int error = errno;
        ::close(fd);
        std::remove(temp.c_str());
        throw BuildError(output.string() + ": " + what + ": " + std::strerror(error));
    };
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write failed");
        }
        done += static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; give it the mode an ordinary create would.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) fail("cannot set permissions");
    if (::fsync(fd) != 0) fail("write failed");
    if (::close(fd) != 0) {
        const int error = errno;
        std::remove(temp.c_str());
        throw BuildError(output.string() + ": write failed: " + std::strerror(error));
    }
    if (std::rename(temp.c_str(), output.c_str()) != 0) {
        const int error = errno;
        std::remove(temp.c_str());
        throw BuildError(output.string() + ": cannot rename the temporary file: " + std::strerror(error));
    }
}

}  // namespace catalog_build
