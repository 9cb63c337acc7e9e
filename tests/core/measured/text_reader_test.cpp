#include "core/measured/text_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using measured::FileUnit;
using measured::ReadTextSpectrum;
using measured::TextFailure;
using measured::TextFailureReason;
using measured::TextSpectrum;
using measured::XUnit;

// An export as OceanView writes it (tab separated, its header ended by a
// marker line), with a European decimal comma.
const char OceanView[] =
    "Data from Hg lamp__0__12-01-33-001.txt Node\r\n"
    "\r\n"
    "Date: Tue Mar 04 12:01:33 CET 2025\r\n"
    "User: lab\r\n"
    "Spectrometer: USB4C01234\r\n"
    "Trigger mode: 0\r\n"
    "Integration Time (sec): 1,000000E-1\r\n"
    "Scans to average: 3\r\n"
    "Nonlinearity correction enabled: true\r\n"
    "Boxcar width: 0\r\n"
    "XAxis mode: Wavelengths\r\n"
    "Number of Pixels in Spectrum: 4\r\n"
    ">>>>>Begin Spectral Data<<<<<\r\n"
    "344,211\t1203,50\r\n"
    "344,432\t1198,25\r\n"
    "344,653\t1210,75\r\n"
    "344,874\t1190,00\r\n";

// The older SpectraSuite export: begin and end markers around the rows.
const char SpectraSuite[] =
    "SpectraSuite Data File\n"
    "++++++++++++++++++++++++++++++++++++\n"
    "Date: Mon Oct 06 10:12:44 EDT 2014\n"
    "User: student\n"
    "Dark Spectrum Present: No\n"
    "Integration Time (usec): 20000 (USB4A00428)\n"
    "Spectra Averaged: 1 (USB4A00428)\n"
    "Number of Pixels in Processed Spectrum: 3\n"
    ">>>>>Begin Processed Spectral Data<<<<<\n"
    "546.02\t3012.31\n"
    "546.23\t3506.77\n"
    "546.44\t2987.02\n"
    ">>>>>End Processed Spectral Data<<<<<\n";

struct Good {
    const char* Name;
    std::string Text;
    FileUnit Unit;
    std::size_t Rows;
    double FirstX, LastX, FirstY;
};

TEST(ReadTextSpectrum, ReadsTheFormatsSpectrometersAndSpreadsheetsWrite) {
    const Good cases[] = {
        {"OceanView, decimal comma", OceanView, FileUnit::Nanometres, 4, 344.211, 344.874, 1203.5},
        {"SpectraSuite, end marker", SpectraSuite, FileUnit::Nanometres, 3, 546.02, 546.44, 3012.31},
        {"CSV with a heading", "Wavelength (nm),Intensity (a.u.)\n400.5,10\n401.0, 12.5\n", FileUnit::Nanometres, 2,
         400.5, 401.0, 10.0},
        {"semicolon, decimal comma, quoted", "\"lambda\";\"I\"\n\"400,5\";\"1,5\"\n\"401,5\";\"2\"\n",
         FileUnit::Nanometres, 2, 400.5, 401.5, 1.5},
        {"spaces, comments between", "# mercury\n  400.0   7\n# the lamp flickered here\n401   8e0\n",
         FileUnit::Nanometres, 2, 400.0, 401.0, 7.0},
        {"trailing separator", "x;y;\n400;1;\n401;2;\n", FileUnit::Nanometres, 2, 400.0, 401.0, 1.0},
        {"Angstroms by the heading", "Wavelength [A]\tFlux\n4000\t1\n4010\t2\n", FileUnit::Angstroms, 2, 400.0, 401.0,
         1.0},
        {"Angstroms by the sign", "\xC3\x85,counts\n2100,1\n2200,2\n", FileUnit::Angstroms, 2, 210.0, 220.0, 1.0},
        {"Angstroms by the range", "4000 1\n5000 2\n6000 3\n", FileUnit::Angstroms, 3, 400.0, 600.0, 1.0},
        {"near infrared stays nm", "900 1\n2500 2\n", FileUnit::Nanometres, 2, 900.0, 2500.0, 1.0},
        {"descending, old Mac line ends", "700,3\r600,2\r500,1\r", FileUnit::Nanometres, 3, 500.0, 700.0, 1.0},
        {"byte order mark, header starting with a number", "\xEF\xBB\xBF" "3 rows follow\n1,5\n2,6\n3,7\n",
         FileUnit::Nanometres, 3, 1.0, 3.0, 5.0},
        {"underflow reads as zero", "400 1e-400\n401 2\n", FileUnit::Nanometres, 2, 400.0, 401.0, 0.0},
    };
    for (const Good& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto result = ReadTextSpectrum(c.Text, "in.txt");
        const auto* read = std::get_if<TextSpectrum>(&result);
        ASSERT_NE(read, nullptr) << "refused on line " << std::get<TextFailure>(result).Line;
        EXPECT_EQ(read->Unit, c.Unit);
        EXPECT_EQ(read->Spectrum.Unit, XUnit::Nanometres);
        ASSERT_EQ(read->Spectrum.X.size(), c.Rows);
        ASSERT_EQ(read->Spectrum.Intensity.size(), c.Rows);
        EXPECT_DOUBLE_EQ(read->Spectrum.X.front(), c.FirstX);
        EXPECT_DOUBLE_EQ(read->Spectrum.X.back(), c.LastX);
        EXPECT_DOUBLE_EQ(read->Spectrum.Intensity.front(), c.FirstY);
    }
}

