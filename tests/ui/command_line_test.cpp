#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <map>
#include <sys/resource.h>

#include "app/command_line.h"
#include "core/drawing/measurement_picture.h"
#include "core/view/axis.h"
#include "export/atomic_file.h"
#include "ui/main_window/lower_panel.h"
#include "ui/main_window/main_window.h"
#include "ui/windows/lines_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/main_window/tool_bar.h"
#include "app/startup.h"
#include "measured_fixture.h"
#include "measured_samples.h"
#include "shell_fixture.h"
#include "ui/language.h"

namespace {

using shell::CommandLine;
using shell::ParseCommandLine;

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

TEST(CommandLineTest, ReadsEveryOption) {
    const shell::CommandLineParse parse = ParseCommandLine(
        Words("--export-png out.png --element Na --stages 1,3 --from 580 --to=600.5 --units A --scale ln "
              "--exposure 80 --absorption --colouring off"));
    ASSERT_TRUE(parse.Line) << parse.Error;
    const CommandLine& line = *parse.Line;
    EXPECT_EQ(line.Job, CommandLine::Task::ExportPng);
    EXPECT_EQ(line.File, "out.png");
    EXPECT_EQ(line.Z, 11);
    EXPECT_EQ(line.Stages, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(line.From, 580.0);
    EXPECT_EQ(line.To, 600.5);
    EXPECT_EQ(line.ScaleUnits, view::Units::Angstroms);
    EXPECT_EQ(line.ScaleType, view::Scale::Ln);
    EXPECT_EQ(line.Exposure, 80);
    EXPECT_TRUE(line.Absorption);
    EXPECT_TRUE(line.ColouringOff);

    const shell::CommandLineParse defaults = ParseCommandLine(Words("--export-csv lines.csv --element 26"));
    ASSERT_TRUE(defaults.Line);
    EXPECT_EQ(defaults.Line->Job, CommandLine::Task::ExportCsv);
    EXPECT_EQ(defaults.Line->Z, 26);
    EXPECT_EQ(defaults.Line->Stages, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_FALSE(defaults.Line->From || defaults.Line->To || defaults.Line->ScaleUnits || defaults.Line->ScaleType);
    EXPECT_EQ(defaults.Line->Exposure, 50);

    EXPECT_EQ(ParseCommandLine(Words("--lamp-colour ne --stages 2")).Line->Z, 10);
    EXPECT_EQ(ParseCommandLine(Words("--export-png x.png --help")).Line->Job, CommandLine::Task::Help);
    EXPECT_EQ(ParseCommandLine(Words("--version")).Line->Job, CommandLine::Task::Version);
    EXPECT_EQ(ParseCommandLine(Words("-h")).Line->Job, CommandLine::Task::Help);
    EXPECT_EQ(ParseCommandLine(Words("-V")).Line->Job, CommandLine::Task::Version);
    EXPECT_EQ(ParseCommandLine({}).Line->Job, CommandLine::Task::Window);
    EXPECT_FALSE(ParseCommandLine({}).Line->Headless());
    EXPECT_EQ(ParseCommandLine(Words("--lamp-colour Na --element na")).Line->Z, 11) << "the same element twice";
}

TEST(CommandLineTest, ReadsTheMeasuredSpectrumsOptions) {
    const shell::CommandLineParse peaks = ParseCommandLine(Words("--peaks lamp.jpg --calibration 380,0.2,-1e-6"));
    ASSERT_TRUE(peaks.Line) << peaks.Error;
    EXPECT_EQ(peaks.Line->Job, CommandLine::Task::Peaks);
    EXPECT_TRUE(peaks.Line->Headless());
    EXPECT_EQ(peaks.Line->Spectrum, "lamp.jpg");
    EXPECT_EQ(peaks.Line->Calibration, (std::array<double, 4>{380.0, 0.2, -1e-6, 0.0}));
    const shell::CommandLineParse identify = ParseCommandLine(Words("--identify lamp.png --calibrate-with hg,18 --top 3"));
    ASSERT_TRUE(identify.Line) << identify.Error;
    EXPECT_EQ(identify.Line->Job, CommandLine::Task::Identify);
    EXPECT_EQ(identify.Line->CalibrateWith, (measured::LampReference{{80, 18}, false}));
    const shell::CommandLineParse fluorescent = ParseCommandLine(Words("--identify cfl.jpg --calibrate-with Fluorescent"));
    ASSERT_TRUE(fluorescent.Line) << fluorescent.Error;
    EXPECT_EQ(fluorescent.Line->CalibrateWith, (measured::LampReference{{80}, true}));
    EXPECT_EQ(identify.Line->Top, 3);
    EXPECT_EQ(ParseCommandLine(Words("--identify lamp.txt")).Line->Top, 10);
    const struct {
        const char* Line;
        CommandLine::Task Job;
    } light[] = {
        {"--response-from lamp.jpg --temperature 3100 --calibrate-with Hg", CommandLine::Task::ResponseFrom},
        {"--transmission s.txt --reference r.txt --dark d.txt", CommandLine::Task::Transmission},
        {"--colour led.txt --response r.csv", CommandLine::Task::Colour},
        {"--dips sun.jpg --calibration 380,0.2", CommandLine::Task::Dips},
    };
    for (const auto& c : light) {
        const shell::CommandLineParse parsed = ParseCommandLine(Words(c.Line));
        ASSERT_TRUE(parsed.Line) << c.Line << ": " << parsed.Error;
        EXPECT_EQ(parsed.Line->Job, c.Job) << c.Line;
        EXPECT_TRUE(parsed.Line->Headless()) << c.Line;
        EXPECT_TRUE(parsed.Line->Measuring()) << c.Line;
    }
    const shell::CommandLineParse response = ParseCommandLine(Words(light[0].Line));
    EXPECT_EQ(response.Line->Spectrum, "lamp.jpg");
    EXPECT_EQ(response.Line->Temperature, 3100.0);
    EXPECT_EQ(ParseCommandLine(Words("--response-from lamp.txt")).Line->Temperature, 2856.0);
    const shell::CommandLineParse transmission = ParseCommandLine(Words(light[1].Line));
    EXPECT_EQ(transmission.Line->Spectrum, "s.txt");
    EXPECT_EQ(transmission.Line->Reference, "r.txt");
    EXPECT_EQ(transmission.Line->Dark, "d.txt");
    EXPECT_EQ(ParseCommandLine(Words(light[2].Line)).Line->Response, "r.csv");
    const shell::CommandLineParse saving =
        ParseCommandLine(Words("--peaks lamp.jpg --calibrate-with Hg --save-calibration desk.calibration"));
    ASSERT_TRUE(saving.Line) << saving.Error;
    EXPECT_EQ(saving.Line->SaveCalibrationFile, "desk.calibration");
    const shell::CommandLineParse applying = ParseCommandLine(Words("--identify lamp2.jpg --calibration-file desk.calibration"));
    ASSERT_TRUE(applying.Line) << applying.Error;
    EXPECT_EQ(applying.Line->CalibrationFile, "desk.calibration");
    const shell::CommandLineParse window = ParseCommandLine(Words("lamp.txt"));
    ASSERT_TRUE(window.Line) << window.Error;
    EXPECT_EQ(window.Line->Job, CommandLine::Task::Window);
    EXPECT_FALSE(window.Line->Headless());
    EXPECT_EQ(window.Line->Spectrum, "lamp.txt");
    const shell::CommandLineParse video = ParseCommandLine(Words("--identify lamp.mp4 --frames 40 --start 1.5 --calibrate-with Hg"));
    ASSERT_TRUE(video.Line) << video.Error;
    EXPECT_EQ(video.Line->Frames, 40);
    EXPECT_EQ(video.Line->StartSeconds, 1.5);
    EXPECT_TRUE(video.Line->VideoOptions);
    EXPECT_EQ(ParseCommandLine(Words("--peaks lamp.mp4")).Line->Frames, 0);
    for (const auto& [words, camera] : {std::pair{"--live", ""}, std::pair{"--live 2", "2"}}) {
        const shell::CommandLineParse live = ParseCommandLine(Words(words));
        ASSERT_TRUE(live.Line) << live.Error;
        EXPECT_EQ(live.Line->Job, CommandLine::Task::Live);
        EXPECT_FALSE(live.Line->Headless());
        EXPECT_EQ(live.Line->Camera, camera);
    }
}

TEST(CommandLineTest, RefusesBadOptionsWithOneLine) {
    shell::SetInterfaceLanguage(shell::Language::English);
    const struct {
        const char* Line;
        const char* Message;
    } cases[] = {
        {"--export-png x.png --element Xx", "unknown element: Xx"},
        {"--export-png x.png --element 100", "unknown element: 100"},
        {"--export-png x.png --from 500 --to 400", "--to must be above --from"},
        {"--export-png x.png --from 500 --to 500", "--to must be above --from"},
        {"--export-png x.png --units km", "unknown unit: km (nm or A)"},
        {"--export-png x.png --scale log2", "unknown scale: log2 (linear, log10 or ln)"},
        {"--export-png x.png --exposure 101", "--exposure needs a whole number from 0 to 100"},
        {"--export-png x.png --stages 1,6", "bad stage list: 1,6 (numbers 1 to 5, separated by commas)"},
        {"--export-png x.png --stages 1,", "bad stage list: 1, (numbers 1 to 5, separated by commas)"},
        {"--export-png x.png --colouring on", "--colouring takes only: off"},
        {"--export-csv x.csv --worksheet", "--worksheet applies to --export-png without --measurement"},
        {"--export-png x.png --measurement lamp.txt --worksheet", "--worksheet applies to --export-png without --measurement"},
        {"--export-png", "Missing value after '--export-png'."},
        {"--export-png --absorption", "--export-png needs a value"},
        {"--export-csv -o", "--export-csv needs a value"},
        {"--lamp-colour Na --element Fe", "two different elements are given"},
        {"--export-png x.png --element Na --element Fe", "--element is given twice with different values"},
        {"--export-png x.png stray", "unexpected argument: stray (see --help)"},
        {"--export-png x.png --export-csv y.csv",
         "only one of --export-png, --export-csv, --lamp-colour, --peaks, --identify, --response-from, --transmission, "
         "--colour and --dips may be given"},
        {"--peaks a.txt --identify a.txt",
         "only one of --export-png, --export-csv, --lamp-colour, --peaks, --identify, --response-from, --transmission, "
         "--colour and --dips may be given"},
        {"--colour a.txt --dips a.txt",
         "only one of --export-png, --export-csv, --lamp-colour, --peaks, --identify, --response-from, --transmission, "
         "--colour and --dips may be given"},
        {"--element H", "nothing to do: give --export-png FILE, --export-csv FILE, --lamp-colour ELEMENT, --peaks FILE, "
                        "--identify FILE, --response-from FILE, --transmission FILE, --colour FILE or --dips FILE"},
        {"--transmission s.txt", "--transmission and --reference go together"},
        {"--colour s.txt --reference r.txt", "--transmission and --reference go together"},
        {"--colour s.txt --dark d.txt", "--dark applies to --transmission"},
        {"--colour s.txt --temperature 3000", "--temperature applies to --response-from"},
        {"--response-from lamp.txt --temperature 300", "--temperature needs a number of kelvin from 1000 to 10000"},
        {"--response-from lamp.txt --temperature hot", "--temperature needs a number of kelvin from 1000 to 10000"},
        {"--dips sun.txt --response r.csv", "--response applies to --peaks, --identify and --colour"},
        {"--peaks a.png --calibration 400", "bad calibration: 400 (two to four numbers C0,C1,C2,C3, separated by commas)"},
        {"--peaks a.png --calibration 1,2,3,4,5",
         "bad calibration: 1,2,3,4,5 (two to four numbers C0,C1,C2,C3, separated by commas)"},
        {"--peaks a.png --calibrate-with Hg,Xx", "bad reference: Hg,Xx (fluorescent, or element symbols or numbers, separated by commas)"},
        {"--peaks a.png --calibrate-with Hg --calibration 380,0.2", "give --calibrate-with or --calibration, not both"},
        {"--export-png x.png --calibrate-with Hg", "--calibrate-with and --calibration apply to the measured spectra"},
        {"--export-csv x.csv --measurement lamp.jpg", "--measurement applies to --export-png"},
        {"--peaks lamp.jpg --measurement lamp.jpg", "--measurement applies to --export-png"},
        {"--peaks a.txt --top 3", "--top applies to --identify"},
        {"--identify a.txt --top 0", "--top needs a whole number from 1"},
        {"a.txt b.txt", "unexpected argument: a.txt (see --help)"},
        {"--element H a.txt", "unexpected argument: a.txt (see --help)"},
        {"--export-png x.png --zoom 2", "Unknown option 'zoom'."},
        {"--lamp-colour H --from 400", "--lamp-colour takes the visible lines; --from and --to do not apply"},
        {"--peaks a.mp4 --frames 0", "--frames needs a whole number from 1"},
        {"--peaks a.mp4 --start soon", "--start needs a number of seconds from 0"},
        {"--export-png x.png --frames 5", "--frames and --start apply to --peaks and --identify of a video"},
        {"--live 1 2", "--live takes only the camera (a name or a number)"},
        {"--live --peaks a.mp4", "--live takes only the camera (a name or a number)"},
        {"--peaks a.png --calibration-file c.calibration --calibrate-with Hg",
         "give one of --calibrate-with, --calibration and --calibration-file"},
        {"--export-png x.png --calibration-file c.calibration",
         "--calibration-file and --save-calibration apply to --peaks and --identify"},
        {"--peaks a.png --calibration-file c.calibration --save-calibration d.calibration",
         "--save-calibration needs a calibration made: --calibrate-with or --calibration"},
    };
    for (const auto& c : cases) {
        const shell::CommandLineParse parse = ParseCommandLine(Words(c.Line));
        EXPECT_FALSE(parse.Line) << c.Line;
        EXPECT_FALSE(parse.Error.empty()) << c.Line;
        EXPECT_EQ(parse.Error, c.Message) << c.Line;
        EXPECT_EQ(parse.Error.find('\n'), std::string::npos);
    }
}

// The program itself, without a display, against the window's own passes.
class ExportTest : public shell_test::ProgramTest {
protected:
    struct Run {
        int Code;
        QString Out;
        QString Err;
        bool Crashed = false;
    };

    // A run in the locale given; the messages follow it where no language is stored.
    Run RunProgram(const QStringList& arguments, const QString& locale) {
        return RunProgram(arguments, {{"LANG", locale}, {"LC_ALL", locale}});
    }

    // A run in an English locale, with these variables and file-size limit.
    Run RunProgram(const QStringList& arguments, const std::map<QString, QString>& variables = {},
                   rlim_t fileSizeLimit = RLIM_INFINITY) {
        QProcess process;
        process.setWorkingDirectory(dir_.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert("XDG_CONFIG_HOME", dir_.path() + "/cli-config");
        // Where a desktop session has it, Qt says nothing about it on standard error.
        QDir().mkpath(dir_.path() + "/runtime");
        QFile::setPermissions(dir_.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert("XDG_RUNTIME_DIR", dir_.path() + "/runtime");
        for (const char* name : {"LANG", "LC_ALL"}) environment.insert(name, "en_US.UTF-8");
        for (const auto& [name, value] : variables) environment.insert(name, value);
        process.setProcessEnvironment(environment);
        process.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(IRIDANE_PROGRAM, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError()), process.exitStatus() == QProcess::CrashExit};
    }

    shell::MainWindow& StartWindow() {
        dialogs_.Answers.push_back(shell::Answer::Ok);
        shell::MainWindow& main = Start().mainWindow();
        main.lowerPanel().startButton()->click();
        return main;
    }

    // The settings file the runs read, holding this text; its path.
    QString WriteSettings(const QByteArray& text) const {
        QDir().mkpath(dir_.path() + "/cli-config/Iridane");
        const QString ini = dir_.path() + "/cli-config/Iridane/Iridane.ini";
        QFile file(ini);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return ini;
    }

    bool NoSettingsWritten() const { return !QFile::exists(dir_.path() + "/cli-config/Iridane/Iridane.ini"); }
};

// A window run where no platform plugin starts (a Wayland desktop without the
// Qt Wayland plugin, a plugin that does not exist) says what to do and ends
// with 1, where Qt alone would abort.
TEST_F(ExportTest, AWindowRunWithoutAWorkingPlatformPluginSaysSoInsteadOfAborting) {
    const QString deadSocket = dir_.path() + "/wayland-dead";
    const std::map<QString, QString> cases[] = {
        {{"QT_QPA_PLATFORM", "nonexistent"}},
        {{"WAYLAND_DISPLAY", deadSocket}},
        {{"WAYLAND_DISPLAY", deadSocket}, {"XDG_SESSION_TYPE", "wayland"}},
    };
    for (const auto& variables : cases) {
        SCOPED_TRACE(variables.begin()->second.toStdString());
        const Run run = RunProgram({}, variables);
        EXPECT_FALSE(run.Crashed) << run.Err.toStdString();
        EXPECT_EQ(run.Code, 1);
        EXPECT_TRUE(run.Err.contains(QString::fromStdString(shell::NoPlatformPluginMessage(IRIDANE_PROGRAM))))
            << run.Err.toStdString();
        EXPECT_TRUE(NoSettingsWritten());
    }
}

TEST_F(ExportTest, ThePngIsTheWindowsBandAndRulerBitForBit) {
    shell::MainWindow& main = StartWindow();
    const Run emission = RunProgram({"--export-png", "emission.png", "--element", "H"}, "pl_PL.UTF-8");
    ASSERT_EQ(emission.Code, 0) << emission.Err.toStdString();
    QImage png(dir_.path() + "/emission.png");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), main.strip().image());
    EXPECT_EQ(png.text("Element"), "H Hydrogen") << "files name the element in English";

    main.commands().Absorption->trigger();
    main.lowerPanel().stageBoxes()[1]->setChecked(true);
    main.showRange(420, 700);
    const Run absorption = RunProgram(
        {"--export-png", "absorption.png", "--element", "1", "--stages", "1,2", "--absorption", "--from", "420", "--to", "700"},
        "pl_PL.UTF-8");
    ASSERT_EQ(absorption.Code, 0) << absorption.Err.toStdString();
    png.load(dir_.path() + "/absorption.png");
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), main.strip().image());
    EXPECT_EQ(png.text("Spectrum"), "absorption");
    EXPECT_TRUE(NoSettingsWritten());
}

