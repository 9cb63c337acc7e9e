#pragma once

#include <QFrame>
#include <utility>
#include <vector>

#include "ui/main_window/status_line.h"

class QButtonGroup;
class QLabel;
class QSlider;
class QToolButton;

namespace shell {

// The band of buttons along the top of the main window: the two spectrum
// modes, the colouring switch, zoom, the exposure slider (hidden until a
// spectrum shows, over its note), options, about, help and exit.
class ToolBar : public QFrame {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* window);

    // The texts in the interface language, and the controls' hints.
    void retranslate();
    std::vector<std::pair<QWidget*, StatusLine::Hint>> hints();
    // Its controls from left to right, as Tab visits them.
    std::vector<QWidget*> tabStops() const;

    QToolButton* visibleSpectrumButton() const { return visibleSpectrumButton_; }
    QToolButton* fullSpectrumButton() const { return fullSpectrumButton_; }
    QToolButton* colouringSwitch() const { return colouringSwitch_; }
    QToolButton* zoomInButton() const { return zoomInButton_; }
    QToolButton* zoomOutButton() const { return zoomOutButton_; }
    QLabel* titleImage() const { return titleImage_; }
    QLabel* exposureNote() const { return exposureNote_; }
    QSlider* exposureSlider() const { return exposureSlider_; }
    QToolButton* optionsButton() const { return optionsButton_; }
    QToolButton* aboutButton() const { return aboutButton_; }
    QToolButton* helpButton() const { return helpButton_; }
    QToolButton* exitButton() const { return exitButton_; }

private:
    QToolButton* visibleSpectrumButton_;
    QToolButton* fullSpectrumButton_;
    QButtonGroup* modeButtons_;
    QToolButton* colouringSwitch_;
    QToolButton* zoomInButton_;
    QToolButton* zoomOutButton_;
    QLabel* titleImage_;
    QLabel* exposureNote_;
    QSlider* exposureSlider_;
    QToolButton* optionsButton_;
    QToolButton* aboutButton_;
    QToolButton* helpButton_;
    QToolButton* exitButton_;
};

}  // namespace shell
