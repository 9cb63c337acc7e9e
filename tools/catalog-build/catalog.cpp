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

#include "core/catalogue/record.h"
#include "element_symbols.h"

namespace catalog_build {

namespace {

constexpr double MaxIntensity = 999999.0;
constexpr int MaxDecimals = catalogue::WavelengthWidth - 2;

// A line with the input file it comes from.
struct Entry {
    const Line* Of = nullptr;
    std::size_t File = 0;
};

// The lines of one element and stage, by source.
struct StageLines {
    std::vector<Entry> Export, Strong, Asd;
};

bool HasIntensity(const Line& line) {
    return line.Intensity > 0.0;
}

// Strongest first among lines at one wavelength, so that a repeat keeps the
// fullest row.
auto RecordOrder(const Line& l) {
    return std::make_tuple(l.Z, l.Wavelength, l.Stage, l.InAir, -l.Intensity, l.Remarks);
}

bool SameLine(const Line& a, const Line& b) {
    return a.Z == b.Z && a.Wavelength == b.Wavelength && a.Stage == b.Stage && a.InAir == b.InAir;
}

class Assembly {
public:
    Assembly(const std::vector<LineFile>& files, bool full) : full_(full) {
        result_.Files.resize(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            result_.Files[i].PassedOver = files[i].PassedOver;
            for (const Line& line : files[i].Lines) {
                StageLines& stage = stages_[{line.Z, line.Stage}];
                auto& bucket = files[i].Kind == Source::NistExport ? stage.Export
                               : files[i].Kind == Source::Strong   ? stage.Strong
                                                                   : stage.Asd;
                bucket.push_back({&line, i});
            }
        }
    }

    Catalogue Run() && {
        for (const auto& [key, stage] : stages_) SelectStage(stage, key.second);
        std::sort(chosen_.begin(), chosen_.end(), [](const Entry& a, const Entry& b) {
            return std::make_tuple(RecordOrder(*a.Of), a.File, a.Of->Row) <
                   std::make_tuple(RecordOrder(*b.Of), b.File, b.Of->Row);
        });
        for (const Entry& entry : chosen_) {
            if (!result_.Lines.empty() && SameLine(result_.Lines.back(), *entry.Of)) {
                Pass(entry, PassReason::Repeat);
                continue;
            }
            result_.Lines.push_back(*entry.Of);
            ++result_.Files[entry.File].Used;
        }
        for (FileTally& file : result_.Files)
            std::stable_sort(file.PassedOver.begin(), file.PassedOver.end(),
                             [](const PassedRow& a, const PassedRow& b) { return a.Row < b.Row; });

        std::vector<bool> present(ElementCount + 1, false);
        for (const Line& line : result_.Lines) present[line.Z] = true;
        for (int z = 1; z <= ElementCount; ++z)
            if (!present[z]) result_.MissingElements.push_back(z);
        return std::move(result_);
    }

private:
    void Pass(const Entry& entry, PassReason reason) {
        result_.Files[entry.File].PassedOver.push_back({entry.Of->Row, reason});
    }

    void PassAll(const std::vector<Entry>& entries, PassReason reason) {
        for (const Entry& entry : entries) Pass(entry, reason);
    }

    void TakeWithIntensity(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            if (HasIntensity(*entry.Of))
                chosen_.push_back(entry);
            else
                Pass(entry, PassReason::NoIntensity);
        }
    }

    static bool NearStrongLine(const Line& line, const std::vector<const Line*>& strongSorted) {
        const auto it =
            std::lower_bound(strongSorted.begin(), strongSorted.end(), line.Wavelength - StrongLineTolerance,
                             [](const Line* s, double w) { return s->Wavelength < w; });
        for (auto s = it;
             s != strongSorted.end() && (*s)->Wavelength <= line.Wavelength + StrongLineTolerance; ++s)
            if ((*s)->InAir == line.InAir) return true;
        return false;
    }

