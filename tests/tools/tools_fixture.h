#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "line_list.h"

namespace catalog_build::testing {

// A directory of its own for one test, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes text (exactly, no line-end translation) to a file below the directory.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);

constexpr char StrongHeader[] = "element,wavelength,intensity,acc,state,source,note,reference,unit\n";
constexpr char AsdHeader[] = "#element,wavelength,intensity,acc,state,source,reference,unit\n";

// A strong-lines file with one stage-I line for every element, at 1000 + z
// Angstroms (vacuum, so it is stored as it stands), so that a build has all 99
// elements.
std::string StrongLinesForAllElements();
LineFile AllElementsFile();

struct RunResult {
    int ExitCode = 0;
    std::string Out;
    std::string Err;
};
RunResult RunTool(const std::vector<std::string>& args);

}  // namespace catalog_build::testing
