#include "app/headless.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/command_line.h"
#include "app/command_line_run.h"
#include "core/settings/settings.h"
#include "export/atomic_file.h"
#include "platform/data_paths.h"
#include "platform/qt_canvas.h"
#include "platform/store.h"
#include "platform/system.h"
#include "ui/language.h"

namespace shell {
namespace {

bool Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// The exports draw off screen whatever the environment says: no display is
// looked for, so a dead one cannot abort them, and no session bus is started.
void LeaveTheDisplayAlone() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qunsetenv("QT_QPA_PLATFORMTHEME");
}

// Standard error carries the run's own messages only: Qt's remarks about the
// environment (no runtime folder, no fonts configured) are no failures of it.
void KeepQtRemarksOffStandardError(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "iridane: %s\n", message.toLocal8Bit().constData());
}

// A run without windows speaks the stored language, else the locale's.
Language CommandLineLanguage(const KeyValueStore& store) {
    return StoredLanguage(store).value_or(LanguageOfLocale(QLocale::system().name().toStdString()));
}

int RunWithoutWindows(int argc, char** argv, const CommandLine& line) {
    LeaveTheDisplayAlone();
    qInstallMessageHandler(KeepQtRemarksOffStandardError);
    platform::IgnoreFileSizeSignal();
    QGuiApplication application(argc, argv);
    QGuiApplication::setFont(platform::WindowFont());
    const platform::IniStore store;
    SetInterfaceLanguage(CommandLineLanguage(store));
    if (const std::string fault = store.Fault(); !fault.empty()) std::fprintf(stderr, "iridane: %s\n", fault.c_str());
    const platform::CatalogueLocation location = platform::FindCatalogue();
    ProtectInputs(location.Path, store);
    const StartupEnvironment environment{location.Path, 24, {}, location.PlacesLooked};
    return RunCommandLine(line, environment, store);
}

}  // namespace

void ProtectInputs(const std::string& catalogue, const platform::IniStore& store) {
    exporting::ProtectInput(QString::fromLocal8Bit(catalogue.c_str()), QCoreApplication::translate("Export", "the catalogue"));
    exporting::ProtectInput(QString::fromStdString(store.Path()), QCoreApplication::translate("Export", "the settings file"));
}

std::optional<int> RunHeadless(int argc, char** argv, Windows windows) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const CommandLineParse probe = ParseCommandLine(arguments);
    if (!probe.Line || probe.Line->Job == CommandLine::Task::Help || probe.Line->Job == CommandLine::Task::Version) {
        // No window and no display: the message or the text in the language the run speaks.
        QCoreApplication application(argc, argv);
        SetInterfaceLanguage(CommandLineLanguage(platform::IniStore()));
        const CommandLineParse parse = ParseCommandLine(arguments);
        if (!parse.Line) {
            std::fprintf(stderr, "iridane: %s\n", parse.Error.c_str());
            return ExitBadCommandLine;
        }
        return Print(parse.Line->Job == CommandLine::Task::Help ? CommandLineHelp() : VersionText()) ? ExitDone
                                                                                                   : ExitFailure;
    }
    const CommandLine& line = *probe.Line;
    if (line.Headless()) return RunWithoutWindows(argc, argv, line);
    if (windows == Windows::Available) return std::nullopt;
    QCoreApplication application(argc, argv);
    SetInterfaceLanguage(CommandLineLanguage(platform::IniStore()));
    std::fprintf(stderr, "%s\n",
                 QCoreApplication::translate("CommandLine", "iridane-cli: this command line opens a window; run iridane for it")
                     .toLocal8Bit()
                     .constData());
    return ExitBadCommandLine;
}

}  // namespace shell
