#include <csignal>
#include <filesystem>
#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
    // Past the file-size limit (ulimit -f) a write then fails with EFBIG, which
    // the writer reports and cleans up after, instead of the signal killing it.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "";
    return catalog_build::RunCatalogBuild({argv + 1, argv + argc}, std::cout, std::cerr,
                                          program.empty() ? catalog_build::BuildTreeName : program);
}
