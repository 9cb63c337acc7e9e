/*
 * Loads the corpus's case manifests, runs each case's spectrum through one session, and turns the
 * outcomes into Markdown tables. LoadCases reads "key: value" manifests into Case records and
 * checks them with Parse. RunCorpus opens each file, identifies elements on the published scale
 * fitted by PublishedCubic, then calibrates against the right reference and, by scope, the wrong
 * ones. Each accepted calibration is scored by RmsFromPublishedNm against the piecewise-linear
 * published solution and judged against ToleranceNm. Each CaseResult points into the cases vector,
 * so the cases must outlive the results.
 */
#include "corpus_run.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <utility>

#include <QString>

#include "core/elements/elements.h"
#include "core/measured/calibration.h"
#include "core/measured/measurement.h"
#include "core/measured/reference.h"
#include "platform/measured_file.h"
#include "session/session.h"

namespace corpus {
namespace {

// A file that does not open gives empty text, so its manifest then has no fields and Parse reports
// "kind" as missing.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Empty parts are dropped: "Hg,,Ar," gives {"Hg","Ar"}, and empty text gives no parts, so an empty
// "wrong" field means no wrong references.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Reading stops at the first token that is not a number and ignores the rest: "10 20 x 30" gives
// {10, 20}. Parse's size checks are what catch such a cut.
std::vector<double> Numbers(const std::string& text) {
    std::vector<double> values;
    std::istringstream in(text);
    double v = 0.0;
    while (in >> v) values.push_back(v);
    return values;
}

std::optional<Kind> KindOf(const std::string& text) {
    if (text == "arc") return Kind::Arc;
    if (text == "spectrometer") return Kind::Spectrometer;
    if (text == "photo") return Kind::Photo;
    if (text == "synthetic") return Kind::Synthetic;
    return std::nullopt;
}

// Fills c from its fields; the name of the first field missing or wrong otherwise.
std::optional<std::string> Parse(Case& c) {
    // The pointer is into c.Fields, or null when the key is absent; it stays valid because Parse
    // never changes Fields.
    const auto field = [&](const char* key) -> const std::string* {
        const auto it = c.Fields.find(key);
        return it == c.Fields.end() ? nullptr : &it->second;
    };
    // Every required key is checked before any is read, so the name reported is the first absent
    // one in this order. "reference" is optional.
    for (const char* key : {"kind", "spectrum", "pixels", "gases", "wrong", "covered", "truth_pixels", "truth_nm",
                            "truth_max_error_nm", "best_cubic_rms_nm", "dispersion_nm_per_pixel"})
        if (!field(key)) return std::string(key);
    const auto kind = KindOf(*field("kind"));
    if (!kind) return std::string("kind");
    c.Type = *kind;
    // std::stoul and std::stod throw on text that does not start with a number; LoadCases catches
    // that and reports the manifest as "a number does not parse".
    c.Pixels = static_cast<std::size_t>(std::stoul(*field("pixels")));
    c.Gases = Split(*field("gases"), ',');
    // Without a "reference" field the raw gases text, such as "Hg,Ar", serves as the reference and
    // must itself be accepted by ParseLampReference.
    c.Reference = field("reference") ? *field("reference") : *field("gases");
    if (!measured::ParseLampReference(c.Reference)) return std::string("reference");
    // Sets are separated by ';' and gases within a set by ',': "Ne;Kr,Xe" gives
    // {{"Ne"},{"Kr","Xe"}}.
    for (const std::string& set : Split(*field("wrong"), ';')) c.Wrong.push_back(Split(set, ','));
    const std::vector<double> covered = Numbers(*field("covered"));
    // Two increasing pixels inside 0..Pixels-1 are required: with 2048 pixels "100 1900" passes
    // and "100 2048" fails. The casts below truncate any fraction.
    if (covered.size() != 2 || covered[0] >= covered[1] || covered[1] >= static_cast<double>(c.Pixels))
        return std::string("covered");
    c.FirstCovered = static_cast<std::size_t>(covered[0]);
    c.LastCovered = static_cast<std::size_t>(covered[1]);
    c.TruthPixels = Numbers(*field("truth_pixels"));
    c.TruthNm = Numbers(*field("truth_nm"));
    // The knots must bracket the covered range, so TruthNm interpolates rather than extrapolates
    // there, and at least two are needed to form a segment.
    if (c.TruthPixels.size() < 2 || c.TruthPixels.size() != c.TruthNm.size() ||
        !std::is_sorted(c.TruthPixels.begin(), c.TruthPixels.end()) ||
        c.TruthPixels.front() > covered[0] || c.TruthPixels.back() < covered[1])
        return std::string("truth_pixels");
    c.BestCubicRmsNm = std::stod(*field("best_cubic_rms_nm"));
    c.TruthErrorNm = std::stod(*field("truth_max_error_nm"));
    c.DispersionNm = std::stod(*field("dispersion_nm_per_pixel"));
    if (c.Gases.empty()) return std::string("gases");
    return std::nullopt;
}

// z is a 1-based atomic number indexing ElementTable; anything outside 1..ElementCount prints as
// "?".
std::string SymbolOf(int z) {
    return z >= 1 && z <= elements::ElementCount ? std::string(elements::ElementTable[z - 1].Symbol) : "?";
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

// Only Ok by name: the refusals are the method's to name and change.
std::string StatusName(measured::AutoStatus status) {
    // Any other status is printed by its numeric value.
    if (status == measured::AutoStatus::Ok) return "ok";
    return "refused (status " + std::to_string(static_cast<int>(status)) + ")";
}

// Identifies on whatever scale the session holds at the moment. When the identification is not
// given, top and mixture are left untouched; mixture is appended to, not cleared.
void Identify(session::Session& session, std::string& top, std::vector<std::string>& mixture) {
    std::optional<catalogue::Failure> failure;
    if (const measured::Identification* id = session.IdentifyMeasurement(failure)) {
        if (!id->Ranking.empty()) top = SymbolOf(id->Ranking.front().Z);
        for (int z : id->Mixture) mixture.push_back(SymbolOf(z));
    }
}

// Sets failure only for a reference that does not parse or a catalogue failure; the attempt then
// stays Refused and RunCorpus stops at once.
Attempt Calibrate(session::Session& session, const measured::Measurement& fresh, const std::string& file,
                  const Case& c, const std::string& reference, bool wrong, std::string& failure) {
    Attempt attempt;
    attempt.Reference = reference;
    attempt.WrongReference = wrong;
    const std::optional<measured::LampReference> lamp = measured::ParseLampReference(reference);
    if (!lamp) {
        failure = c.Name + ": no reference " + reference;
        return attempt;
    }
    // Each attempt restores the uncalibrated measurement, so neither the published scale nor an
    // earlier attempt's calibration carries over into this one.
    session.SetMeasurement(fresh, file);
    std::optional<catalogue::Failure> catalogueFailure;
    const measured::AutoCalibration result = session.CalibrateMeasurement(*lamp, catalogueFailure);
    if (catalogueFailure) {
        failure = c.Name + ": the catalogue failed";
        return attempt;
    }
    attempt.Status = result.Status;
    attempt.Lines = result.Matches.size();
    const measured::Measurement& m = *session.Measurement();
    // Either a non-Ok status or a measurement without a scale counts as refused; RmsNm and
    // RmsPixels then stay 0.
    if (result.Status != measured::AutoStatus::Ok || !m.HasScale()) {
        attempt.Result = Verdict::Refused;
        return attempt;
    }
    // RmsPixels converts by dispersion: 0.6 nm rms at 0.3 nm per pixel is 2 pixels.
    attempt.RmsNm = RmsFromPublishedNm(c, m);
    attempt.RmsPixels = attempt.RmsNm / c.DispersionNm;
    attempt.Result = VerdictOf(c, attempt.RmsNm);
    // Identification follows every accepted calibration, wrong-accepted ones included.
    Identify(session, attempt.TopCandidate, attempt.Mixture);
    return attempt;
}

std::string FailureText(const platform::MeasuredFileFailure& failure) {
    if (const auto* text = std::get_if<measured::TextFailure>(&failure))
        return "the text is refused at line " + std::to_string(text->Line);
    if (std::holds_alternative<measured::PhotoFailure>(failure)) return "the photo is refused (no band)";
    return "the file does not open";
}

// Add puts each verdict into exactly one of the three counts, so Right + Refused + WrongAccepted
// always equals Cases.
struct Tally {
    std::size_t Cases = 0, Right = 0, Refused = 0, WrongAccepted = 0;
    void Add(Verdict v) {
        ++Cases;
        (v == Verdict::Right ? Right : v == Verdict::Refused ? Refused : WrongAccepted)++;
    }
};

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Arc: return "Arc lamp, research spectrograph";
    case Kind::Spectrometer: return "School or hobby spectrometer file";
    case Kind::Photo: return "Photo through a grating";
    case Kind::Synthetic: return "Synthetic photo (drawn)";
    }
    return "?";
}

}  // namespace