// The command line draws the worksheet picture the window saves, caption and all.
TEST_F(ExportTest, TheWorksheetIsTheWindowsWorksheet) {
    shell::MainWindow& main = StartWindow();
    main.lowerPanel().stageBoxes()[1]->setChecked(true);
    const Run run = RunProgram({"--export-png", "sheet.png", "--worksheet", "--stages", "1,2"}, "pl_PL.UTF-8");
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QImage png(dir_.path() + "/sheet.png");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), main.worksheetPicture().convertToFormat(QImage::Format_RGB32));
    EXPECT_GT(png.width(), 2 * main.strip().width());
    EXPECT_EQ(png.text("Stages"), "I, II");
}

TEST_F(ExportTest, UnitsScaleExposureAndColouringMatchTheWindow) {
    shell::MainWindow& main = StartWindow();
    main.lowerPanel().unitsButton()->click();
    main.lowerPanel().scaleTypeButton()->click();  // log10
    main.toolBar().exposureSlider()->setValue(90);
    main.toolBar().colouringSwitch()->setChecked(false);
    main.showRange(4000, 7000);
    const Run run = RunProgram({"--export-png", "a.png", "--units", "A", "--scale", "log10", "--exposure", "90",
                                "--colouring", "off", "--from", "4000", "--to", "7000"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QImage png(dir_.path() + "/a.png");
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), main.strip().image());
}

