#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QTabWidget>
#include <QTableView>
#include <QProgressDialog>
#include <QPushButton>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <thread>
#include <QtTest/QTest>

#include "core/measured/measurement.h"
#include "measured_fixture.h"
#include "measured_samples.h"
#include "shell_fixture.h"
#include "ui/main_window/lower_panel.h"
#include "ui/main_window/main_window.h"
#include "ui/windows/comparison_window.h"
#include "ui/windows/lines_window.h"
#include "platform/measured_file.h"
#include "session/qt_calibration_shelf.h"
#include "ui/measurement_messages.h"
#include "ui/windows/measurement_window.h"

namespace {

constexpr int Mercury = 80;
constexpr int Neon = 10;

// A run on the default catalogue: identification needs every element's real lines.
class MeasurementWindowTest : public shell_test::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        QFile::remove("catalog.dat");
        ASSERT_TRUE(QFile::copy(IRIDANE_CATALOGUE_FILE, "catalog.dat"));
    }

    shell::MeasurementWindow& Open(const QString& name) {
        shell::MeasurementWindow& window = Start().measurement();
        EXPECT_TRUE(window.openFile(dir_.filePath(name))) << Boxes();
        return window;
    }

    QString Write(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    std::string Boxes() const {
        std::string all;
        for (const auto& box : dialogs_.Boxes) all += box.Text + "\n";
        return all;
    }

    const measured::Measurement& Measured() { return *program_->session().Measurement(); }

    static int Rows(const QTableView& table) { return table.model()->rowCount(); }
    static QString Cell(const QTableView& table, int row, int column) {
        return table.model()->index(row, column).data().toString();
    }
    static QString Translated(const char* text) { return QCoreApplication::translate("shell::MeasurementWindow", text); }
};

TEST_F(MeasurementWindowTest, ATextSpectrumShowsItsPeaksRanksMercuryFirstAndSetsTheMainWindow) {
    Write("lamp.txt", samples::LampTextSpectrum({Mercury}));
    shell::MeasurementWindow& window = Open("lamp.txt");
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(Measured().HasScale());
    ASSERT_GT(Rows(window.peaksTable()), 3);
    bool green = false;
    for (int row = 0; row < Rows(window.peaksTable()); ++row)
        green = green || std::abs(QLocale().toDouble(Cell(window.peaksTable(), row, 0)) - 546.07) < 0.1;
    EXPECT_TRUE(green) << "mercury's green line among the peaks";

    window.identify();
    ASSERT_GT(Rows(window.candidatesTable()), 0);
    EXPECT_TRUE(Cell(window.candidatesTable(), 0, 0).startsWith("Hg ")) << Cell(window.candidatesTable(), 0, 0).toStdString();
    EXPECT_EQ(window.tabs().currentIndex(), 2);
    EXPECT_TRUE(window.candidateLabel().text().contains("Hg")) << "the mixture names it";

    window.candidatesTable().selectRow(0);
    QTest::keyClick(&window.candidatesTable(), Qt::Key_Return);  // Enter chooses
    EXPECT_EQ(Measured().ChosenCandidate(), std::optional<std::size_t>(0));
    const ::session::Session& session = program_->session();
    EXPECT_EQ(session.Element(), Mercury);
    const measured::Candidate& best = Measured().LastIdentification()->Ranking.front();
    EXPECT_EQ(session.TickedStages()[1], catalogue::HasStage(best.Stages, 2));
    EXPECT_TRUE(session.View().SpectrumShown);
    EXPECT_EQ(program_->mainWindow().lowerPanel().atomicNumberEdit()->text(), "80");

    const QString csv = dir_.filePath("calibrated.csv");
    EXPECT_TRUE(window.saveSpectrumCsv(csv).isEmpty());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readLine(), "wavelength_nm,intensity,extrapolated\n");
    EXPECT_TRUE(file.readLine().startsWith("350.000,"));
}

