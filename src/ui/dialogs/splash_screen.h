#pragma once

#include <QWidget>
#include <functional>

#include "core/settings/language.h"
#include "platform/dialogs.h"

class QLabel;
class QProgressBar;

namespace shell {

class MainWindow;
class OptionsDialog;

// Screens below this depth run in a palette mode.
constexpr int MinimumTrueColourDepth = 15;

struct SplashEnvironment {
    int ScreenDepth = 24;
    Language SystemLanguage = Language::English;  // the locale's, for the first start
    std::function<void(int)> Exit;  // ends the process with the code given
};

// The splash window. Its construction runs the start-up sequence: the stored
// language, the display check, the catalogue scan behind the progress bar, and
// the main window shown at the end.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    SplashScreen(MainWindow& main, OptionsDialog& options, platform::Dialogs& dialogs, SplashEnvironment environment);

    int progressSteps() const { return progressSteps_; }

    QLabel* scanningLabel() const { return scanningLabel_; }
    QLabel* buildLabel() const { return buildLabel_; }
    QProgressBar* progressBar() const { return progressBar_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void run(MainWindow& main, OptionsDialog& options, platform::Dialogs& dialogs);
    void stepProgress();

    QLabel* picture_;
    QLabel* scanningLabel_;
    QLabel* buildLabel_;
    QProgressBar* progressBar_;
    SplashEnvironment environment_;
    int progressSteps_ = 0;
};

}  // namespace shell
