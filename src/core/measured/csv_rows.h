#pragma once

#include <cstddef>
#include <string>

#include "core/measured/identification.h"
#include "core/measured/peaks.h"

namespace measured {

// The rows the command line prints, fixed English names and a '.' decimal
// point whatever the locale; no line end.
std::string PeakCsvHeader();                      // wavelength_nm,height,fwhm_nm
std::string PeakCsvRow(const MeasuredPeak& peak);
std::string CandidateCsvHeader();                 // rank,symbol,stages,score,explained,peaks,in_mixture
std::string CandidateCsvRow(std::size_t rank, const Candidate& candidate, std::size_t peakCount);
std::string SpectrumCsvHeader();                  // wavelength_nm,intensity
std::string SpectrumCsvRow(double nm, double intensity);

}  // namespace measured
