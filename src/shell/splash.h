#pragma once

#include <QWidget>
#include <functional>

#include "platform/dialogs.h"

class QLabel;
class QProgressBar;

namespace shell {

class TGlownaForma;
class TOpcjeForm;

// Screens below this depth run in a palette mode.
constexpr int MinimumTrueColourDepth = 15;

struct SplashEnvironment {
    int ScreenDepth = 24;
    std::function<void(int)> Exit;  // ends the process with the code given
};

// The splash window. Its construction runs the start-up sequence: the stored
// language, the display check, the catalogue scan behind the progress bar, and
// the main window shown at the end.
class TSplashForm : public QWidget {
    Q_OBJECT
public:
    TSplashForm(TGlownaForma& main, TOpcjeForm& options, platform::Dialogs& dialogs, SplashEnvironment environment);

    int ProgressSteps() const { return progressSteps_; }
    // The texts that the language switch sets (Label1, caption).
    void SetLanguage(int language);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QProgressBar* ProgressBar1;

private:
    void Run(TGlownaForma& main, TOpcjeForm& options, platform::Dialogs& dialogs);
    void StepProgress();

    SplashEnvironment environment_;
    int progressSteps_ = 0;
};

}  // namespace shell
