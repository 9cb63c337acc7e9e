#include "cli.h"

#include "catalog.h"
#include "check.h"
#include "line_list.h"

namespace catalog_build {

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

constexpr char Usage[] =
    "usage: catalog-build [--full] -o OUTPUT INPUT...\n"
    "       catalog-build --check FILE\n"
    "INPUT is a line-list CSV file or a directory searched for *.csv files.\n";

struct Options {
    bool Full = false;
    std::string Output;
    std::string Check;
    std::vector<std::string> Inputs;
};

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& problem) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--full") {
            options.Full = true;
        } else if (arg == "-o" || arg == "--check") {
            if (i + 1 >= args.size()) {
                problem = arg + " needs a file name";
                return false;
            }
            (arg == "-o" ? options.Output : options.Check) = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            problem = "unknown option " + arg;
            return false;
        } else {
            options.Inputs.push_back(arg);
        }
    }
    if (!options.Check.empty()) {
        if (options.Full || !options.Output.empty() || !options.Inputs.empty()) {
            problem = "--check takes one file and nothing else";
            return false;
        }
        return true;
    }
    if (options.Output.empty() || options.Inputs.empty()) {
        problem = "an output (-o) and at least one input are needed";
        return false;
    }
    return true;
}

int Check(const std::string& path, std::ostream& out, std::ostream& err) {
    const CheckResult result = CheckCatalog(path);
    if (!result.Ok && !result.AtRecord) {
        err << path << ": " << result.Fault << "\n";
        return ExitFailure;
    }
    if (!result.Ok) {
        err << path << ": record " << result.FaultRecord << " (line " << result.FaultRecord + 1
            << "): " << result.Fault << "\n";
        return ExitFailure;
    }
    out << "OK: " << result.Records << " records, 99 elements\n";
    return 0;
}

int Build(const Options& options, std::ostream& out, std::ostream& err) {
    std::vector<LineFile> files;
    for (const auto& path : CollectInputFiles(options.Inputs)) files.push_back(ReadLineList(path));
    const std::vector<Line> lines = AssembleCatalog(files, options.Full);
    WriteCatalog(options.Output, lines);
    if (const std::string without = ElementsWithoutNeutralLines(lines); !without.empty())
        err << "catalog-build: warning: no stage I line for " << without << "\n";
    out << options.Output << ": " << lines.size() << " records, 99 elements\n";
    return 0;
}

}  // namespace

int RunCatalogBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    std::string problem;
    if (!ParseOptions(args, options, problem)) {
        err << "catalog-build: " << problem << "\n" << Usage;
        return ExitUsage;
    }
    if (!options.Check.empty()) return Check(options.Check, out, err);
    try {
        return Build(options, out, err);
    } catch (const std::exception& e) {
        err << "catalog-build: " << e.what() << "\n";
    }
    return ExitFailure;
}

}  // namespace catalog_build