TEST_F(ExportTest, StoredSettingsAreReadAndNeverWritten) {
    const QString ini = WriteSettings("[Settings]\nPanel1_Color=255\nRadioGroup2_ItemIndex=1\nRadioGroup3_ItemIndex=1\n");
    const Run run = RunProgram({"--export-csv", "lines.csv"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    QFile csv(dir_.path() + "/lines.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(text.contains("stage,wavelength_A,medium,intensity,remarks\nI,4861.33,air,100,\n"))
        << text.toStdString();
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[Settings]\nPanel1_Color=255\nRadioGroup2_ItemIndex=1\nRadioGroup3_ItemIndex=1\n");

    const Run png = RunProgram({"--export-png", "red.png"});
    ASSERT_EQ(png.Code, 0);
    EXPECT_EQ(QImage(dir_.path() + "/red.png").pixelColor(300, 123), QColor(255, 0, 0)) << "the stored ruler colour";
}

TEST_F(ExportTest, ExitCodesAndMessages) {
    Run run = RunProgram({"--export-png", "x.png", "--element", "Xx"});
    EXPECT_EQ(run.Code, 2);
    EXPECT_EQ(run.Err, "iridane: unknown element: Xx\n");
    EXPECT_FALSE(QFile::exists(dir_.path() + "/x.png"));

    run = RunProgram({"--help"});
    EXPECT_EQ(run.Code, 0);
    EXPECT_TRUE(run.Out.startsWith("Usage: iridane"));
    run = RunProgram({"--version"});
    EXPECT_EQ(run.Code, 0);
    EXPECT_EQ(run.Out, "Iridane 1.0 (Build 1.0.5.141)\n");
    EXPECT_EQ(RunProgram({"-h"}).Out, RunProgram({"--help"}).Out);
    EXPECT_EQ(RunProgram({"--export-png", "--absorption"}).Code, 2);
    EXPECT_FALSE(QFile::exists(dir_.path() + "/--absorption"));

    // The working folder's catalogue comes first, even when it cannot be read.
    QFile::remove(dir_.path() + "/catalog.dat");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("catalog.dat"));
    run = RunProgram({"--export-png", "x.png"}, {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}});
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Err.count('\n'), run.Err.count("iridane: ")) << "one message: " << run.Err.toStdString();
    EXPECT_EQ(run.Err.count("iridane: "), 1) << run.Err.toStdString();
    EXPECT_FALSE(run.Err.contains("operations failed")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.startsWith("iridane: " + QDir(dir_.path()).canonicalPath() + "/catalog.dat: "))
        << "the message names the file: " << run.Err.toStdString();
    EXPECT_FALSE(QFile::exists(dir_.path() + "/x.png"));
    EXPECT_TRUE(NoSettingsWritten());
}

