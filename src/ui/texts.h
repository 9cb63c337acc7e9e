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
    StagesTitle,
    NeutralStage,
    SinglyIonisedStage,
    DoublyIonisedStage,
    TriplyIonisedStage,
    QuadruplyIonisedStage,
    ElementTitle,
    NameLabel,
    AtomicNumberLabel,
    SymbolLabel,
    DescriptionTitle,
    ExposureNote,
    HintPanels,
    HintVisibleSpectrum,
    HintFullSpectrum,
    HintColouring,
    HintZoomIn,
    HintZoomOut,
    HintExposure,
    HintOptions,
    HintAbout,
    HintHelp,
    HintExit,
    HintScrollLeft,
    HintScaleType,
    HintUnits,
    HintStartAtDesign,  // the design-time hint, without a tooltip
    HintStart,
    HintScrollRight,
    HintEnglish,  // while Polish is in force
    HintPolish,  // while English is in force
    HintRainbow,
    NoLineTypeWarning,
    WarningCaption,
    MonoRainbowFromButton,
    MonoRainbowFromSwitch,
    ExitQuestion,
    ExitCaption,
    PaletteWarning,
    SpectrumName,       // the strip's accessible name
    HintSpectrumKeys,   // while the strip has the keyboard
    CompareAction,      // the strip's menu and its hint
    NextElementName,    // the atomic number's arrows, for screen readers
    PreviousElementName,
    RainbowName,        // the rainbow icon, for screen readers
    ExposureName,       // the exposure slider, for screen readers
    HintLinesInView,
    HintSavePicture,
    HintCopyPicture,
    HintAbsorption,
    PictureFilter,
    NistCitation,  // where the figures come from, as the help page cites it; the same in both languages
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