TEST_F(MeasurementWindowTest, APhotoCalibratesAgainstMercuryAndItsBandEdgesMove) {
    ASSERT_TRUE(samples::LampPhoto({Mercury}, true).save(dir_.filePath("lamp.png")));
    shell::MeasurementWindow& window = Open("lamp.png");
    EXPECT_TRUE(Measured().IsPhoto());
    EXPECT_FALSE(Measured().HasScale());
    EXPECT_EQ(Measured().Band()->Top, samples::PhotoBandTop);
    EXPECT_EQ(Measured().Band()->Bottom, samples::PhotoBandBottom);
    EXPECT_FALSE(window.candidatesTable().isEnabled() && Measured().LastIdentification());
    const QImage before = window.view().picture();

    EXPECT_EQ(window.referenceEdit().text(), "fluorescent") << "a fluorescent lamp by default";
    window.calibrateAutomatically();
    ASSERT_TRUE(Measured().Calibration());
    EXPECT_EQ(Measured().Calibration()->Kind, measured::CalibrationKind::Automatic);
    EXPECT_TRUE(window.calibrationLabel().text().contains("RMS")) << window.calibrationLabel().text().toStdString();
    EXPECT_NE(window.view().picture(), before) << "the graph moved onto the wavelength axis";

    window.identify();
    ASSERT_GT(Rows(window.candidatesTable()), 0);
    EXPECT_TRUE(Cell(window.candidatesTable(), 0, 0).startsWith("Hg "));

    window.setBandEdges(samples::PhotoBandTop + 10, samples::PhotoBandBottom - 10);
    EXPECT_EQ(Measured().Band()->Top, samples::PhotoBandTop + 10);
    EXPECT_TRUE(Measured().Calibration()) << "the calibration is kept with the measurement";
    EXPECT_EQ(Rows(window.candidatesTable()), 0) << "the ranking of the old band is gone";
}

TEST_F(MeasurementWindowTest, AFailedCalibrationIsSaidAndNotApplied) {
    ASSERT_TRUE(samples::LampPhoto({Mercury}, false).save(dir_.filePath("lamp.jpg"), "JPG", 95));
    shell::MeasurementWindow& window = Open("lamp.jpg");
    window.referenceEdit().setText("Ne");
    window.calibrateAutomatically();
    EXPECT_FALSE(Measured().Calibration());
    const QString said = window.calibrationLabel().text();
    // The refusal, then the calibration in force, which it left as it was.
    ASSERT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_FALSE(said.section('\n', 0, 0).isEmpty());
    EXPECT_EQ(said.section('\n', 1), Translated("Not calibrated: the axis is in pixels"));
    window.referenceEdit().setText("Qq");
    window.calibrateAutomatically();
    EXPECT_TRUE(window.calibrationLabel().text().contains("Qq"));
    EXPECT_FALSE(Measured().Calibration());
}

TEST_F(MeasurementWindowTest, ACalibrationByHandSnapsToPeaksAndShowsResiduals) {
    ASSERT_TRUE(samples::LampPhoto({Mercury}, false).save(dir_.filePath("lamp.png")));
    shell::MeasurementWindow& window = Open("lamp.png");
    const measured::Polynomial scale = fixture::PhoneScale();
    const auto pixelOf = [&](double nm) { return fixture::PixelOf(scale, 1800, nm); };
    for (const double nm : {404.66, 546.07, 435.83}) {
        window.pickCalibrationPeak(pixelOf(nm) + 3.0, 5.0);  // a click beside the peak
        ASSERT_TRUE(window.pendingPixel());
        // Three pixels off, the snap lands on the top (435.83 nm leans a little to its weaker neighbour at 434.75).
        EXPECT_NEAR(*window.pendingPixel(), pixelOf(nm), 1.5) << nm;
        window.pointWavelength().setEditText(QString::number(nm));
        window.addCalibrationPoint();
    }
    EXPECT_EQ(Rows(window.pointsTable()), 3);
    ASSERT_TRUE(Measured().Calibration());
    EXPECT_EQ(Measured().Calibration()->Kind, measured::CalibrationKind::Manual);
    EXPECT_FALSE(Cell(window.pointsTable(), 0, 2).isEmpty()) << "each point's residual";
    EXPECT_NEAR(*Measured().NmAt(900.0), scale(900.0), 1.0);

    window.pointsTable().selectRow(1);
    window.removeCalibrationPoint();
    EXPECT_EQ(Rows(window.pointsTable()), 2);
    EXPECT_NEAR(*Measured().NmAt(pixelOf(546.07)), 546.07, 3.0) << "a straight line through the two left";
}

