#include "app/startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/data_paths.h"
#include "platform/qt_canvas.h"
#include "platform/system.h"
#include "ui/dialogs/about_box.h"
#include "ui/windows/comparison_window.h"
#include "app/command_line.h"
#include "app/command_line_run.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/splash_screen.h"
#include "ui/language.h"
#include "ui/texts.h"

namespace shell {

Program::Program(platform::KeyValueStore& store, platform::Dialogs& dialogs, const StartupEnvironment& environment) {
    // The windows are built in Polish, the language they were designed in; the
    // start-up sequence switches to the stored language.
    SetInterfaceLanguage(Language::Polish);
    main_ = std::make_unique<MainWindow>(dialogs);
    main_->setCataloguePath(environment.CatalogPath);
    main_->setCataloguePlacesLooked(environment.CataloguePlacesLooked);
    main_->setExitHandler(environment.Exit);
    options_ = std::make_unique<OptionsDialog>(store, dialogs);
    about_ = std::make_unique<AboutBox>();
    main_->attach(*options_, *about_);
    comparison_ = std::make_unique<ComparisonWindow>(*main_, store, dialogs);
    main_->attachComparison(*comparison_);
    splash_ = std::make_unique<SplashScreen>(*main_, *options_, dialogs, SplashEnvironment{environment.ScreenDepth,
                                                                                         environment.SystemLanguage,
                                                                                         environment.Exit});
}

Program::~Program() = default;

std::optional<std::string> MissingDisplayMessage(const char* qpaPlatform, const char* display,
                                                 const char* waylandDisplay, const std::string& programPath) {
    const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    if (set(qpaPlatform) || set(display) || set(waylandDisplay)) return std::nullopt;
    return "No display: run under X11, or try: xvfb-run -a " + programPath;
}

int RunProgram(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const bool commandLineRun = IsCommandLineRun(arguments);
    if (const auto message = MissingDisplayMessage(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                                   std::getenv("WAYLAND_DISPLAY"), argc > 0 ? argv[0] : "iridane")) {
        // The exports need no display: they draw off screen.
        if (!commandLineRun) {
            std::fprintf(stderr, "%s\n", message->c_str());
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    platform::IgnoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setDesktopFileName(platform::ApplicationId());
    QApplication::setFont(platform::WindowFont());
    platform::IniStore store;
    const Language systemLanguage = LanguageOfLocale(QLocale::system().name().toStdString());
    std::optional<CommandLine> commandLine;
    if (commandLineRun) {
        // Its messages in the stored language, else in the locale's.
        SetInterfaceLanguage(StoredLanguage(store).value_or(systemLanguage));
        const CommandLineParse parse = ParseCommandLine(arguments);
        if (!parse.Line) {
            std::fprintf(stderr, "iridane: %s\n", parse.Error.c_str());
            return 2;
        }
        if (parse.Line->Job == CommandLine::Task::Help || parse.Line->Job == CommandLine::Task::Version) {
            std::fputs((parse.Line->Job == CommandLine::Task::Help ? CommandLineHelp() : VersionText()).c_str(), stdout);
            return 0;
        }
        commandLine = parse.Line;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const platform::CatalogueLocation location = platform::FindCatalogue();
    const StartupEnvironment environment{location.Path, screen ? screen->depth() : 24,
                                         [](int code) { platform::ExitProcess(code); }, location.PlacesLooked,
                                         systemLanguage};
    if (commandLine) return RunCommandLine(*commandLine, environment, store);
    try {
        Program program(store, platform::QtDialogs(), environment);
        return application.exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, ApplicationTitle, QString::fromLocal8Bit(error.what()));
        return 1;
    }
}

}  // namespace shell
