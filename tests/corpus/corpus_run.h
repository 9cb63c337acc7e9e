#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/measured/calibration.h"
#include "core/measured/measurement.h"
#include "core/measured/polynomial.h"

namespace corpus {

// What a case of the measured-spectrum corpus is: an arc lamp of a research
// spectrograph, a school or hobby spectrometer's file, a photo, or a photo
// drawn for what no real file shows.
enum class Kind { Arc, Spectrometer, Photo, Synthetic };

// One manifest ("key: value" lines) with the spectrum it names.
struct Case {
    std::string Name;
    Kind Type = Kind::Arc;
    std::string SpectrumPath;
    std::size_t Pixels = 0;
    std::vector<std::string> Gases;                // the lamp's, as element symbols
    std::string Reference;                         // what a user picks for it: "Hg,Ar" or "fluorescent"
    std::vector<std::vector<std::string>> Wrong;   // references the lamp holds none of
    std::size_t FirstCovered = 0, LastCovered = 0;  // where the published solution holds
    std::vector<double> TruthPixels, TruthNm;      // the published wavelengths, linear between
    double BestCubicRmsNm = 0.0;                   // what a cubic of pixel reaches at best
    double TruthErrorNm = 0.0;                     // how far the published solution may be from the lamp's lines
    double DispersionNm = 0.0;                     // nm per pixel
    std::map<std::string, std::string> Fields;     // every field, for the messages
};

// Reads every *.case under dir (sorted by name); a manifest that does not
// parse ends up in failures with its file and field.
std::vector<Case> LoadCases(const std::string& dir, std::vector<std::string>& failures);

// The published wavelength at a pixel (linear between the stored ones).
double TruthNm(const Case& c, double pixel);

enum class Verdict { Right, Refused, WrongAccepted };
const char* VerdictName(Verdict verdict);

// One calibration of a case against one reference.
struct Attempt {
    std::string Reference;  // as ParseLampReference reads it
    bool WrongReference = false;
    measured::AutoStatus Status = measured::AutoStatus::TooFewMatches;
    double RmsNm = 0.0;      // against the published solution over the covered pixels; Ok only
    double RmsPixels = 0.0;
    std::size_t Lines = 0;
    Verdict Result = Verdict::Refused;
    // After an accepted calibration: "Which elements?" on it.
    std::string TopCandidate;
    std::vector<std::string> Mixture;
};

struct CaseResult {
    const Case* Of = nullptr;
    std::string Failure;  // the file was refused or read wrong: every reference counts as refused
    bool WrongLength = false;  // read, but not with the manifest's pixel count: the corpus is at fault
    std::vector<Attempt> Attempts;  // the right reference first, then the wrong ones
    // "Which elements?" on the published solution's best cubic, when it runs one way over all the pixels.
    bool PublishedScaleApplied = false;
    std::string PublishedTop;
    std::vector<std::string> PublishedMixture;
};

// The least-squares cubic of the published solution over the covered pixels.
std::optional<measured::Polynomial> PublishedCubic(const Case& c);
// The rms difference of the measurement's scale from the published solution over the covered pixels.
double RmsFromPublishedNm(const Case& c, const measured::Measurement& m);
// Right within ToleranceNm, otherwise wrong.
Verdict VerdictOf(const Case& c, double rmsNm);

// The tolerance a calibration is right within: max(0.5 nm, 2 pixels), plus
// what the best cubic of pixel misses the published solution by and what the
// published solution may miss the lamp's lines by.
double ToleranceNm(const Case& c);

// Opens the case's file as the program does; why not, when it is refused or
// read with another pixel count than the manifest's (then wrongLength).
std::variant<measured::Measurement, std::string> OpenCase(const Case& c, bool& wrongLength);

// How much of a run: every calibration, those against the lamp's own gases,
// or only "Which elements?" on the published scale (the calibrations take
// nearly all of a run's time).
enum class RunScope { Everything, RightReferencesOnly, PublishedScaleOnly };

// Runs every case through a session on the given catalogue, as the program
// does: the file read, its peaks, "Which elements?" on the published scale,
// the automatic calibration against the references the session builds, each
// followed by "Which elements?".
std::vector<CaseResult> RunCorpus(const std::vector<Case>& cases, const std::string& cataloguePath,
                                  std::string& failure, RunScope scope = RunScope::Everything);

// The table of cases, right, refused and wrong-accepted per kind and reference, as Markdown.
std::string SummaryTable(const std::vector<CaseResult>& results);
// One line per case and reference, for the report.
std::string DetailTable(const std::vector<CaseResult>& results);

}  // namespace corpus
