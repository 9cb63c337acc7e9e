#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "core/measured/dips.h"
#include "core/measured/identification.h"
#include "core/measured/light_colour.h"
#include "core/measured/peaks.h"
#include "core/measured/response.h"
#include "core/measured/transmission.h"

namespace measured {

// The rows the command line prints, fixed English names and a '.' decimal
// point whatever the locale; no line end.
std::string PeakCsvHeader();                      // wavelength_nm,height,fwhm_nm
std::string PeakCsvRow(const MeasuredPeak& peak);
std::string CandidateCsvHeader();                 // rank,symbol,stages,score,explained,peaks,in_mixture
std::string CandidateCsvRow(std::size_t rank, const Candidate& candidate, std::size_t peakCount);
// wavelength_nm,intensity (or corrected_intensity),extrapolated
std::string SpectrumCsvHeader(bool corrected = false);
// An empty intensity where it is not a number; extrapolated: 1 where the
// wavelength lies beyond the lines the calibration was made on.
std::string SpectrumCsvRow(double nm, double intensity, bool extrapolated);
std::string TransmissionCsvHeader();              // wavelength_nm,transmission,absorbance
std::string TransmissionCsvRow(const TransmissionPoint& point);  // empty where not known
std::string ColourCsvHeader();                    // x,y,cct_K,duv
std::string ColourCsvRow(const LightColour& colour);  // cct_K and duv empty off the locus
std::string ResponseCsvHeader();                  // wavelength_nm,response
std::string DipCsvHeader();                       // wavelength_nm,depth,fwhm_nm,name
std::string DipCsvRow(const MeasuredPeak& dip, const std::string& name);
// The header and a row per dip, one a line; the name FraunhoferName's, or empty.
std::string DipsCsv(std::span<const NamedDip> dips);
// The whole table, header and rows, one a line, that ResponseOfTable reads back.
std::string ResponseCsv(const Response& response);

}  // namespace measured
