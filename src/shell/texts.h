#pragma once

#include <QString>
#include <string_view>

namespace shell {

// Every text the main window and the splash show, as a Polish/English pair.
// Hints are "short|long": the short part is the tooltip, the long part goes to
// the status line.
enum class Text {
    ApplicationTitle,
    MainCaption,
    BuildLabel,
    SplashCaption,
    Scanning,
    StatusOk,
    Prompt,
    GroupBox1,
    CheckBox1,
    CheckBox2,
    CheckBox3,
    CheckBox4,
    CheckBox5,
    GroupBox2,
    Label1,
    Label2,
    Label3,
    GroupBox3,
    Label4,
    HintPanels,
    HintRxSpeedButton1,
    HintRxSpeedButton2,
    HintRxSwitch1,
    HintRxSpeedButton3,
    HintRxSpeedButton4,
    HintTrackBar2,
    HintSpeedButton3,
    HintSpeedButton2,
    HintSpeedButton1,
    HintRxSpeedButton5,
    HintScLeftButton,
    HintButton1,
    HintProSpeedButton1,
    HintBitBtn1Design,  // the design-time hint, without a tooltip
    HintBitBtn1,
    HintScRightButton,
    HintRxSpeedButton6,  // while Polish is in force
    HintRxSpeedButton7,  // while English is in force
    HintAnimatedImage1,
    NoLineTypeWarning,
    WarningCaption,
    MonoRainbowFromButton,
    MonoRainbowFromSwitch,
    ExitQuestion,
    ExitCaption,
    PaletteWarning,
    Count
};

// The text in the interface language: 0 Polish, anything else English. UTF-8.
std::string_view Tr(Text id, int language);
QString QTr(Text id, int language);

struct HintParts {
    QString Short;  // the tooltip
    QString Long;   // the status line
};
// A hint without a bar is used for both parts.
HintParts SplitHint(const QString& hint);

}  // namespace shell
