#include <gtest/gtest.h>

#include <QLocale>

#include "ui/windows/measurement_tables.h"

namespace {

class LocaleScope {
public:
    explicit LocaleScope(QLocale::Language language) : saved_(QLocale()) { QLocale::setDefault(QLocale(language)); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

TEST(ShownNumber, TheLanguagesSeparatorNoGroupingAndNoNegativeZero) {
    const struct {
        QLocale::Language Language;
        double Value;
        int Decimals;
        const char* Shown;
    } cases[] = {
        {QLocale::English, 546.0744, 3, "546.074"},
        {QLocale::Polish, 546.0744, 3, "546,074"},
        {QLocale::German, 1234.5678, 3, "1234,568"},
        {QLocale::Ukrainian, 0.25, 2, "0,25"},
        {QLocale::Polish, -0.0004, 3, "0,000"},
        {QLocale::English, -0.0004, 3, "0.000"},
        {QLocale::English, -0.00049, 3, "0.000"},
        {QLocale::English, -0.0006, 3, "-0.001"},
        {QLocale::German, -12.5, 1, "-12,5"},
    };
    for (const auto& c : cases) {
        const LocaleScope scope(c.Language);
        EXPECT_EQ(shell::ShownNumber(c.Value, c.Decimals).toStdString(), c.Shown) << c.Value;
    }
}

// A calibration by hand whose residuals round to zero shows them as zero.
TEST(PointsModel, ResidualsInTheLanguagesFormAndZeroWithoutASign) {
    const LocaleScope scope(QLocale::Polish);
    measured::TextSpectrum text;
    text.Spectrum = measured::PixelSpectrum(std::vector<double>(1000, 1.0));
    measured::Measurement m = measured::Measurement::OfText(std::move(text));
    // Three points on a line through two: the parabola fits them exactly, up to rounding.
    m.AddPoint({100.0, 420.0});
    m.AddPoint({500.0, 540.0});
    m.AddPoint({900.0, 660.0000001});
    ASSERT_EQ(m.ManualFit().Status, measured::FitStatus::Ok);
    shell::PointsModel model;
    model.setMeasurement(&m);
    ASSERT_EQ(model.rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(model.index(row, shell::PointsModel::ResidualColumn).data().toString().toStdString(), "0,000") << row;
    EXPECT_EQ(model.index(1, shell::PointsModel::WavelengthColumn).data().toString().toStdString(), "540,000");
    EXPECT_EQ(model.index(0, shell::PointsModel::PixelColumn).data().toString().toStdString(), "100,00");
}

}  // namespace
