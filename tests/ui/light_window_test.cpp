#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>
#include <functional>

#include "core/measured/response.h"
#include "shell_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/windows/light_window.h"
#include "ui/windows/measurement_window.h"

namespace {

double Sensitivity(double nm) { return 0.2 + std::exp(-std::pow((nm - 540.0) / 90.0, 2)); }
double Filter(double nm) { return 0.1 + 0.8 * std::exp(-std::pow((nm - 600.0) / 50.0, 2)); }

// The light window on spectra the test writes, in a run on the default catalogue.
class LightWindowTest : public shell_test::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        QFile::remove("catalog.dat");
        ASSERT_TRUE(QFile::copy(IRIDANE_CATALOGUE_FILE, "catalog.dat"));
        shell::Program& program = Start();
        window_ = &program.light();
    }

    void Open(const QString& name, const std::function<double(double)>& value) {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("wavelength_nm,intensity\n");
        for (int tenth = 3800; tenth <= 7800; tenth += 5)
            file.write(QStringLiteral("%1,%2\n").arg(tenth / 10.0).arg(value(tenth / 10.0), 0, 'g', 10).toUtf8());
        file.close();
        ASSERT_TRUE(program_->measurement().openFile(file.fileName()));
    }

    ::session::Session& Session() { return program_->session(); }
    // The colour temperature the colour page shows.
    static double Kelvin(const QString& text) {
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(\\d+) K")).match(text);
        return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
    }
    shell::LightWindow* window_ = nullptr;
};

TEST_F(LightWindowTest, AResponseFromABulbIsSavedAppliedAndSwitchable) {
    Open("bulb.txt", [](double nm) { return 1e4 * Sensitivity(nm) * measured::PlanckRadiance(nm, 2856.0); });
    window_->showPage(shell::LightWindow::ResponsePage);
    EXPECT_EQ(window_->temperatureBox().value(), 2856.0);
    EXPECT_FALSE(window_->correctingBox().isEnabled()) << "nothing to switch before a response";
    window_->makeResponse();
    ASSERT_TRUE(Session().Light().Response());
    EXPECT_TRUE(QFile::exists(shell::LightWindow::SavedResponsePath()));
    EXPECT_TRUE(window_->correctingBox().isChecked());
    ASSERT_TRUE(Session().Measurement()->AppliedResponse());

    // The bulb corrected is Planck's law at 2856 K: its colour temperature says so.
    window_->showPage(shell::LightWindow::ColourPage);
    EXPECT_NEAR(Kelvin(window_->colourLabel().text()), 2856.0, 10.0) << window_->colourLabel().text().toStdString();

    window_->correctingBox().click();
    EXPECT_FALSE(Session().Light().Correcting());
    EXPECT_FALSE(Session().Measurement()->AppliedResponse());
    EXPECT_GT(std::abs(Kelvin(window_->colourLabel().text()) - 2856.0), 100.0) << "the camera's colour, as measured";

    // A later run finds the response beside its settings.
    ::session::Session later(Session().Settings(), Session().Catalogue(), {});
    shell::LoadSavedResponse(later);
    ASSERT_TRUE(later.Light().Response());
    EXPECT_NEAR(measured::ResponseAt(*later.Light().Response(), 550.0),
                measured::ResponseAt(*Session().Light().Response(), 550.0), 1e-5);
}

TEST_F(LightWindowTest, ARefusedLampSaysWhyAndKeepsTheResponse) {
    Open("laser.txt", [](double nm) { return 1.0 + 1000.0 * std::exp(-std::pow((nm - 532.0) / 0.5, 2)); });
    const std::size_t boxes = dialogs_.Boxes.size();
    window_->makeResponse();
    EXPECT_FALSE(Session().Light().Response());
    ASSERT_EQ(dialogs_.Boxes.size(), boxes + 1);
    EXPECT_NE(dialogs_.Boxes.back().Text.find("laser.txt"), std::string::npos) << dialogs_.Boxes.back().Text;
    EXPECT_FALSE(QFile::exists(shell::LightWindow::SavedResponsePath()));
}

TEST_F(LightWindowTest, ADilutionSeriesGivesTheLineAndTheUnknown) {
    window_->showPage(shell::LightWindow::TransmissionPage);
    Open("dark.txt", [](double) { return 20.0; });
    window_->useAsDark();
    Open("reference.txt", [](double nm) { return 1e3 * Sensitivity(nm) + 20.0; });
    window_->useAsReference();
    // Beer-Lambert: T = 10^(-k c) with k = 0.5 at 600 nm's filter shape.
    const auto sampleOf = [](double c) {
        return [c](double nm) { return 1e3 * Sensitivity(nm) * std::pow(Filter(nm), c) + 20.0; };
    };
    const double concentrations[] = {0.5, 1.0, 2.0};
    for (double c : concentrations) {
        Open(QStringLiteral("sample-%1.txt").arg(c), sampleOf(c));
        window_->addSample();
    }
    Open("unknown.txt", sampleOf(1.5));
    window_->addSample();
    ASSERT_EQ(window_->seriesTable().rowCount(), 4);
    for (int row = 0; row < 3; ++row) window_->seriesTable().item(row, 1)->setText(QLocale().toString(concentrations[row]));
    window_->seriesWavelength().setValue(600.0);
    emit window_->seriesWavelength().editingFinished();

    const auto fit = Session().Light().SeriesFit();
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->Slope, -std::log10(Filter(600.0)), 1e-3);
    EXPECT_NEAR(fit->Intercept, 0.0, 1e-3);
    EXPECT_NEAR(fit->RSquared, 1.0, 1e-6);
    EXPECT_NEAR(QLocale().toDouble(window_->seriesTable().item(3, 3)->text()), 1.5, 0.01);

    window_->copySeries();
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "sample,concentration,absorbance_600.0nm,concentration_read");
    EXPECT_TRUE(lines[4].startsWith("unknown.txt,,")) << lines[4].toStdString();

    window_->seriesTable().selectRow(3);
    window_->removeSample();
    EXPECT_EQ(Session().Light().Samples().size(), 3u);
}

TEST_F(LightWindowTest, DarkLinesAreNamedAndTheLettersFollowTheMainWindowsCommand) {
    Open("sun.txt", [](double nm) {
        double y = measured::PlanckRadiance(nm, 5778.0);
        for (double line : {393.366, 396.847, 486.134, 588.995, 656.281, 759.37})
            y *= 1.0 - 0.5 * std::exp(-0.5 * std::pow((nm - line) / 0.6, 2));
        return y;
    });
    window_->showPage(shell::LightWindow::DarkLinesPage);
    QStringList names;
    for (int row = 0; row < window_->dipsTable().rowCount(); ++row) names << window_->dipsTable().item(row, 3)->text();
    for (const char* name : {"K Ca II", "H Ca II", "F H I", "D2 Na I", "C H I"})
        EXPECT_TRUE(names.contains(name)) << name << " in " << names.join(';').toStdString();
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const QString& n) { return n.startsWith("A:"); }))
        << "the oxygen band is named as the Earth's air";

    shell::MainWindow& main = program_->mainWindow();
    EXPECT_FALSE(window_->lettersBox().isChecked());
    main.commands().FraunhoferLetters->trigger();
    EXPECT_TRUE(Session().FraunhoferLetters());
    EXPECT_TRUE(window_->lettersBox().isChecked()) << "the box follows the session";
    window_->lettersBox().click();
    EXPECT_FALSE(Session().FraunhoferLetters());
}

}  // namespace