    void SelectStage(const StageLines& stage, int stageNumber) {
        // An export without a single usable line of the stage must not delete
        // the stage; the build fails on it (EmptyExports) after the tally.
        const bool fromExport = std::any_of(stage.Export.begin(), stage.Export.end(),
                                            [](const Entry& e) { return HasIntensity(*e.Of); });
        if (fromExport) {
            TakeWithIntensity(stage.Export);
            PassAll(stage.Strong, PassReason::ReplacedByExport);
            PassAll(stage.Asd, PassReason::ReplacedByExport);
            return;
        }
        PassAll(stage.Export, PassReason::NoIntensity);
        if (stageNumber > 2 || stage.Strong.empty()) {
            PassAll(stage.Strong, PassReason::AsdStage);
            TakeWithIntensity(stage.Asd);
            return;
        }
        chosen_.insert(chosen_.end(), stage.Strong.begin(), stage.Strong.end());
        if (!full_) {
            PassAll(stage.Asd, PassReason::StrongStage);
            return;
        }
        std::vector<const Line*> strong;
        for (const Entry& entry : stage.Strong) strong.push_back(entry.Of);
        std::sort(strong.begin(), strong.end(),
                  [](const Line* a, const Line* b) { return a->Wavelength < b->Wavelength; });
        for (const Entry& entry : stage.Asd) {
            if (!HasIntensity(*entry.Of))
                Pass(entry, PassReason::NoIntensity);
            else if (NearStrongLine(*entry.Of, strong))
                Pass(entry, PassReason::NearStrongLine);
            else
                chosen_.push_back(entry);
        }
    }

    bool full_;
    std::map<std::pair<int, int>, StageLines> stages_;
    std::vector<Entry> chosen_;
    Catalogue result_;
};

}  // namespace

Catalogue AssembleCatalog(const std::vector<LineFile>& files, bool full) {
    Catalogue catalogue = Assembly(files, full).Run();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].Kind != Source::NistExport) continue;
        if (files[i].Spectra.empty()) catalogue.EmptyExports.push_back({i, std::nullopt});
        for (const Spectrum& spectrum : files[i].Spectra) {
            const bool yields = std::any_of(files[i].Lines.begin(), files[i].Lines.end(), [&](const Line& l) {
                return l.Z == spectrum.Z && l.Stage == spectrum.Stage && HasIntensity(l);
            });
            if (!yields) catalogue.EmptyExports.push_back({i, spectrum});
        }
    }
    return catalogue;
}

std::string ElementNames(const std::vector<int>& zs) {
    std::string list;
    for (const int z : zs) {
        if (!list.empty()) list += ", ";
        list += std::string(SymbolOf(z)) + " (" + std::to_string(z) + ")";
    }
    return list;
}

std::string ElementsWithoutNeutralLines(const std::vector<Line>& lines) {
    std::vector<bool> neutral(ElementCount + 1, false);
    for (const Line& line : lines)
        if (line.Stage == 1) neutral[line.Z] = true;
    std::vector<int> without;
    for (int z = 1; z <= ElementCount; ++z)
        if (!neutral[z]) without.push_back(z);
    return ElementNames(without);
}

namespace {

// The text of the field, or an empty text when the wavelength needs more than its characters.
std::string WavelengthText(double angstroms) {
    char text[64];
    for (int decimals = MaxDecimals; decimals >= 0; --decimals) {
        const int length = std::snprintf(text, sizeof text, "%*.*f",
                                         static_cast<int>(catalogue::WavelengthWidth), decimals, angstroms);
        if (length == static_cast<int>(catalogue::WavelengthWidth)) return text;
    }
    return {};
}

}  // namespace

std::string FormatWavelength(double angstroms) {
    std::string text = WavelengthText(angstroms);
    if (text.empty())
        throw BuildError("wavelength " + std::to_string(angstroms) + " does not fit in the record");
    return text;
}

bool WavelengthFitsField(double angstroms) {
    // Well inside both ends the field holds it with decimals to spare; only near
    // them does the text itself decide (and formatting every line would cost).
    if (angstroms >= 1e-6 && angstroms < 1e8) return true;
    const std::string text = WavelengthText(angstroms);
    return !text.empty() && catalogue::ReadNumberField(text.data(), text.size()) > 0.0;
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

std::optional<std::filesystem::perms> ExistingOutputPermissions(const std::filesystem::path& output) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(output, ec);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (ec) throw BuildError(output.string() + ": " + ec.message());
    if (status.type() != fs::file_type::regular)
        throw BuildError(output.string() + ": the output is " + FileTypeName(status.type()) +
                         ", which the builder does not replace; give a regular file's name");
    return status.permissions();
}

void WriteCatalog(const std::filesystem::path& output, const std::vector<Line>& lines) {
    std::string bytes;
    bytes.reserve(lines.size() * catalogue::RecordSize);
    for (const Line& line : lines) bytes += FormatRecord(line);

    const std::optional<std::filesystem::perms> existing = ExistingOutputPermissions(output);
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
    // mkstemp makes the file private; give it the mode of the file it replaces,
    // or the one an ordinary create would.
    mode_t mode = 0;
    if (existing) {
        mode = static_cast<mode_t>(*existing & std::filesystem::perms::mask);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) fail("cannot set permissions");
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