// One bound alone is checked against the other edge of the visible view, as the pair is.
TEST_F(ExportTest, OneBoundBeyondTheVisibleViewIsRefused) {
    for (const QStringList& bound : {QStringList{"--from", "900"}, QStringList{"--to", "300"}}) {
        SCOPED_TRACE(bound.join(' ').toStdString());
        const Run run = RunProgram(QStringList{"--export-csv", "x.csv"} + bound);
        EXPECT_EQ(run.Code, 2);
        EXPECT_EQ(run.Err, "iridane: --to must be above --from\n");
        EXPECT_FALSE(QFile::exists(dir_.path() + "/x.csv"));
    }
    EXPECT_EQ(RunProgram({"--export-csv", "x.csv", "--from", "500"}).Code, 0) << "inside the view";
}

// The catalogue holds hydrogen's lines out of order; the file lists them by wavelength.
TEST_F(ExportTest, TheCsvListsTheLinesByWavelength) {
    const Run run = RunProgram({"--export-csv", "lines.csv", "--element", "H", "--stages", "1,2", "--from", "300", "--to", "900"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    QFile file(dir_.path() + "/lines.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<double> wavelengths;
    bool header = true;
    for (const QString& row : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (row.startsWith('#')) continue;
        if (header) {  // the column names
            header = false;
            continue;
        }
        bool number = false;
        wavelengths.push_back(row.section(',', 1, 1).toDouble(&number));  // after the stage
        EXPECT_TRUE(number) << row.toStdString();
    }
    EXPECT_EQ(wavelengths.size(), 5u);
    EXPECT_TRUE(std::is_sorted(wavelengths.begin(), wavelengths.end()));
}

// With no settings file the locale chooses; a stored language wins over it.
TEST_F(ExportTest, MessagesSpeakTheStoredLanguageElseTheLocales) {
    const QStringList badElement{"--export-png", "x.png", "--element", "Xx"};
    EXPECT_EQ(RunProgram(badElement, "pl_PL.UTF-8").Err, "iridane: nieznany pierwiastek: Xx\n");
    EXPECT_EQ(RunProgram(badElement, "en_GB.UTF-8").Err, "iridane: unknown element: Xx\n");
    EXPECT_EQ(RunProgram(badElement, "C").Err, "iridane: unknown element: Xx\n");
    EXPECT_TRUE(RunProgram({"--help"}, "pl_PL.UTF-8").Out.startsWith("Użycie: iridane"));

    QDir().mkpath(dir_.path() + "/cli-config/Iridane");
    QFile file(dir_.path() + "/cli-config/Iridane/Iridane.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nRadioGroup2_ItemIndex=1\n");
    file.close();
    EXPECT_EQ(RunProgram(badElement, "pl_PL.UTF-8").Err, "iridane: unknown element: Xx\n");
}

TEST_F(ExportTest, LampColourPrintsTheHeadingsColourOrNone) {
    shell::MainWindow& main = StartWindow();
    main.commands().LinesInView->trigger();
    const QString heading = main.linesWindow().lampColourLabel().text();
    const Run run = RunProgram({"--lamp-colour", "H"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    ASSERT_EQ(run.Out.size(), 8);
    EXPECT_TRUE(heading.endsWith(run.Out.trimmed())) << heading.toStdString();
    EXPECT_EQ(RunProgram({"--lamp-colour", "H", "--stages", "5"}).Out, "none\n");
    EXPECT_EQ(RunProgram({"--lamp-colour", "Q"}).Code, 2);
    EXPECT_TRUE(NoSettingsWritten());
}

// The exports draw off screen whatever DISPLAY and WAYLAND_DISPLAY say.
TEST_F(ExportTest, ADeadDisplayIsNeverLookedFor) {
    const Run run = RunProgram({"--export-png", "x.png"}, {{"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", "wayland-97"}});
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_FALSE(QImage(dir_.path() + "/x.png").isNull());
}

// Only --absorption makes an absorption picture: a stored AbsorptionView is the window's.
TEST_F(ExportTest, TheStoredAbsorptionViewIsNotTheExports) {
    QDir().mkpath(dir_.path() + "/cli-config/Iridane");
    QFile file(dir_.path() + "/cli-config/Iridane/Iridane.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nAbsorptionView=True\n");
    file.close();
    ASSERT_EQ(RunProgram({"--export-png", "e.png"}).Code, 0);
    EXPECT_EQ(QImage(dir_.path() + "/e.png").text("Spectrum"), "emission");
    ASSERT_EQ(RunProgram({"--export-png", "a.png", "--absorption"}).Code, 0);
    EXPECT_EQ(QImage(dir_.path() + "/a.png").text("Spectrum"), "absorption");
}

// A write that fails is exit 1 with the file named, and the previous file stays as it was.
TEST_F(ExportTest, AFailedWriteKeepsThePreviousFile) {
    ASSERT_EQ(RunProgram({"--export-png", "kept.png"}).Code, 0);
    QFile kept(dir_.path() + "/kept.png");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray before = kept.readAll();
    kept.close();
    for (const QStringList& arguments : {QStringList{"--export-png", "kept.png", "--element", "Fe"},
                                         QStringList{"--export-csv", "kept.png", "--element", "Fe"}}) {
        const Run run = RunProgram(arguments, {}, 100);
        EXPECT_EQ(run.Code, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.Err.startsWith("iridane: kept.png: ")) << run.Err.toStdString();
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before);
        kept.close();
    }
    EXPECT_EQ(QDir(dir_.path()).entryList({"kept.png*"}, QDir::Files | QDir::Hidden).size(), 1) << "no temporary left";

    const Run full = RunProgram({"--export-png", "/dev/full"});
    EXPECT_EQ(full.Code, 1);
    EXPECT_TRUE(full.Err.startsWith("iridane: /dev/full: ")) << full.Err.toStdString();
    EXPECT_TRUE(QFileInfo("/dev/full").isFile() == false) << "the device stays a device";
}

// A CSV larger than the file-size limit is cut short by the system: the
// message gives the system's reason, as for the PNG.
TEST_F(ExportTest, ACutShortExportSaysWhy) {
    QFile::remove(dir_.path() + "/catalog.dat");
    ASSERT_TRUE(QFile::copy(IRIDANE_CATALOGUE_FILE, dir_.path() + "/catalog.dat")) << "enough lines for a long CSV";
    for (const char* option : {"--export-csv", "--export-png"}) {
        const Run run = RunProgram({option, "cut", "--element", "Fe", "--stages", "1,2,3", "--from", "100", "--to", "2000"},
                                   {}, 1024);
        EXPECT_EQ(run.Code, 1) << option;
        EXPECT_EQ(run.Err, QStringLiteral("iridane: cut: %1\n").arg(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << option;
        EXPECT_FALSE(QFile::exists(dir_.path() + "/cut"));
    }
}

// Every export of the process, the windows' too, refuses a protected input
// under any of its names, and writes beside it as before.
TEST(AtomicFile, AProtectedInputIsNeverWrittenOverUnderAnyName) {
    QTemporaryDir dir;
    const QString input = dir.filePath("measured.csv");
    {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("400,1\n401,2\n");
    }
    ASSERT_TRUE(QFile::link(input, dir.filePath("link.csv")));
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("same")));
    exporting::ProtectInput(input, "the measured spectrum");
    for (const QString& name : {input, dir.filePath("link.csv"), dir.filePath("same/measured.csv")}) {
        const QString error = exporting::WriteAtomically(name, QByteArray("replaced"));
        EXPECT_TRUE(error.contains("the measured spectrum (" + input + ")")) << name.toStdString() << ": " << error.toStdString();
    }
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "400,1\n401,2\n");
    EXPECT_EQ(exporting::WriteAtomically(dir.filePath("peaks.csv"), QByteArray("x")), "") << "another file is written";
}

// An export onto a file the run reads, under any name, is refused and leaves it whole.
TEST_F(ExportTest, AnExportNeverReplacesAFileTheRunReads) {
    const QString ini = WriteSettings("[Settings]\nPanel1_Color=255\n");
    ASSERT_TRUE(QFile::link(dir_.path() + "/catalog.dat", dir_.path() + "/link.csv"));
    const struct {
        QStringList arguments;
        QString file;
        const char* role;
    } cases[] = {
        {{"--export-png", "catalog.dat"}, dir_.path() + "/catalog.dat", "the catalogue"},
        {{"--export-csv", "catalog.dat"}, dir_.path() + "/catalog.dat", "the catalogue"},
        {{"--export-csv", "link.csv"}, dir_.path() + "/catalog.dat", "the catalogue"},
        {{"--export-csv", "./sub/../catalog.dat"}, dir_.path() + "/catalog.dat", "the catalogue"},
        {{"--export-png", ini}, ini, "the settings file"},
    };
    QDir(dir_.path()).mkdir("sub");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QFile file(c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const Run run = RunProgram(c.arguments);
        EXPECT_EQ(run.Code, 1);
        EXPECT_TRUE(run.Err.startsWith("iridane: " + c.arguments[1] + ": This is " + c.role)) << run.Err.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

// A settings file that is a FIFO or a link to /dev/zero is named and passed
// over: no run waits on it or reads it without end, --help included.
TEST_F(ExportTest, ASettingsFileThatIsNoRegularFileIsNamedAndLeftAlone) {
    QDir().mkpath(dir_.path() + "/cli-config/Iridane");
    const QString ini = dir_.path() + "/cli-config/Iridane/Iridane.ini";
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "/dev/zero");
        QFile::remove(ini);
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link("/dev/zero", ini));
        const Run help = RunProgram({"--help"});
        EXPECT_EQ(help.Code, 0);
        const Run run = RunProgram({"--export-csv", "lines.csv"});
        EXPECT_EQ(run.Code, 0);
        EXPECT_TRUE(run.Err.startsWith("iridane: The settings file " + ini + " cannot be read: it is not a regular file."))
            << run.Err.toStdString();
        EXPECT_TRUE(QFile::exists(dir_.path() + "/lines.csv"));
        EXPECT_EQ(QFileInfo(ini).isSymLink(), !fifo) << "left as it was";
    }
}

// --peaks and --identify on lamps drawn from the default catalogue.
class MeasuredExportTest : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        QFile::remove(dir_.path() + "/catalog.dat");
        ASSERT_TRUE(QFile::copy(IRIDANE_CATALOGUE_FILE, dir_.path() + "/catalog.dat"));
        QFile text(dir_.path() + "/lamp.txt");
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(samples::LampTextSpectrum({80}));
        ASSERT_TRUE(samples::LampPhoto({80}, true).save(dir_.path() + "/lamp.jpg", "JPG", 95));
    }

    static std::vector<double> Column(const QString& csv, int column) {
        std::vector<double> values;
        const QStringList lines = csv.split('\n', Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i) values.push_back(lines[i].split(',')[column].toDouble());
        return values;
    }
};