// The file the window shows is never replaced by what it saves, under any name.
TEST_F(MeasurementWindowTest, SavingOverTheOpenSpectrumIsRefused) {
    const QByteArray lamp = samples::LampTextSpectrum({Mercury});
    const QString path = Write("shown.txt", lamp);
    shell::MeasurementWindow& window = Open("shown.txt");
    ASSERT_TRUE(QFile::link(path, dir_.filePath("other-name.txt")));
    for (const QString& target : {path, dir_.filePath("other-name.txt")}) {
        EXPECT_FALSE(window.saveSpectrumCsv(target).isEmpty()) << target.toStdString();
        EXPECT_FALSE(window.savePeaksCsv(target).isEmpty()) << target.toStdString();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), lamp);
    EXPECT_TRUE(window.saveSpectrumCsv(dir_.filePath("copy.csv")).isEmpty());
}

TEST_F(MeasurementWindowTest, RefusedFilesAreNamedAndLeaveTheMeasurementAsItWas) {
    shell::MeasurementWindow& window = Start().measurement();
    Write("bad.txt", "nm,counts\n400,1\n401,2\n402,x\n");
    EXPECT_FALSE(window.openFile(dir_.filePath("bad.txt")));
    ASSERT_EQ(dialogs_.Boxes.size(), 2u);  // the language question, then the refusal
    EXPECT_NE(dialogs_.Boxes.back().Text.find("bad.txt"), std::string::npos) << Boxes();
    EXPECT_NE(dialogs_.Boxes.back().Text.find('4'), std::string::npos) << "the line refused: " << Boxes();
    EXPECT_EQ(program_->session().Measurement(), nullptr);
    EXPECT_FALSE(window.isVisible());

    Write("lamp.txt", samples::LampTextSpectrum({Mercury}));
    ASSERT_TRUE(window.openFile(dir_.filePath("lamp.txt")));
    Write("notes.png", "just some words\n");
    EXPECT_FALSE(window.openFile(dir_.filePath("notes.png")));
    EXPECT_NE(dialogs_.Boxes.back().Text.find("notes.png"), std::string::npos);
    EXPECT_EQ(program_->session().MeasurementFile(), QFile::encodeName(dir_.filePath("lamp.txt")).toStdString());
}

TEST_F(MeasurementWindowTest, CommandsFromTheKeyboardTheStripsMenuAndADrop) {
    shell::MainWindow& main = Start().mainWindow();
    shell::MeasurementWindow& window = program_->measurement();
    EXPECT_EQ(main.commands().OpenMeasured->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QString asked;
    window.setFileOpener([&](QWidget*, const QString& caption, const QString&) {
        asked = caption;
        return QString();
    });
    main.commands().OpenMeasured->trigger();
    EXPECT_EQ(asked, Translated("Open measured spectrum...|Opens a spectrum from a text file, or a JPEG or PNG photo (Ctrl+O)")
                         .section('|', 0, 0));

    Write("lamp.txt", samples::LampTextSpectrum({Mercury}));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir_.filePath("lamp.txt"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &drop);
    QApplication::processEvents();
    ASSERT_NE(program_->session().Measurement(), nullptr) << Boxes();
    EXPECT_TRUE(window.isVisible());

    window.peaksTable().selectRow(0);
    window.copyPeaks();
    // As the table shows it: its headings, the language's decimal separator.
    const QStringList copied = QApplication::clipboard()->text().split('\n');
    ASSERT_GE(copied.size(), 2);
    EXPECT_EQ(copied[0].split('\t').first(), Translated("Wavelength [nm]"));
    EXPECT_EQ(copied[1].split('\t').first(), Cell(window.peaksTable(), 0, 0));
    EXPECT_TRUE(copied[1].split('\t').first().contains(QLocale().decimalPoint())) << copied[1].toStdString();

    main.switchToEnglish();
    EXPECT_EQ(window.windowTitle(), "Measured spectrum");
    EXPECT_EQ(window.tabs().tabText(2), "Elements");
    main.switchToPolish();
    EXPECT_EQ(window.windowTitle(), Translated("Measured spectrum"));
    EXPECT_NE(window.windowTitle(), "Measured spectrum");
}

// The measurement window is made by the first drop, on whichever window it lands.
TEST_F(MeasurementWindowTest, AFileDroppedOnAnyWindowOpensInTheMeasurementWindow) {
    shell::MainWindow& main = Start().mainWindow();
    const struct {
        const char* Window;
        QWidget* Target;
    } cases[] = {{"lines", &main.linesWindow()}, {"comparison", &program_->comparison()}, {"main", &main}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Window);
        const QString path = Write(QString::fromLatin1(c.Window) + ".txt", samples::LampTextSpectrum({Mercury}));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c.Target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c.Target, &drop);
        QApplication::processEvents();
        EXPECT_EQ(program_->session().MeasurementFile(), QFile::encodeName(path).toStdString()) << Boxes();
        EXPECT_TRUE(program_->measurement().isVisible());
    }
}

