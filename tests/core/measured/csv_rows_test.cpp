#include "core/measured/csv_rows.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvRows, FixedColumnsAndAPointForTheDecimals) {
    EXPECT_EQ(measured::PeakCsvHeader(), "wavelength_nm,height,fwhm_nm");
    measured::MeasuredPeak peak;
    peak.Nm = 546.07349;
    peak.Height = 1234.5678;
    peak.FwhmNm = 0.81251;
    EXPECT_EQ(measured::PeakCsvRow(peak), "546.073,1234.57,0.813");
    peak.Height = 0.000012345;
    EXPECT_EQ(measured::PeakCsvRow(peak), "546.073,1.2345e-05,0.813");

    EXPECT_EQ(measured::CandidateCsvHeader(), "rank,symbol,stages,score,explained,peaks,in_mixture");
    measured::Candidate c;
    c.Z = 80;
    c.Stages = catalogue::NeutralAndSinglyIonised;
    c.Score = 0.87654;
    c.Explained.resize(7);
    c.InMixture = true;
    EXPECT_EQ(measured::CandidateCsvRow(1, c, 12), "1,Hg,I+II,0.877,7,12,1");
    c.Z = 18;
    c.Stages = catalogue::NeutralStage;
    c.InMixture = false;
    EXPECT_EQ(measured::CandidateCsvRow(2, c, 12), "2,Ar,I,0.877,7,12,0");

    EXPECT_EQ(measured::SpectrumCsvHeader(), "wavelength_nm,intensity,extrapolated");
    EXPECT_EQ(measured::SpectrumCsvRow(400.0, 17.25, false), "400.000,17.25,0");
    EXPECT_EQ(measured::SpectrumCsvRow(712.5, 3.0, true), "712.500,3,1");
}

}  // namespace