TEST_F(MeasuredExportTest, PeaksOfATextSpectrumAndOfACalibratedPhoto) {
    const Run text = RunProgram({"--peaks", "lamp.txt"});
    ASSERT_EQ(text.Code, 0) << text.Err.toStdString();
    EXPECT_TRUE(text.Out.startsWith("wavelength_nm,height,fwhm_nm\n"));
    const std::vector<double> nm = Column(text.Out, 0);
    EXPECT_TRUE(std::is_sorted(nm.begin(), nm.end()));
    EXPECT_TRUE(std::any_of(nm.begin(), nm.end(), [](double w) { return std::abs(w - 546.07) < 0.1; }));

    // The photo on the scale it was drawn with, given as the polynomial, and found against mercury.
    const measured::Polynomial scale = fixture::PhoneScale();
    const QString given = QStringLiteral("%1,%2,%3,%4").arg(scale.C[0], 0, 'g', 17).arg(scale.C[1], 0, 'g', 17)
                              .arg(scale.C[2], 0, 'g', 17).arg(scale.C[3], 0, 'g', 17);
    for (const QStringList& calibration : {QStringList{"--calibration", given}, QStringList{"--calibrate-with", "fluorescent"}}) {
        const Run photo = RunProgram(QStringList{"--peaks", "lamp.jpg"} + calibration);
        ASSERT_EQ(photo.Code, 0) << photo.Err.toStdString();
        const std::vector<double> peaks = Column(photo.Out, 0);
        for (double line : {404.66, 435.83, 546.07})
            EXPECT_TRUE(std::any_of(peaks.begin(), peaks.end(), [&](double w) { return std::abs(w - line) < 0.5; }))
                << calibration.join(' ').toStdString() << ": " << line;
    }
    EXPECT_TRUE(NoSettingsWritten());
}

