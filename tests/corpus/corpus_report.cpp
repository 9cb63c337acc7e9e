// Prints the measured-spectrum corpus's table (and with --cases, one row per
// case and reference) for the README.
#include <cstring>
#include <iostream>

#include "corpus_run.h"

int main(int argc, char** argv) {
    bool details = false;
    const char* dir = IRIDANE_CORPUS_DIR;
    const char* catalogue = IRIDANE_CORPUS_CATALOGUE;
    // Flags are checked in order; --corpus and --catalogue consume the next argument, so either
    // one given last with no value falls to the usage message and exit code 2.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cases") == 0) {
            details = true;
        } else if (std::strcmp(argv[i], "--corpus") == 0 && i + 1 < argc) {
            dir = argv[++i];
        } else if (std::strcmp(argv[i], "--catalogue") == 0 && i + 1 < argc) {
            catalogue = argv[++i];
        } else {
            std::cerr << "usage: corpus-report [--cases] [--corpus DIR] [--catalogue FILE]\n";
            return 2;
        }
    }
    std::vector<std::string> failures;
    const auto cases = corpus::LoadCases(dir, failures);
    // Manifests that do not parse are printed but do not stop the report; they only turn the exit
    // code to 1 at the end.
    for (const auto& failure : failures) std::cerr << failure << '\n';
    std::string failure;
    const auto results = corpus::RunCorpus(cases, catalogue, failure);
    // A catalogue that does not scan, or a calibration whose catalogue lookup fails, stops the
    // report before any table is printed.
    if (!failure.empty()) {
        std::cerr << failure << '\n';
        return 1;
    }
    std::cout << corpus::SummaryTable(results);
    if (details) std::cout << '\n' << corpus::DetailTable(results);
    return failures.empty() ? 0 : 1;
}