// A file is read off the interface's thread: the window keeps handling events
// while a reading lasts, and Cancel leaves the measurement as it was.
TEST_F(MeasurementWindowTest, ReadingAFileKeepsTheWindowResponsiveAndCanBeCancelled) {
    shell::MeasurementWindow& window = Start().measurement();
    Write("lamp.txt", samples::LampTextSpectrum({Mercury}));
    std::atomic<bool> eventsRan{false};
    window.setFileReader([&](const QString& path) {
        for (int i = 0; i < 500 && !eventsRan; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!eventsRan) return std::variant<measured::Measurement, platform::MeasuredFileFailure>(
            platform::MeasuredFileFailure{platform::FileFailure{platform::FileFailure::Reason::CannotOpen, "blocked"}});
        return platform::OpenMeasurement(path);
    });
    QTimer::singleShot(0, [&] { eventsRan = true; });
    ASSERT_TRUE(window.openFile(dir_.filePath("lamp.txt"))) << Boxes();
    EXPECT_TRUE(eventsRan);
    ASSERT_NE(program_->session().Measurement(), nullptr);

    std::atomic<bool> release{false};
    window.setFileReader([&](const QString& path) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return platform::OpenMeasurement(path);
    });
    Write("other.txt", samples::LampTextSpectrum({Neon}));
    QTimer::singleShot(50, [&] {
        QProgressDialog* progress = window.findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr) << "a reading shows its progress";
        QPushButton* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        cancel->click();
    });
    const std::size_t boxes = dialogs_.Boxes.size();
    EXPECT_FALSE(window.openFile(dir_.filePath("other.txt")));
    release = true;
    EXPECT_EQ(program_->session().MeasurementFile(), QFile::encodeName(dir_.filePath("lamp.txt")).toStdString());
    EXPECT_EQ(dialogs_.Boxes.size(), boxes) << "a cancel is no failure to report";
    QThreadPool::globalInstance()->waitForDone();
}