// Sorting by full path gives the same order and tables on every filesystem. A directory error is
// recorded, but manifests found before it still load.
std::vector<Case> LoadCases(const std::string& dir, std::vector<std::string>& failures) {
    std::vector<std::filesystem::path> manifests;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, error))
        if (entry.path().extension() == ".case") manifests.push_back(entry.path());
    if (error) failures.push_back(dir + ": " + error.message());
    std::sort(manifests.begin(), manifests.end());
    std::vector<Case> cases;
    for (const auto& path : manifests) {
        Case c;
        c.Name = path.stem().string();
        std::istringstream in(ReadAll(path));
        std::string line;
        while (std::getline(in, line)) {
            // Only the first ": " splits, so a value may contain more colons; lines without it are
            // ignored, and a repeated key keeps its last value.
            const auto colon = line.find(": ");
            if (colon != std::string::npos) c.Fields[line.substr(0, colon)] = line.substr(colon + 2);
        }
        try {
            if (const auto bad = Parse(c)) {
                failures.push_back(path.string() + ": field " + *bad);
                continue;
            }
        } catch (const std::exception&) {
            failures.push_back(path.string() + ": a number does not parse");
            continue;
        }
        // The spectrum path is relative to the manifest's own directory; Parse has already checked
        // that the field exists.
        c.SpectrumPath = (path.parent_path() / c.Fields["spectrum"]).string();
        cases.push_back(std::move(c));
    }
    return cases;
}