TEST_F(MeasuredExportTest, IdentifyRanksMercuryFirst) {
    for (const QStringList& arguments : {QStringList{"--identify", "lamp.txt", "--top", "3"},
                                         QStringList{"--identify", "lamp.jpg", "--calibrate-with", "fluorescent", "--top", "3"}}) {
        const Run run = RunProgram(arguments);
        ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
        const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 4) << run.Out.toStdString();
        EXPECT_EQ(lines[0], "rank,symbol,stages,score,explained,peaks,in_mixture");
        EXPECT_TRUE(lines[1].startsWith("1,Hg,")) << arguments.join(' ').toStdString() << "\n" << run.Out.toStdString();
        EXPECT_TRUE(lines[1].endsWith(",1")) << "in the mixture";
    }
    EXPECT_EQ(RunProgram({"--identify", "lamp.txt"}).Out.count('\n'), 11) << "ten candidates by default";
}

// The measurement window's picture: the band lit where the lamp's lines are, the element's lines as sticks.
TEST_F(MeasuredExportTest, ThePictureOfAMeasurementShowsItsBandGraphAndTheElementsLines) {
    const QColor stick(90, 170, 255);
    const auto sticks = [&](const QImage& image) {
        int count = 0;
        for (int y = drawing::MeasurementBandRows; y < drawing::MeasurementBandRows + drawing::MeasurementGraphRows; ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == stick;
        return count;
    };
    const Run calibrated = RunProgram({"--export-png", "hg.png", "--measurement", "lamp.jpg", "--calibrate-with", "fluorescent", "--element", "Hg"});
    ASSERT_EQ(calibrated.Code, 0) << calibrated.Err.toStdString();
    const QImage picture(dir_.path() + "/hg.png");
    ASSERT_EQ(picture.size(), QSize(drawing::BandWidth, drawing::MeasurementPictureRows));
    const view::Axis axis(380.0, 780.0, view::Scale::Linear, drawing::BandWidth);
    const auto lit = [&](double nm) {
        for (int x = axis.WavelengthToColumn(nm) - 1; x <= axis.WavelengthToColumn(nm) + 1; ++x)
            if (QColor(picture.pixel(x, 10)).value() > 60) return true;
        return false;
    };
    EXPECT_TRUE(lit(546.07) && lit(435.83)) << "mercury's lines in the band";
    EXPECT_FALSE(lit(500.0)) << "nothing where the lamp has no line";
    EXPECT_GT(sticks(picture), 20) << "mercury's catalogue lines";

    const Run pixels = RunProgram({"--export-png", "px.png", "--measurement", "lamp.jpg", "--element", "Hg"});
    ASSERT_EQ(pixels.Code, 0) << pixels.Err.toStdString();
    EXPECT_EQ(sticks(QImage(dir_.path() + "/px.png")), 0) << "no catalogue lines on a graph of pixels";
    EXPECT_TRUE(NoSettingsWritten());
}

TEST_F(MeasuredExportTest, ACalibrationSavedOnOnePhotoIdentifiesTheNext) {
    const Run made = RunProgram({"--peaks", "lamp.jpg", "--calibrate-with", "fluorescent", "--save-calibration", "desk.calibration"});
    ASSERT_EQ(made.Code, 0) << made.Err.toStdString();
    QFile saved(dir_.path() + "/desk.calibration");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains("\nname=desk\n")) << text.toStdString();
    // The same spectroscope, the next photo: identified without a reference.
    ASSERT_TRUE(samples::LampPhoto({80}, true).save(dir_.path() + "/next.jpg", "JPG", 90));
    const Run identified = RunProgram({"--identify", "next.jpg", "--calibration-file", "desk.calibration", "--top", "1"});
    ASSERT_EQ(identified.Code, 0) << identified.Err.toStdString();
    EXPECT_TRUE(identified.Out.split('\n')[1].startsWith("1,Hg,")) << identified.Out.toStdString();

    // Another photo size, a damaged file: refused, saying why.
    const QImage photo = samples::LampPhoto({80}, true);
    ASSERT_TRUE(photo.scaled(photo.width() / 2, photo.height() / 2).save(dir_.path() + "/small.jpg", "JPG", 90));
    const std::map<QString, QString> english{{"LANG", "C"}, {"LC_ALL", "C"}};
    Run run = RunProgram({"--peaks", "small.jpg", "--calibration-file", "desk.calibration"}, english);
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.startsWith("iridane: small.jpg: the saved calibration was made on a photo of another size"))
        << run.Err.toStdString();
    QFile damaged(dir_.path() + "/damaged.calibration");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(text + "polynomial=1,2\n");
    damaged.close();
    run = RunProgram({"--peaks", "next.jpg", "--calibration-file", "damaged.calibration"}, english);
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.startsWith("iridane: damaged.calibration, line 13: polynomial is given twice")) << run.Err.toStdString();
    run = RunProgram({"--peaks", "next.jpg", "--calibration-file", "."}, english);
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.contains("not a regular file")) << run.Err.toStdString();
    // Never written over the spectrum it was made on.
    const auto lampBytes = [&] {
        QFile lamp(dir_.path() + "/lamp.jpg");
        return lamp.open(QIODevice::ReadOnly) ? lamp.readAll() : QByteArray();
    };
    const QByteArray before = lampBytes();
    run = RunProgram({"--peaks", "lamp.jpg", "--calibrate-with", "fluorescent", "--save-calibration", "lamp.jpg"}, english);
    EXPECT_EQ(run.Code, 1) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("the measured spectrum")) << run.Err.toStdString();
    EXPECT_EQ(lampBytes(), before);
    // A calibration that cannot be written is a failure.
    run = RunProgram({"--peaks", "lamp.jpg", "--calibrate-with", "fluorescent", "--save-calibration", "absent/x.calibration"}, english);
    EXPECT_EQ(run.Code, 1) << run.Err.toStdString();
}