TEST(ReadTextSpectrum, OneColumnIsAPixelSpectrumInFileOrder) {
    const auto result = ReadTextSpectrum("counts\n5\n9\n4\n", "camera.txt");
    const auto* read = std::get_if<TextSpectrum>(&result);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Spectrum.Unit, XUnit::Pixels);
    EXPECT_EQ(read->Unit, FileUnit::None);
    EXPECT_EQ(read->Spectrum.X, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(read->Spectrum.Intensity, (std::vector<double>{5, 9, 4}));
}

TEST(ReadTextSpectrum, AHeaderNamingPixelsMakesTheFirstColumnPixelsInEveryLanguage) {
    const char* headers[] = {
        "pixel,counts", "Pixels;Intensity", "# px counts", "Channel\tcounts", "index,value",
        "piksel;natężenie", "Kanał;zliczenia", "Indeks,wartość", "Bildpunkt;Intensität", "Kanal\tZählrate",
        "піксель,інтенсивність", "Пікселі;відліки", "КАНАЛ,відліки", "Індекс;значення", "\"pixel\",\"counts\"",
    };
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        // Rows that would read as nm (and 4000 as Angstroms): the header alone says pixels.
        const std::string text = std::string(header) + "\n3999\t5\n4000\t9\n4001\t4\n";
        const auto result = ReadTextSpectrum(text, "camera.csv");
        const auto* read = std::get_if<TextSpectrum>(&result);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Spectrum.Unit, XUnit::Pixels);
        EXPECT_EQ(read->Spectrum.X, (std::vector<double>{3999, 4000, 4001}));
        EXPECT_EQ(read->Spectrum.Intensity, (std::vector<double>{5, 9, 4}));
    }
    // Pixels in falling order are turned round; a header naming something else stays in nm.
    const auto falling = ReadTextSpectrum("pixel,counts\n2,1\n1,2\n0,3\n", "camera.csv");
    ASSERT_TRUE(std::holds_alternative<TextSpectrum>(falling));
    EXPECT_EQ(std::get<TextSpectrum>(falling).Spectrum.Intensity, (std::vector<double>{3, 2, 1}));
    for (const char* header : {"wavelength,counts", "pixelated lamp,counts", "# index of refraction 1.0\nnm,counts"}) {
        const auto result = ReadTextSpectrum(std::string(header) + "\n400,5\n401,9\n", "lamp.csv");
        ASSERT_TRUE(std::holds_alternative<TextSpectrum>(result)) << header;
        EXPECT_EQ(std::get<TextSpectrum>(result).Spectrum.Unit, XUnit::Nanometres) << header;
    }
}

// A literal with NUL bytes in it, whole.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

struct Bad {
    const char* Name;
    std::string Text;
    TextFailureReason Reason;
    std::size_t Line;
    std::vector<std::uint64_t> Arguments;
};

TEST(ReadTextSpectrum, RefusesWhatIsNoSpectrumNamingTheLine) {
    std::string manyRows;
    for (std::size_t i = 0; i <= measured::MaxTextRows; ++i) manyRows += "1\n";
    const Bad cases[] = {
        {"too large", std::string(measured::MaxTextBytes + 1, '1'), TextFailureReason::TooLarge, 0,
         {measured::MaxTextBytes + 1, measured::MaxTextBytes}},
        {"too many rows", manyRows, TextFailureReason::TooManyRows, measured::MaxTextRows + 1, {measured::MaxTextRows}},
        {"NUL byte", Bytes("400 1\n401 2\n4\0" "02 3\n"), TextFailureReason::Binary, 3, {}},
        {"UTF-16", Bytes("\xFF\xFE" "4\0" "0\0"), TextFailureReason::Binary, 1, {}},
        {"empty", "", TextFailureReason::NoNumbers, 0, {}},
        {"words only", "Wavelength,Intensity\n# nothing measured\n", TextFailureReason::NoNumbers, 0, {}},
        {"one row", "# one\n\n400,1\n", TextFailureReason::OneRow, 3, {}},
        {"infinity", "400 1\n401 inf\n", TextFailureReason::NotFinite, 2, {}},
        {"not a number", "400 1\nnan 2\n", TextFailureReason::NotFinite, 2, {}},
        {"overflow", "400 1\n401 1e999\n", TextFailureReason::NotFinite, 2, {}},
        {"text in a row", "400,1\n401,2\n402,lots\n", TextFailureReason::BadNumber, 3, {}},
        {"three columns", "400,1,2\n401,2,3\n", TextFailureReason::TooManyColumns, 1, {3}},
        {"six columns", "400 1 2 3 4 5\n401 2 3 4 5 6\n", TextFailureReason::TooManyColumns, 1, {6}},
        {"six columns, trailing separator", "400;1;2;3;4;5;\n", TextFailureReason::TooManyColumns, 1, {6}},
        {"pixel numbers with a gap", "pixel,counts\n0,5\n1,6\n3,7\n", TextFailureReason::PixelGap, 4, {}},
        {"pixel numbers not whole", "px;counts\n0;5\n0,5;6\n", TextFailureReason::PixelGap, 3, {}},
        {"columns change", "400 1\n401\n", TextFailureReason::ColumnCount, 2, {2, 1}},
        {"wavelength repeats", "400 1\n401 2\n401 3\n", TextFailureReason::NotMonotonic, 3, {}},
        {"wavelength turns back", "400 1\n402 2\n401 3\n", TextFailureReason::NotMonotonic, 3, {}},
        {"negative wavelength", "-1 1\n0 2\n1 3\n", TextFailureReason::NotPositive, 1, {}},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto result = ReadTextSpectrum(c.Text, "odd.csv");
        const auto* failure = std::get_if<TextFailure>(&result);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->Reason, c.Reason);
        EXPECT_EQ(failure->Line, c.Line);
        EXPECT_EQ(failure->Arguments, c.Arguments);
        EXPECT_EQ(failure->FileName, "odd.csv");
    }
}

}  // namespace