// upper_bound finds the first knot above the pixel, and the clamp picks a segment in 1..size-1, so
// pixels beyond the ends extrapolate along the end segment. Knots 0,100,200 with 400,450,500 nm:
// pixel 150 gives i=2, t=0.5, 475 nm; pixel 250 gives 525 nm; pixel 100 gives i=2, t=0, 450 nm.
double TruthNm(const Case& c, double pixel) {
    const auto& x = c.TruthPixels;
    const auto hi = std::upper_bound(x.begin(), x.end(), pixel);
    const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(hi - x.begin()), 1, x.size() - 1);
    const double t = (pixel - x[i - 1]) / (x[i] - x[i - 1]);
    return c.TruthNm[i - 1] + t * (c.TruthNm[i] - c.TruthNm[i - 1]);
}

const char* VerdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Right: return "right";
    case Verdict::Refused: return "refused";
    case Verdict::WrongAccepted: return "WRONG-ACCEPTED";
    }
    return "?";
}

// Every integer pixel from FirstCovered to LastCovered inclusive weighs equally. NmAt is
// dereferenced unchecked, so the measurement must have a scale; Calibrate checks HasScale first.
double RmsFromPublishedNm(const Case& c, const measured::Measurement& m) {
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t x = c.FirstCovered; x <= c.LastCovered; ++x) {
        const double d = *m.NmAt(static_cast<double>(x)) - TruthNm(c, static_cast<double>(x));
        sum += d * d;
        ++count;
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// Never returns Refused, since refusals are decided by the caller; an rms exactly at the tolerance
// counts as right.
Verdict VerdictOf(const Case& c, double rmsNm) { return rmsNm <= ToleranceNm(c) ? Verdict::Right : Verdict::WrongAccepted; }

// Samples the interpolated published solution at each covered integer pixel and fits a polynomial
// of degree MaxDegree to those points; a fit that fails gives no value.
std::optional<measured::Polynomial> PublishedCubic(const Case& c) {
    std::vector<double> x, nm;
    for (std::size_t i = c.FirstCovered; i <= c.LastCovered; ++i) {
        x.push_back(static_cast<double>(i));
        nm.push_back(TruthNm(c, static_cast<double>(i)));
    }
    return measured::FitPolynomial(x, nm, measured::MaxDegree);
}

double ToleranceNm(const Case& c) {
    // With 0.2 nm per pixel, 0.05 nm best-cubic rms and 0.1 nm truth error: max(0.5, 0.4) + 0.15 =
    // 0.65 nm. The 0.5 nm floor decides below 0.25 nm per pixel.
    return std::max(0.5, 2.0 * c.DispersionNm) + c.BestCubicRmsNm + c.TruthErrorNm;
}

// A refused file gives its message with wrongLength false; a read with another sample count gives
// a message with wrongLength true.
std::variant<measured::Measurement, std::string> OpenCase(const Case& c, bool& wrongLength) {
    wrongLength = false;
    auto opened = platform::OpenMeasurement(QString::fromStdString(c.SpectrumPath));
    if (const auto* refused = std::get_if<platform::MeasuredFileFailure>(&opened)) return FailureText(*refused);
    measured::Measurement& m = std::get<measured::Measurement>(opened);
    if (m.Samples() != c.Pixels) {
        wrongLength = true;
        return "read " + std::to_string(m.Samples()) + " samples, not " + std::to_string(c.Pixels);
    }
    return std::move(m);
}

std::vector<CaseResult> RunCorpus(const std::vector<Case>& cases, const std::string& cataloguePath,
                                  std::string& failure, RunScope scope) {
    // One session serves every case, so the catalogue is scanned once; any true result of the scan
    // is taken as failure and no case runs.
    session::Session session(shell::Settings{}, session::CatalogueSource{cataloguePath, {}}, session::Environment{});
    if (session.ScanCatalogue({})) {
        failure = cataloguePath + ": the catalogue does not scan";
        return {};
    }
    std::vector<CaseResult> results;
    for (const Case& c : cases) {
        CaseResult result;
        // This pointer into cases is what ties each result to its case.
        result.Of = &c;
        auto opened = OpenCase(c, result.WrongLength);
        if (const auto* refused = std::get_if<std::string>(&opened)) {
            result.Failure = *refused;
        } else {
            const measured::Measurement& fresh = std::get<measured::Measurement>(opened);
            session.SetMeasurement(fresh, c.SpectrumPath);
            const auto published = PublishedCubic(c);
            // When there is no fit or SetCalibration rejects it, no published identification is
            // recorded and PublishedScaleApplied stays false.
            if (published && session.SetCalibration(*published)) {
                result.PublishedScaleApplied = true;
                Identify(session, result.PublishedTop, result.PublishedMixture);
            }
            if (scope != RunScope::PublishedScaleOnly)
                result.Attempts.push_back(Calibrate(session, fresh, c.SpectrumPath, c, c.Reference, false, failure));
            if (scope == RunScope::Everything)
                for (const auto& wrong : c.Wrong)
                    result.Attempts.push_back(Calibrate(session, fresh, c.SpectrumPath, c, Joined(wrong, ","), true, failure));
            // A failure ends the run at once and drops the current case's result, so results then
            // hold only the cases before it.
            if (!failure.empty()) return results;
        }
        // A file that was refused or read with the wrong length still gets a result, with Failure
        // set and no attempts.
        results.push_back(std::move(result));
    }
    return results;
}

// Kinds appear in a fixed order and a kind with no calibrations is skipped; the two "All" rows are
// always printed, even with zero counts.
std::string SummaryTable(const std::vector<CaseResult>& results) {
    std::vector<std::pair<std::string, Tally>> rows;
    Tally allRight, allWrong;
    for (Kind kind : {Kind::Arc, Kind::Spectrometer, Kind::Photo, Kind::Synthetic}) {
        Tally right, wrong;
        for (const CaseResult& r : results) {
            if (r.Of->Type != kind) continue;
            // One refusal is counted for the right reference and one per wrong reference, so the
            // counts match a run in which every reference was tried.
            if (r.Attempts.empty()) {  // the file itself refused: so is every reference
                right.Add(Verdict::Refused);
                allRight.Add(Verdict::Refused);
                for (std::size_t i = 0; i < r.Of->Wrong.size(); ++i) {
                    wrong.Add(Verdict::Refused);
                    allWrong.Add(Verdict::Refused);
                }
            }
            for (const Attempt& a : r.Attempts) {
                (a.WrongReference ? wrong : right).Add(a.Result);
                (a.WrongReference ? allWrong : allRight).Add(a.Result);
            }
        }
        if (right.Cases == 0 && wrong.Cases == 0) continue;
        rows.emplace_back(std::string(KindName(kind)) + ", right reference", right);
        rows.emplace_back(std::string(KindName(kind)) + ", wrong reference", wrong);
    }
    rows.emplace_back("All, right reference", allRight);
    rows.emplace_back("All, wrong reference", allWrong);
    // Counts the cases with the published scale applied and, among them, those whose top candidate
    // is one of the lamp's gases; an empty top candidate never matches, since Split drops empty
    // gases.
    std::size_t published = 0, lampGasFirst = 0;
    for (const CaseResult& r : results) {
        if (!r.PublishedScaleApplied) continue;
        ++published;
        const auto& gases = r.Of->Gases;
        if (std::find(gases.begin(), gases.end(), r.PublishedTop) != gases.end()) ++lampGasFirst;
    }
    std::ostringstream out;
    out << "| Cases and reference | Calibrations | Right | Refused | Wrong-accepted |\n|---|---:|---:|---:|---:|\n";
    for (const auto& [name, t] : rows)
        out << "| " << name << " | " << t.Cases << " | " << t.Right << " | " << t.Refused << " | " << t.WrongAccepted
            << " |\n";
    out << "\n\"Which elements?\" on the published scale names a lamp gas first in " << lampGasFirst << " of "
        << published << " cases.\n";
    return out.str();
}

// Per case, a failure row, then a published-scale row, then one row per attempt in the order they
// were made.
std::string DetailTable(const std::vector<CaseResult>& results) {
    std::ostringstream out;
    out << std::fixed;
    out << "| Case | Reference | Status | RMS nm | RMS px | Tolerance nm | Verdict | Top candidate | Mixture |\n"
           "|---|---|---|---:|---:|---:|---|---|---|\n";
    for (const CaseResult& r : results) {
        if (!r.Failure.empty()) out << "| " << r.Of->Name << " | | " << r.Failure << " | | | | refused | | |\n";
        if (r.PublishedScaleApplied)
            out << "| " << r.Of->Name << " | (published scale) | given | | | | | " << r.PublishedTop << " | "
                << Joined(r.PublishedMixture, "+") << " |\n";
        for (const Attempt& a : r.Attempts) {
            out << "| " << r.Of->Name << " | " << (a.WrongReference ? "wrong " : "") << a.Reference
                << " | " << StatusName(a.Status) << " | ";
            // RMS columns are filled only for Ok attempts; the else branch writes the missing
            // separator, so every row keeps nine columns. With std::fixed, 0.6543 nm prints as
            // 0.654 and pixels with one decimal.
            if (a.Status == measured::AutoStatus::Ok)
                out << std::setprecision(3) << a.RmsNm << " | " << std::setprecision(1) << a.RmsPixels;
            else
                out << " | ";
            out << " | " << std::setprecision(3) << ToleranceNm(*r.Of) << " | " << VerdictName(a.Result) << " | "
                << a.TopCandidate << " | " << Joined(a.Mixture, "+") << " |\n";
        }
    }
    return out.str();
}

}  // namespace corpus
