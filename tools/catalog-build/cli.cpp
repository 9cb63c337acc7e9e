#include "cli.h"

#include <array>
#include <filesystem>
#include <optional>

#include "catalog.h"
#include "check.h"
#include "line_list.h"

namespace catalog_build {

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
constexpr std::size_t MostSpectraNamed = 3;

std::string Synopsis(const std::string& program) {
    return "usage: " + program + " [--full] [--verbose] -o OUTPUT [--spectrum SPECTRUM] INPUT...\n" +
           "       " + program + " --check FILE\n" + "       " + program + " --help | --version\n";
}

constexpr char Help[] =
    "\n"
    "Builds catalog.dat, Iridane's line catalogue, from NIST line lists.\n"
    "\n"
    "  -o OUTPUT            write the catalogue to OUTPUT; it is replaced only when\n"
    "                       the whole build succeeds, and keeps its permissions;\n"
    "                       an OUTPUT that is an input, or that exists and is not a\n"
    "                       regular file (a symbolic link, a device, a FIFO), is\n"
    "                       refused\n"
    "  --full               the denser variant: stages I and II also get the ASD lines\n"
    "  --spectrum SPECTRUM  the spectrum (\"Fe IV\") of the single-spectrum NIST exports\n"
    "                       among the inputs after it; without it, the file name\n"
    "                       gives the spectrum (Fe_IV.csv)\n"
    "  --verbose            also name every row that gives no line, as FILE:LINE\n"
    "  --check FILE         validate a catalogue and name its first fault\n"
    "  -h, --help           print this help and exit\n"
    "  --version            print the version and exit\n"
    "\n"
    "INPUT is a line-list file, CSV or tab-delimited, or a directory searched for\n"
    "*.csv and *.tsv files; every other file in it is named as not read, with the\n"
    "reason. For every input file, standard error shows its spectra, the lines\n"
    "used and the rows passed over, by reason.\n"
    "\n"
    "Exit status: 0 success, 1 bad input or a failed check, 2 a wrong command line.\n";

struct Input {
    std::string Path;
    std::optional<Spectrum> Of;  // --spectrum in force
};

struct Options {
    bool Full = false;
    bool Verbose = false;
    bool Help = false;
    bool Version = false;
    bool SpectrumGiven = false;
    std::string Output;
    std::string Check;
    std::vector<Input> Inputs;
};

bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& problem) {
    std::optional<Spectrum> spectrum;
    bool spectrumUsed = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            options.Help = true;
        } else if (arg == "--version") {
            options.Version = true;
        } else if (arg == "--full") {
            options.Full = true;
        } else if (arg == "--verbose") {
            options.Verbose = true;
        } else if (arg == "-o" || arg == "--check" || arg == "--spectrum") {
            if (i + 1 >= args.size()) {
                problem = arg + (arg == "--spectrum" ? " needs a spectrum such as \"Fe IV\""
                                                     : " needs a file name");
                return false;
            }
            const std::string& value = args[++i];
            if (arg == "--spectrum") {
                spectrum = ParseSpectrum(value);
                if (!spectrum) {
                    problem = "--spectrum '" + Printable(value) +
                              "' is not a spectrum such as \"Fe IV\" (an element symbol and a stage I to V)";
                    return false;
                }
                options.SpectrumGiven = true;
                spectrumUsed = false;
            } else {
                (arg == "-o" ? options.Output : options.Check) = value;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            problem = "unknown option " + Printable(arg);
            return false;
        } else {
            options.Inputs.push_back({arg, spectrum});
            spectrumUsed = true;
        }
    }
    if (options.Help || options.Version) return true;
    if (!options.Check.empty()) {
        if (options.Full || options.Verbose || options.SpectrumGiven || !options.Output.empty() ||
            !options.Inputs.empty()) {
            problem = "--check takes one file and nothing else";
            return false;
        }
        return true;
    }
    if (options.Output.empty() || options.Inputs.empty()) {
        problem = "an output (-o) and at least one input are needed";
        return false;
    }
    if (!spectrumUsed) {
        problem = "the last --spectrum has no input after it";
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

std::string Counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string SpectraOf(const LineFile& file) {
    if (file.Spectra.size() > MostSpectraNamed) return Counted(file.Spectra.size(), "spectrum", "spectra");
    std::string names;
    for (const Spectrum& spectrum : file.Spectra)
        names += (names.empty() ? "" : ", ") + SpectrumName(spectrum);
    return names;
}

// One line per file: its spectra, the lines used and the rows passed over by
// reason; under --verbose every row passed over before it.
void ReportFile(const LineFile& file, const FileTally& tally, bool verbose, std::ostream& err) {
    if (verbose)
        for (const PassedRow& row : tally.PassedOver)
            err << file.Name << ":" << row.Row << ": passed over: " << ReasonText(row.Reason) << "\n";
    if (file.Spectra.empty()) {
        err << file.Name << ": no rows\n";
        return;
    }
    err << file.Name << ": " << SpectraOf(file) << ": " << Counted(tally.Used, "line", "lines") << " used";
    if (!tally.PassedOver.empty()) {
        constexpr std::size_t Reasons = static_cast<std::size_t>(PassReason::Repeat) + 1;
        std::array<std::size_t, Reasons> byReason{};
        for (const PassedRow& row : tally.PassedOver) ++byReason[static_cast<std::size_t>(row.Reason)];
        err << ", " << Counted(tally.PassedOver.size(), "row", "rows") << " passed over (";
        const char* separator = "";
        for (std::size_t r = 0; r < Reasons; ++r) {
            if (byReason[r] == 0) continue;
            err << separator << byReason[r] << " " << ReasonText(static_cast<PassReason>(r));
            separator = ", ";
        }
        err << ")";
    }
    err << "\n";
}

// A file to read, with the --spectrum in force.
using FileToRead = std::pair<std::filesystem::path, std::optional<Spectrum>>;

// The input files in reading order; the folder entries not read are named on the way.
std::vector<FileToRead> InputFilesOf(const Options& options, std::ostream& err) {
    std::vector<FileToRead> files;
    for (const Input& input : options.Inputs) {
        const InputFiles found = CollectInputFiles({input.Path});
        for (const SkippedFile& skipped : found.Skipped)
            err << skipped.Path.string() << ": not read: " << skipped.Reason << "\n";
        for (const auto& path : found.Read) files.emplace_back(path, input.Of);
    }
    return files;
}

// A catalogue written over an input would destroy the data it came from.
void RefuseOutputAmongInputs(const std::filesystem::path& output, const std::vector<FileToRead>& files) {
    for (const FileToRead& file : files) {
        std::error_code ec;
        if (std::filesystem::equivalent(file.first, output, ec))
            throw BuildError(output.string() + ": the output is the input " + file.first.string() +
                             "; nothing written");
    }
}

int Build(const Options& options, const std::string& program, std::ostream& out, std::ostream& err) {
    const std::filesystem::path output = options.Output;
    (void)ExistingOutputPermissions(output);  // refuse a device or a link before the inputs are read
    const auto inputFiles = InputFilesOf(options, err);
    RefuseOutputAmongInputs(output, inputFiles);
    std::vector<LineFile> files;
    for (const auto& [path, spectrum] : inputFiles) files.push_back(ReadLineList(path, spectrum));
    const Catalogue catalogue = AssembleCatalog(files, options.Full);
    for (std::size_t i = 0; i < files.size(); ++i)
        ReportFile(files[i], catalogue.Files[i], options.Verbose, err);

    for (const EmptyExport& empty : catalogue.EmptyExports) {
        err << program << ": " << files[empty.File].Name;
        if (empty.Of)
            err << ": no line for " << SpectrumName(*empty.Of)
                << ": none of its rows has both a wavelength and an intensity above 0\n";
        else
            err << ": a NIST export of several spectra without any row\n";
    }
    if (!catalogue.MissingElements.empty())
        err << program << ": no lines for element(s): " << ElementNames(catalogue.MissingElements) << "\n";
    if (!catalogue.EmptyExports.empty() || !catalogue.MissingElements.empty()) {
        err << program << ": nothing written\n";
        return ExitFailure;
    }

    WriteCatalog(output, catalogue.Lines);
    if (const std::string without = ElementsWithoutNeutralLines(catalogue.Lines); !without.empty())
        err << program << ": warning: no stage I line for " << without << "\n";
    out << options.Output << ": " << catalogue.Lines.size() << " records, 99 elements\n";
    return 0;
}

}  // namespace

int RunCatalogBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::string& program) {
    Options options;
    std::string problem;
    if (!ParseOptions(args, options, problem)) {
        err << program << ": " << problem << "\n"
            << Synopsis(program) << "Try '" << program << " --help' for more.\n";
        return ExitUsage;
    }
    if (options.Help) {
        out << Synopsis(program) << Help;
        return 0;
    }
    if (options.Version) {
        out << program << " (Iridane) " << IRIDANE_VERSION << "\n";
        return 0;
    }
    if (!options.Check.empty()) return Check(options.Check, out, err);
    try {
        return Build(options, program, out, err);
    } catch (const std::exception& e) {
        err << program << ": " << e.what() << "\n";
    }
    return ExitFailure;
}

}  // namespace catalog_build
