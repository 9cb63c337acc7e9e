#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace catalog_build {

// The build tree's name of the tool.
inline constexpr char BuildTreeName[] = "catalog-build";

// catalog-build [--full] [--verbose] -o OUTPUT [--spectrum SPECTRUM] INPUT...
// catalog-build --check FILE  |  --help  |  --version
// args excludes the program name; program is the name the usage and the
// messages give (the installed tool is iridane-catalog-build). Returns the
// exit code: 0 on success.
int RunCatalogBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::string& program = BuildTreeName);

}  // namespace catalog_build
