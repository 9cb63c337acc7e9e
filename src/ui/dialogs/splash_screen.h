#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QScreen;

namespace shell {

// Screens below this depth run in a palette mode.
constexpr int MinimumTrueColourDepth = 15;

// The splash window: it only shows the start-up sequence (the scanning note,
// the build, the progress of the catalogue scan) and goes away at its end.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    SplashScreen();

    int progressSteps() const { return progressSteps_; }
    // Shown centred on that screen and painted at once: the message loop is not running yet.
    void showOn(const QScreen* screen);
    void stepProgress();
    // Hidden for good: its picture and its window's buffer go back.
    void finish();

    QLabel* scanningLabel() const { return scanningLabel_; }
    QLabel* buildLabel() const { return buildLabel_; }
    QProgressBar* progressBar() const { return progressBar_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* picture_;
    QLabel* scanningLabel_;
    QLabel* buildLabel_;
    QProgressBar* progressBar_;
    int progressSteps_ = 0;
};

}  // namespace shell
