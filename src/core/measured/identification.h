#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/measured/peaks.h"
#include "core/measured/reference.h"
#include "core/measured/spectrum.h"

namespace measured {

// One element's catalogue lines, ready to be compared with a measurement.
struct ElementReference {
    int Z = 0;
    std::vector<ReferenceLine> Lines;  // every stage, ascending wavelength
};

ElementReference MakeElementReference(int z, const catalogue::ElementLines& lines);

struct IdentifyOptions {
    // The stage sets each element is tried with; it is ranked by its best.
    std::vector<catalogue::Stages> StageSets{catalogue::NeutralStage, catalogue::NeutralAndSinglyIonised};
    // A line explains a peak within this many of the peak's widths (FWHM)...
    double WidthTolerance = 0.5;
    // ...combined with this many times the calibration's RMS residual...
    double ResidualTolerance = 2.0;
    // ...and never closer than this, in nm.
    double MinToleranceNm = 0.05;
    // A stage's strong lines: at least this fraction of its strongest line in the range, at most this many.
    double StrongFraction = 0.1;
    std::size_t StrongLinesPerStage = 15;
    // The mixture takes a further element while it explains this share of what
    // is still unexplained, with a score of its own on those peaks of at least...
    double MixtureMinGain = 0.2;
    double MixtureMinScore = 0.45;
    std::size_t MixtureMaxElements = 4;
};

struct Explanation {
    std::size_t Peak = 0;  // index into the peaks given
    ReferenceLine Line;    // the strongest line within the peak's tolerance
};

struct Candidate {
    int Z = 0;
    catalogue::Stages Stages = catalogue::NeutralStage;
    double Score = 0.0;  // 0..1
    std::vector<Explanation> Explained;     // in peak order
    std::vector<ReferenceLine> MissingLines;  // strong lines in the range with no peak, ascending
    bool InMixture = false;
};

struct Identification {
    std::vector<Candidate> Ranking;  // one per element, best first
    std::vector<int> Mixture;        // the elements of the set, in the order chosen
    std::size_t PeakCount = 0;
    // A fluorescent lamp's peaks that its phosphors explain (europium's and
    // terbium's, not mercury's); they take no part in ranking the elements.
    std::vector<Explanation> Phosphors;
};

// Ranks the elements by how well their lines in the measured range explain the
// peaks: the height-weighted share of peaks explained, times the
// intensity-weighted share of the strong lines that have a peak (so that an
// element with thousands of lines gains nothing by them), square-rooted.
// Then the mixture: the best, and greedily the next that explains enough of
// what is still unexplained. A fluorescent lamp's phosphor peaks (two of its
// main ones at least, none on a strong line of mercury) are set apart first.
Identification Identify(std::span<const MeasuredPeak> peaks, RangeNm range, double calibrationRmsNm,
                        std::span<const ElementReference> elements, const IdentifyOptions& options = {});

}  // namespace measured