// Calibrate once, measure many: a calibration saved on one photo is applied to
// the next of the same spectroscope, which is then identified; a photo of
// another size refuses it, saying why.
TEST_F(MeasurementWindowTest, ASavedCalibrationIsOfferedAppliedAndRefusedWhereItDoesNotFit) {
    shell::MeasurementWindow& window = Start().measurement();
    QTemporaryDir shelf;
    window.setCalibrationShelf(std::make_unique<::session::FolderShelf>(shelf.path()));
    EXPECT_EQ(window.savedCalibrations().count(), 0);
    ASSERT_TRUE(samples::LampPhoto({Mercury}, true).save(dir_.filePath("first.png")));
    ASSERT_TRUE(window.openFile(dir_.filePath("first.png")));
    EXPECT_FALSE(window.identifyButton().isEnabled());
    EXPECT_FALSE(window.identifyButton().toolTip().isEmpty()) << "a disabled command says why";
    EXPECT_NE(window.identifyButton().toolTip(), Translated("Which elements?|Ranks the elements by how well their lines explain the peaks (Ctrl+I)").section('|', 0, 0));
    window.calibrateAutomatically();
    ASSERT_TRUE(Measured().Calibration());
    window.savedCalibrations().setEditText("desk");
    window.saveCalibration();
    ASSERT_EQ(window.savedCalibrations().count(), 1);
    EXPECT_EQ(window.savedCalibrations().itemText(0), "desk");

    ASSERT_TRUE(samples::LampPhoto({Mercury}, true).save(dir_.filePath("next.png")));
    ASSERT_TRUE(window.openFile(dir_.filePath("next.png")));
    ASSERT_FALSE(Measured().HasScale());
    window.savedCalibrations().setCurrentIndex(0);
    window.applySavedCalibration();
    ASSERT_TRUE(Measured().HasScale()) << window.calibrationLabel().text().toStdString();
    EXPECT_TRUE(window.identifyButton().isEnabled());
    window.identify();
    ASSERT_GT(Rows(window.candidatesTable()), 0);
    EXPECT_TRUE(Cell(window.candidatesTable(), 0, 0).startsWith("Hg ")) << "identified without a reference";

    const QImage photo = samples::LampPhoto({Mercury}, true);
    ASSERT_TRUE(photo.scaled(photo.width() / 2, photo.height() / 2).save(dir_.filePath("small.png")));
    ASSERT_TRUE(window.openFile(dir_.filePath("small.png")));
    window.savedCalibrations().setCurrentIndex(0);
    window.applySavedCalibration();
    EXPECT_FALSE(Measured().HasScale());
    EXPECT_TRUE(window.calibrationLabel().text().startsWith(shell::CalibrationMismatchText(measured::CalibrationMismatch::ImageSize)))
        << window.calibrationLabel().text().toStdString();
}

// Real photos of one spectroscope's session (a Raspberry Pi camera behind a
// grating): its fluorescent lamp calibrated against the fluorescent lamp and
// saved, then its high-pressure sodium lamp on that saved scale, identified
// as sodium, the saturated D line's wings no phosphor's.
TEST_F(MeasurementWindowTest, ARealFluorescentPhotosCalibrationSavedIdentifiesTheSodiumLampOfTheSameSession) {
    shell::MeasurementWindow& window = Start().measurement();
    QTemporaryDir shelf;
    window.setCalibrationShelf(std::make_unique<::session::FolderShelf>(shelf.path()));
    const QString photos = QStringLiteral(IRIDANE_CORPUS_PHOTOS);
    ASSERT_TRUE(window.openFile(photos + "/cfl_terbium.png")) << Boxes();
    EXPECT_EQ(window.referenceEdit().text(), "fluorescent");
    window.calibrateAutomatically();
    ASSERT_TRUE(Measured().Calibration()) << window.calibrationLabel().text().toStdString();
    // The corpus's published scale of that session, within the corpus's tolerance for it.
    for (const auto& [column, nm] : {std::pair{101.0, 408.26}, {197.0, 443.11}, {493.0, 554.60}, {693.0, 631.97}})
        EXPECT_NEAR(*Measured().NmAt(column), nm, 1.6) << "column " << column;
    window.identify();
    ASSERT_GT(Rows(window.candidatesTable()), 0);
    EXPECT_TRUE(Cell(window.candidatesTable(), 0, 0).startsWith("Hg ")) << Cell(window.candidatesTable(), 0, 0).toStdString();
    window.savedCalibrations().setEditText("Pi camera");
    window.saveCalibration();
    ASSERT_EQ(window.savedCalibrations().count(), 1);

    ASSERT_TRUE(window.openFile(photos + "/hps_sodium.png")) << Boxes();
    ASSERT_FALSE(Measured().HasScale());
    window.savedCalibrations().setCurrentIndex(0);
    window.applySavedCalibration();
    ASSERT_TRUE(Measured().HasScale()) << window.calibrationLabel().text().toStdString();
    window.identify();
    ASSERT_GT(Rows(window.candidatesTable()), 0);
    EXPECT_TRUE(Cell(window.candidatesTable(), 0, 0).startsWith("Na ")) << Cell(window.candidatesTable(), 0, 0).toStdString();
}

}  // namespace