TEST_F(MeasuredExportTest, APipeOrADeviceAsTheSpectrumIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir_.path() + "/pipe.txt").constData(), 0600), 0);
    const std::map<QString, QString> english{{"LANG", "C"}, {"LC_ALL", "C"}};
    for (const QStringList& arguments : {QStringList{"--peaks", "pipe.txt"}, QStringList{"--identify", "/dev/zero"},
                                         QStringList{"--peaks", "lamp.jpg", "--calibration-file", "pipe.txt"}}) {
        const Run run = RunProgram(arguments, english);  // a run that waited on the pipe would time out
        EXPECT_EQ(run.Code, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.Err.contains("not a regular file")) << run.Err.toStdString();
        EXPECT_FALSE(run.Err.contains("bytes")) << run.Err.toStdString();
    }
}

TEST_F(MeasuredExportTest, ExitCodesOfMeasuredSpectra) {
    Run run = RunProgram({"--peaks", "lamp.jpg"});
    EXPECT_EQ(run.Code, 2);
    EXPECT_TRUE(run.Err.startsWith("iridane: ") && run.Err.contains("lamp.jpg") && run.Err.contains("--calibrate-with"))
        << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());

    run = RunProgram({"--peaks", "lamp.jpg", "--calibrate-with", "Ne"}, {{"LANG", "C"}, {"LC_ALL", "C"}});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.startsWith("iridane: lamp.jpg: calibration failed")) << run.Err.toStdString();

    QFile bad(dir_.path() + "/bad.txt");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("# lamp\n400,1\n401,2\n402;3;4\n");
    bad.close();
    run = RunProgram({"--peaks", "bad.txt"}, {{"LANG", "C"}, {"LC_ALL", "C"}});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.startsWith("iridane: bad.txt, line 4: ")) << run.Err.toStdString();

    run = RunProgram({"--identify", "absent.txt"}, {{"LANG", "C"}, {"LC_ALL", "C"}});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.startsWith("iridane: absent.txt: ")) << run.Err.toStdString();

    run = RunProgram({"--peaks", "lamp.txt", "--calibration", "380,0.2"});
    EXPECT_EQ(run.Code, 2) << "a spectrum in nm takes no calibration";

    run = RunProgram({"--peaks", "lamp.jpg", "--calibration", "500,1,-0.001"});
    EXPECT_EQ(run.Code, 1) << "a scale that turns back within the photo";

    // Standard output that cannot be written is a failure.
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", dir_.path() + "/cli-config");
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile("/dev/full");
    process.start(IRIDANE_PROGRAM, {"--identify", "lamp.txt"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(NoSettingsWritten());
}

// The measured light on spectra written by the test: a lamp seen through a
// camera, a filter, the CIE's tables and sunlight.
class LightExportTest : public MeasuredExportTest {
protected:
    static double Sensitivity(double nm) { return 0.2 + std::exp(-std::pow((nm - 540.0) / 90.0, 2)); }
    static double Planck(double nm, double kelvin) {
        const double um = nm / 1000.0;
        return 1.0 / (std::pow(um, 5) * std::expm1(14387.768775 / (um * kelvin)));
    }
    static double Filter(double nm) { return 0.1 + 0.8 * std::exp(-std::pow((nm - 600.0) / 50.0, 2)); }

    void Write(const QString& name, const std::function<double(double)>& value) {
        QFile file(dir_.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("wavelength_nm,intensity\n");
        for (int tenth = 3800; tenth <= 7800; tenth += 5)
            file.write(QStringLiteral("%1,%2\n").arg(tenth / 10.0).arg(value(tenth / 10.0), 0, 'g', 10).toUtf8());
    }

    void SetUp() override {
        MeasuredExportTest::SetUp();
        Write("bulb.txt", [](double nm) { return 1e4 * Sensitivity(nm) * Planck(nm, 2856.0); });
        Write("reference.txt", [](double nm) { return 1e4 * Sensitivity(nm) * Planck(nm, 3200.0) + 20.0; });
        Write("sample.txt", [](double nm) { return 1e4 * Sensitivity(nm) * Planck(nm, 3200.0) * Filter(nm) + 20.0; });
        Write("dark.txt", [](double) { return 20.0; });
        for (const char* table : {"cie_d65.csv", "cie_fl11.csv"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(IRIDANE_LIGHT_DATA "/") + table, dir_.path() + "/" + table));
        // The global-tilt column of ASTM G173 over the visible range.
        QFile g173(IRIDANE_LIGHT_DATA "/astm_g173.csv");
        ASSERT_TRUE(g173.open(QIODevice::ReadOnly));
        QFile sun(dir_.path() + "/sun.csv");
        ASSERT_TRUE(sun.open(QIODevice::WriteOnly));
        for (const QByteArray& row : g173.readAll().split('\n')) {
            const QList<QByteArray> fields = row.split(',');
            bool number = false;
            const double nm = fields[0].toDouble(&number);
            if (number && fields.size() >= 3 && nm >= 380.0 && nm <= 780.0) sun.write(fields[0] + ',' + fields[2] + '\n');
        }
    }

    static QStringList Row(const QString& csv, int index) { return csv.split('\n', Qt::SkipEmptyParts).value(index).split(','); }
};

TEST_F(LightExportTest, ColourOfTheCiesTablesAndOfACorrectedLamp) {
    const struct {
        const char* File;
        double X, Y, Kelvin, Tolerance;
    } tables[] = {{"cie_d65.csv", 0.31272, 0.32903, 6504.0, 15.0}, {"cie_fl11.csv", 0.3805, 0.3769, 4000.0, 25.0}};
    for (const auto& table : tables) {
        const Run run = RunProgram({"--colour", table.File});
        ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
        EXPECT_EQ(Row(run.Out, 0).join(','), "x,y,cct_K,duv");
        const QStringList values = Row(run.Out, 1);
        ASSERT_EQ(values.size(), 4) << run.Out.toStdString();
        EXPECT_NEAR(values[0].toDouble(), table.X, 2e-4) << table.File;
        EXPECT_NEAR(values[1].toDouble(), table.Y, 2e-4) << table.File;
        EXPECT_NEAR(values[2].toDouble(), table.Kelvin, table.Tolerance) << table.File;
    }

    // The bulb through the camera is far from 2856 K until its response corrects it.
    const Run response = RunProgram({"--response-from", "bulb.txt"});
    ASSERT_EQ(response.Code, 0) << response.Err.toStdString();
    EXPECT_EQ(Row(response.Out, 0).join(','), "wavelength_nm,response");
    QFile saved(dir_.path() + "/response.csv");
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(response.Out.toUtf8());
    saved.close();
    const Run raw = RunProgram({"--colour", "bulb.txt"});
    const Run corrected = RunProgram({"--colour", "bulb.txt", "--response", "response.csv"});
    ASSERT_EQ(corrected.Code, 0) << corrected.Err.toStdString();
    EXPECT_GT(std::abs(Row(raw.Out, 1)[2].toDouble() - 2856.0), 100.0) << raw.Out.toStdString();
    EXPECT_NEAR(Row(corrected.Out, 1)[2].toDouble(), 2856.0, 10.0) << corrected.Out.toStdString();
    EXPECT_TRUE(NoSettingsWritten());
}

TEST_F(LightExportTest, TransmissionWithAndWithoutTheDark) {
    const Run run = RunProgram({"--transmission", "sample.txt", "--reference", "reference.txt", "--dark", "dark.txt"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines[0], "wavelength_nm,transmission,absorbance");
    ASSERT_EQ(lines.size(), 802);
    for (qsizetype i = 1; i < lines.size(); i += 40) {
        const QStringList row = lines[i].split(',');
        EXPECT_NEAR(row[1].toDouble(), Filter(row[0].toDouble()), 1e-3) << lines[i].toStdString();
        EXPECT_NEAR(row[2].toDouble(), -std::log10(Filter(row[0].toDouble())), 2e-3) << lines[i].toStdString();
    }
    const Run withoutDark = RunProgram({"--transmission", "sample.txt", "--reference", "reference.txt"});
    ASSERT_EQ(withoutDark.Code, 0);
    EXPECT_GT(std::abs(Row(withoutDark.Out, 1)[1].toDouble() - Filter(380.0)), 0.01);
}

TEST_F(LightExportTest, DipsOfSunlightAreNamedAndIdentifyRanksByThem) {
    const Run dips = RunProgram({"--dips", "sun.csv"});
    ASSERT_EQ(dips.Code, 0) << dips.Err.toStdString();
    EXPECT_EQ(Row(dips.Out, 0).join(','), "wavelength_nm,depth,fwhm_nm,name");
    QStringList names;
    std::vector<double> nm;
    for (const QString& line : dips.Out.split('\n', Qt::SkipEmptyParts).mid(1)) {
        nm.push_back(line.split(',')[0].toDouble());
        if (!line.endsWith(',')) names << line.section(',', 3);
    }
    EXPECT_TRUE(std::is_sorted(nm.begin(), nm.end()));
    for (const char* name : {"K Ca II", "H Ca II", "F H I", "D2 Na I", "C H I", "B O2 (air)", "A O2 (air)"})
        EXPECT_TRUE(names.contains(name)) << name << " in\n" << dips.Out.toStdString();

    const Run sun = RunProgram({"--identify", "sun.csv", "--top", "2"});
    ASSERT_EQ(sun.Code, 0) << sun.Err.toStdString();
    EXPECT_TRUE(sun.Err.contains("continuous light with dark lines")) << sun.Err.toStdString();
    EXPECT_TRUE(sun.Out.contains("\n1,H,") || sun.Out.contains("\n2,H,")) << sun.Out.toStdString();
    const Run lamp = RunProgram({"--identify", "lamp.txt", "--top", "1"});
    EXPECT_TRUE(lamp.Err.isEmpty()) << "a lamp of bright lines is ranked by its peaks: " << lamp.Err.toStdString();
    const Run forced = RunProgram({"--identify", "lamp.txt", "--top", "1", "--absorption"});
    EXPECT_TRUE(forced.Err.contains("as --absorption asks")) << forced.Err.toStdString();
}

TEST_F(LightExportTest, RefusalsSayWhyWithTheirExitCodes) {
    Run run = RunProgram({"--response-from", "lamp.txt"});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.startsWith("iridane: lamp.txt: the lamp shows bright lines")) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
    run = RunProgram({"--colour", "bulb.txt", "--response", "lamp.jpg"});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.contains("lamp.jpg: not a response")) << run.Err.toStdString();
    run = RunProgram({"--dips", "lamp.jpg"});
    EXPECT_EQ(run.Code, 2) << "a photo needs a calibration";
    run = RunProgram({"--transmission", "sample.txt", "--reference", "absent.txt"});
    EXPECT_EQ(run.Code, 1);
    EXPECT_TRUE(run.Err.startsWith("iridane: absent.txt: ")) << run.Err.toStdString();
    run = RunProgram({"--transmission", "sample.txt"});
    EXPECT_EQ(run.Code, 2);
}

}  // namespace
