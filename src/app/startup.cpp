#include "app/startup.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <exception>
#include <vector>

#include "export/atomic_file.h"
#include "platform/artwork.h"
#include "platform/data_paths.h"
#include "platform/dialogs.h"
#include "platform/qt_canvas.h"
#include "platform/store.h"
#include "platform/system.h"
#include "session/qt_environment.h"
#include "platform/video.h"
#include "session/session.h"
#include "ui/dialogs/about_box.h"
#include "ui/windows/comparison_window.h"
#include "ui/windows/live_window.h"
#include "ui/windows/measurement_window.h"
#include "ui/windows/light_window.h"
#include "ui/windows/lines_window.h"
#include "app/command_line.h"
#include "app/command_line_run.h"
#include "app/headless.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/splash_screen.h"
#include "ui/language.h"
#include "ui/texts.h"

namespace shell {

Program::Program(KeyValueStore& store, Dialogs& dialogs, const StartupEnvironment& environment,
                 const std::string& spectrum, std::optional<std::string> liveCamera)
    : store_(store), dialogs_(dialogs) {
    // Every window of the run shows it: the main one, the comparison and lines windows, the help.
    QApplication::setWindowIcon(platform::ApplicationWindowIcon());
    Settings settings;
    RestoreSettings(settings, store);
    // The first start's question comes before any window: its buttons (Qt's own
    // texts) speak the system's language, English unless that is Polish.
    SetInterfaceLanguage(environment.SystemLanguage == Language::Polish ? Language::Polish : Language::English);
    const std::optional<Language> language = ReadStoredLanguage(settings, store_, dialogs_, environment.SystemLanguage);
    if (language) settings.InterfaceLanguage = *language;
    // The windows are built in Polish, the language they were designed in; the
    // start-up sequence switches to the stored language.
    SetInterfaceLanguage(Language::Polish);
    languageSwitchesAtStart_ = LanguageSwitchCount();
    session_ = std::make_unique<::session::Session>(
        settings, ::session::CatalogueSource{environment.CatalogPath, environment.CataloguePlacesLooked},
        ::session::QtEnvironment());
    session_->KeepSettingsIn(store, dialogs);
    main_ = std::make_unique<MainWindow>(*session_, dialogs);
    main_->setExitHandler(environment.Exit);
    main_->attach(*this);
    acceptMeasuredFileDrops(*main_);
    splash_ = std::make_unique<SplashScreen>();
    runStartup(environment, language);
    if (!main_->isVisible()) return;
    if (liveCamera) {
        LiveWindow& window = live();
        window.show();
        const QString camera = QString::fromLocal8Bit(liveCamera->c_str());
        if (window.hasCamera() && !window.openCamera(camera))
            dialogs_.MessageBox(QCoreApplication::translate("shell::LiveWindow", "There is no camera %1.")
                                    .arg(camera)
                                    .toStdString(),
                                QCoreApplication::translate("shell::LiveWindow", "Live spectroscope").toStdString(),
                                Icon::Warning, Buttons::Ok);
    } else if (!spectrum.empty()) {
        openMeasuredFile(QString::fromLocal8Bit(spectrum.c_str()));
    }
}

bool Program::designTexts() const { return LanguageSwitchCount() == languageSwitchesAtStart_; }

OptionsDialog& Program::options() {
    if (!options_) {
        options_ = std::make_unique<OptionsDialog>(*session_);
    }
    return *options_;
}

AboutBox& Program::aboutBox() {
    if (!about_) about_ = std::make_unique<AboutBox>(nullptr, AuthorEmail(), designTexts());
    return *about_;
}

ComparisonWindow& Program::comparison() {
    if (!comparison_) {
        comparison_ = std::make_unique<ComparisonWindow>(*session_, main_->catalogueReporter());
        acceptMeasuredFileDrops(*comparison_);
    }
    return *comparison_;
}

MeasurementWindow& Program::measurement() {
    if (!measurement_) {
        measurement_ = std::make_unique<MeasurementWindow>(*session_, main_->catalogueReporter(), dialogs_);
        QObject::connect(measurement_.get(), &MeasurementWindow::candidateShown, main_.get(), &QWidget::raise);
    }
    return *measurement_;
}

LightWindow& Program::light() {
    if (!light_) light_ = std::make_unique<LightWindow>(*main_, dialogs_);
    return *light_;
}


namespace {

void BringForward(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

// A measured spectrum dropped on one of the run's windows opens in the measurement window.
void Program::acceptMeasuredFileDrops(QWidget& window) {
    AcceptMeasuredFileDrops(window, [this](const QString& path) { openMeasuredFile(path); });
}

void Program::showOptions() { options().exec(); }
void Program::showAbout() { aboutBox().exec(); }
void Program::showComparison() { BringForward(comparison()); }
void Program::showLinesInView() { BringForward(linesInView()); }
void Program::chooseMeasuredFile() { measurement().chooseFile(); }
void Program::openMeasuredFile(const QString& path) {
    if (!platform::LooksLikeVideo(path)) {
        measurement().openFile(path);
        return;
    }
    LiveWindow& window = live();
    BringForward(window);
    window.openVideo(path);
}

void Program::showLiveSpectroscope() {
    LiveWindow& window = live();
    const bool shown = window.isVisible();
    BringForward(window);
    if (!shown && window.hasCamera()) window.openCamera();
}

LinesWindow& Program::linesInView() {
    if (!lines_) {
        lines_ = new LinesWindow(*session_, main_.get());
        QObject::connect(lines_, &LinesWindow::lineActivated, main_.get(), &MainWindow::zoomAboutLine);
        acceptMeasuredFileDrops(*lines_);
    }
    return *lines_;
}

void Program::showLight() { light().showPage(LightWindow::ResponsePage); }

LiveWindow& Program::live() {
    if (!live_) {
        live_ = std::make_unique<LiveWindow>(*session_, main_->catalogueReporter(), dialogs_);
        live_->setKeptHandler([this] { BringForward(measurement()); });
    }
    return *live_;
}

void Program::runStartup(const StartupEnvironment& environment, std::optional<Language> language) {
    if (!language) {
        environment.Exit(ExitFailure);
        return;
    }
    LoadSavedResponse(*session_);
    // The splash speaks the run's language; the main window switches to it as it is first shown.
    if (*language != Language::Polish) SetInterfaceLanguage(*language);
    // Said once, in the run's language; the run goes on with the defaults.
    if (const std::string fault = store_.Fault(); !fault.empty())
        dialogs_.MessageBox(fault, WarningCaption().toStdString(), Icon::Warning, Buttons::Ok);
    if (environment.ScreenDepth < MinimumTrueColourDepth) {
        const Answer answer = dialogs_.MessageBox(
            QCoreApplication::translate(
                "shell::SplashScreen",
                "Your computer is working in 256 or 16 colour mode. For proper functioning Iridane needs TrueColor or at "
                "least 15 bit Hi-Color mode (32,768 colours). Run the program anyway? (Definitely not recommended! "
                "Try changing the colour setting of your display instead.) ")
                .toStdString(),
            WarningCaption().toStdString(), Icon::Warning, Buttons::YesNo);
        if (answer != Answer::Yes) {
            environment.Exit(1);
            return;
        }
    }
    main_->setStatusText(splash_->scanningLabel()->text());
    splash_->showOn(main_->screen());
    main_->reportFailure(session_->ScanCatalogue([this] { splash_->stepProgress(); }));
    main_->setStatusText(QCoreApplication::translate("shell::SplashScreen", "OK."));
    splash_->stepProgress();
    splash_->finish();

    main_->setEnabled(true);
    main_->show();
    main_->raise();
    main_->activateWindow();
}

// The settings are kept as the run ends, whatever was saved before.
Program::~Program() { session_->SaveSettings(); }

std::optional<std::string> MissingDisplayMessage(const char* qpaPlatform, const char* display,
                                                 const char* waylandDisplay, const std::string& programPath) {
    const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    if (set(qpaPlatform) || set(display) || set(waylandDisplay)) return std::nullopt;
    return "No display: run under X11, or try: xvfb-run -a " + programPath;
}

std::string NoPlatformPluginMessage(const std::string& programPath) {
    return "iridane: no window can be opened: none of Qt's platform plugins could start. On a Wayland desktop "
           "install the Qt Wayland plugin (the qt6-wayland package); under X11 check DISPLAY; without a display, "
           "try: xvfb-run -a " +
           programPath;
}

namespace {

QtMessageHandler qtHandler = nullptr;
std::string programPath = "iridane";

// Qt aborts when no platform plugin starts (a Wayland desktop without the Qt
// Wayland plugin, a dead display): the only fatal message it sends while the
// application is being made. Say what to do instead, and fail as any run fails.
void ReportNoPlatformPlugin(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (qtHandler) qtHandler(type, context, message);
        else std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    std::fprintf(stderr, "%s\n", NoPlatformPluginMessage(programPath).c_str());
    std::fflush(stderr);
    std::_Exit(ExitFailure);
}

}  // namespace

int RunProgram(int argc, char** argv) {
    if (const std::optional<int> code = RunHeadless(argc, argv, Windows::Available)) return *code;
    const CommandLine line = *ParseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc)).Line;

    if (const auto message = MissingDisplayMessage(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                                   std::getenv("WAYLAND_DISPLAY"), argc > 0 ? argv[0] : "iridane")) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return ExitFailure;
    }
    platform::IgnoreFileSizeSignal();
    programPath = argc > 0 ? argv[0] : "iridane";
    qtHandler = qInstallMessageHandler(ReportNoPlatformPlugin);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setDesktopFileName(platform::ApplicationId());
    QApplication::setFont(platform::WindowFont());
    platform::IniStore store;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const platform::CatalogueLocation location = platform::FindCatalogue();
    ProtectInputs(location.Path, store);
    const StartupEnvironment environment{location.Path, screen ? screen->depth() : 24,
                                         [](int code) { platform::ExitProcess(code); }, location.PlacesLooked,
                                         LanguageOfLocale(QLocale::system().name().toStdString())};
    try {
        Program program(store, platform::QtDialogs(), environment, line.Spectrum,
                        line.Job == CommandLine::Task::Live ? std::optional<std::string>(line.Camera) : std::nullopt);
        return application.exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, ApplicationTitle, QString::fromLocal8Bit(error.what()));
        return ExitFailure;
    }
}

}  // namespace shell
