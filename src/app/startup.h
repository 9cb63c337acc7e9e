#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup_environment.h"
#include "core/settings/language.h"
#include "core/settings/dialogs.h"
#include "core/settings/store.h"
#include "ui/main_window/program_windows.h"

class QString;
class QWidget;

namespace session {
class Session;
}

namespace shell {

class MainWindow;
class OptionsDialog;
class AboutBox;
class ComparisonWindow;
class MeasurementWindow;
class LightWindow;
class LiveWindow;
class LinesWindow;
class SplashScreen;


// A run of the program: the session and the main window that views it, then
// the start-up sequence (the stored language, the display check, the
// catalogue scan behind the splash) that ends with the main window shown. The
// other windows are made the first time they are asked for. The store and the
// dialogs outlive the run; the settings are saved as it ends.
class Program : public ProgramWindows {
public:
    // spectrum: a measured spectrum or a video to open once the main window is
    // shown (empty: none); liveCamera: the live spectroscope on this camera
    // (empty: the default one).
    Program(KeyValueStore& store, Dialogs& dialogs, const StartupEnvironment& environment,
            const std::string& spectrum = {}, std::optional<std::string> liveCamera = std::nullopt);
    ~Program();

    MainWindow& mainWindow() { return *main_; }
    OptionsDialog& options();
    AboutBox& aboutBox();
    ComparisonWindow& comparison();
    MeasurementWindow& measurement();
    LightWindow& light();
    LiveWindow& live();

    void showOptions() override;
    void showAbout() override;
    void showComparison() override;
    void showLinesInView() override;
    LinesWindow& linesInView() override;
    void chooseMeasuredFile() override;
    void openMeasuredFile(const QString& path) override;
    void showLight() override;
    void showLiveSpectroscope() override;
    SplashScreen& splash() { return *splash_; }
    ::session::Session& session() { return *session_; }

private:
    // language: the one the first start chose or the store held; none when it could not be kept.
    void runStartup(const StartupEnvironment& environment, std::optional<Language> language);
    void acceptMeasuredFileDrops(QWidget& window);
    // No language switch since the run began: windows made now show their design-time texts.
    bool designTexts() const;

    KeyValueStore& store_;
    Dialogs& dialogs_;
    int languageSwitchesAtStart_ = 0;

    std::unique_ptr<::session::Session> session_;  // every window views it, so it goes last
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<OptionsDialog> options_;
    std::unique_ptr<AboutBox> about_;
    std::unique_ptr<SplashScreen> splash_;
    std::unique_ptr<ComparisonWindow> comparison_;  // follows the main window, so it goes first
    std::unique_ptr<MeasurementWindow> measurement_;  // likewise
    std::unique_ptr<LightWindow> light_;  // likewise
    LinesWindow* lines_ = nullptr;  // the main window's child: it goes with it
    std::unique_ptr<LiveWindow> live_;  // likewise
};

// The message for a start without any display to show the windows on, or
// nothing when one of the variables names a platform or display.
std::optional<std::string> MissingDisplayMessage(const char* qpaPlatform, const char* display,
                                                 const char* waylandDisplay, const std::string& programPath);

// What a window run says instead of aborting when no Qt platform plugin starts.
std::string NoPlatformPluginMessage(const std::string& programPath);

// The program entry: display check, application set-up, the four windows, the message loop.
int RunProgram(int argc, char** argv);

}  // namespace shell
