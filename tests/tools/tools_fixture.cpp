#include "tools_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cli.h"
#include "element_symbols.h"

namespace catalog_build::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "catalog-build-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string StrongLinesForAllElements() {
    std::string text = StrongHeader;
    for (int z = 1; z <= ElementCount; ++z)
        text += std::string(SymbolOf(z)) + "," + std::to_string(1000 + z) + ",10,,1,,,REF,A\n";
    return text;
}

LineFile AllElementsFile() {
    std::istringstream in(StrongLinesForAllElements());
    return ParseLineList(in, "all-elements.csv");
}

RunResult RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunCatalogBuild(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace catalog_build::testing
