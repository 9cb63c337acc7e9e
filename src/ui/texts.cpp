#include "ui/texts.h"

#include <array>
#include <cstddef>

namespace shell {
namespace {

struct TextRow {
    Text Id;
    std::string_view Polish;
    std::string_view English;
};

constexpr TextRow Rows[] = {
    {Text::ApplicationTitle, "Iridane", "Iridane"},
    {Text::MainCaption, "Iridane 1.0", "Iridane 1.0"},
    {Text::BuildLabel, "Build 1.0.5.141", "Build 1.0.5.141"},
    {Text::SplashCaption, "Ładowanie programu...", "Loading program..."},
    {Text::Scanning, "Skanowanie pliku z danymi...", "Scanning data file..."},
    {Text::StatusOk, "OK.", "OK."},
    {Text::Prompt, "Wybierz pierwiastek, typ linii pierwiastka, i kliknij 'Start'",
     "Choose an element, line type(s), and click 'Start'"},
    {Text::StagesTitle, "Rysuj linie pierwiastka", "Line type selection"},
    {Text::NeutralStage, "niezjonizowanego", "neutral"},
    {Text::SinglyIonisedStage, "zjonizowanego", "singly ionized"},
    {Text::DoublyIonisedStage, "podwójnie zjonizowanego", "doubly ionized"},
    {Text::TriplyIonisedStage, "potrójnie zjonizowanego", "triply ionized"},
    {Text::QuadruplyIonisedStage, "poczwórnie zjonizowanego", "quadruply ionized"},
    {Text::ElementTitle, "Wybór pierwiastka", "Element selection"},
    {Text::NameLabel, "Nazwa:", "Name:"},
    {Text::AtomicNumberLabel, "Liczba atomowa:", "Atomic number:"},
    {Text::SymbolLabel, "Symbol:", "Symbol:"},
    {Text::DescriptionTitle, "Opis linii spektralnych", "Spectral line description"},
    {Text::ExposureNote, "Regulator jasności dostępny po wyświetleniu widma",
     "Intensity regulator available after displaying the spectrum"},
    {Text::HintPanels, "| ", "| "},
    {Text::HintVisibleSpectrum,
     "Spektrum widzialne|Pokazanie spektrum widzialnego pierwiastka, również jako tryb domyślny",
     "Visible spectrum|Show the visible spectrum of an element, making it the default mode"},
    {Text::HintFullSpectrum,
     "Pełne spektrum|Pokazanie pełnego spektrum pierwiastka, również jako tryb domyślny",
     "Full spectrum|Show the full spectrum of an element, making it the default mode"},
    {Text::HintColouring,
     "Kolorowanie spektrum|Włączanie/wyłączanie kolorowania spektrum w zakresie światła widzialnego",
     "Spectrum coloring|Toggle spectrum coloring in the visible light range"},
    {Text::HintZoomIn, "Powiększ|Powiększenie spektrum x2 lub do wybranego zakresu",
     "Zoom in|Zoom in 2x, or to the selected range"},
    {Text::HintZoomOut, "Pomniejsz|Zmniejszenie spektrum x2", "Zoom out|Zoom out 2x"},
    {Text::HintExposure, "Natężenie widma|Ustawienie względnego natężenia widma (naświetlenia kliszy)",
     "Spectrum intensity|Set relative spectrum intensity (film exposure)"},
    {Text::HintOptions, "Opcje|Opcje programu", "Options|Program options"},
    {Text::HintAbout, "O programie|Informacja o programie", "About...|Information about the program"},
    {Text::HintHelp, "Pomoc|Pomoc", "Help|Help"},
    {Text::HintExit, "Wyjście|Zakończenie pracy programu", "Exit|Quit the program"},
    {Text::HintScrollLeft, "W lewo|Przesunięcie się w lewo po spektrum", "Left|Move left on the spectrum"},
    {Text::HintScaleType, "Kliknij by zmnienić typ skali", "Click to change scale type"},
    {Text::HintUnits, "Kliknij by znienić jednostki podziałki", "Click to change scale units"},
    {Text::HintStartAtDesign, "|Rysowanie widma wybranego pierwiastka", "|Draw the spectrum of the chosen element"},
    {Text::HintStart, "Rysowanie widma wybranego pierwiastka", "Draw the spectrum of the chosen element"},
    {Text::HintScrollRight, "W prawo|Przesunięcie się w prawo po spektrum", "Right|Move right on the spectrum"},
    {Text::HintEnglish, "Switch to English / Przełącz na angielski|Przełącz język programu na angielski",
     "Switch to English / Przełącz na angielski|Przełącz język programu na angielski"},
    {Text::HintPolish, "Przelacz na polski / Switch to Polish|Switch program interface language to Polish",
     "Przelacz na polski / Switch to Polish|Switch program interface language to Polish"},
    {Text::HintRainbow, "|Kliknij, żeby narysować tęczę (widmo światła białego)",
     "|Click to draw a rainbow (white light spectrum)"},
    {Text::NoLineTypeWarning,
     "Należy wybrać co najmniej jeden z dostępnych rodzajów linii spektralnych w celu prawidłowego "
     "funkcjonowania programu. Działanie anulowano.",
     "You need to choose at least one of the available spectral line types in order for the program to "
     "function properly. Action cancelled."},
    {Text::WarningCaption, "Uwaga!", "Warning!"},
    {Text::MonoRainbowFromButton, "Oglądanie kolorowej tęczy w trybie czarno-białym mija się lekko z celem...",
     "Watching the rainbow in a black-and-white mode is slightly pointless..."},
    {Text::MonoRainbowFromSwitch, "Oglądanie kolorowej tęczy w trybie czarno-białym mija się lekko z celem...",
     "Watching a rainbow in a black-and-white mode is slightly pointless..."},
    {Text::ExitQuestion, "Czy naprawdę zakończyć program?", "Really quit the program?"},
    {Text::ExitCaption, "Nie uciekaj, drogi użytkowniku...", "Don't run away, dear user..."},
    {Text::PaletteWarning,
     "Twój komputer pracuje w trybie 256 lub 16 kolorów.  Iridane wymaga trybu TrueColor lub co najmniej "
     "15-bitowego HighColor (32 tysiące kolorów) dla poprawnego funkcjonowania.  Uruchomić program pomimo "
     "tego? (Stanowczo nie zalecane! Spróbuj zamiast tego zmienić ustawienia kolorów w Panelu Sterowania.)",
     "Your computer is working in 256 or 16 color mode. For proper functioning Iridane needs TrueColor or at "
     "least 15 bit Hi-Color mode (32 thousand colors). Run the program anyway? (Definitely not recommended! "
     "Try changing color setting in Control Panel instead.) "},
    {Text::SpectrumName, "Widmo", "Spectrum"},
    {Text::HintSpectrumKeys,
     "Widmo|Strzałki w lewo i w prawo: następna linia, Home i End: pierwsza i ostatnia, Enter: powiększenie",
     "Spectrum|Left and Right arrows: next line, Home and End: first and last, Enter: zoom in"},
    {Text::CompareAction, "Porównanie widm...|Porównanie widm kilku pierwiastków na wspólnej osi (Ctrl+K)",
     "Compare spectra...|The spectra of several elements on one axis (Ctrl+K)"},
    {Text::NextElementName, "Następny pierwiastek", "Next element"},
    {Text::PreviousElementName, "Poprzedni pierwiastek", "Previous element"},
    {Text::RainbowName, "Tęcza (widmo światła białego)", "Rainbow (white-light spectrum)"},
    {Text::ExposureName, "Naświetlenie", "Exposure"},
    {Text::HintLinesInView, "Linie w widoku|Tabela linii spektralnych widocznych w bieżącym widoku (Ctrl+L)",
     "Lines in view|A table of the spectral lines in the current view (Ctrl+L)"},
    {Text::HintSavePicture, "Zapisz obraz...|Zapisanie widma z podziałką jako obrazu PNG (Ctrl+S)",
     "Save picture...|Save the spectrum with its scale as a PNG picture (Ctrl+S)"},
    {Text::HintCopyPicture, "Kopiuj obraz|Skopiowanie widma z podziałką do schowka (Ctrl+Shift+C)",
     "Copy picture|Copy the spectrum with its scale to the clipboard (Ctrl+Shift+C)"},
    {Text::HintAbsorption,
     "Widmo absorpcyjne|Włączanie/wyłączanie widma absorpcyjnego: ciemne linie na tle światła białego (Ctrl+B)",
     "Absorption spectrum|Toggle the absorption spectrum: dark lines on white light (Ctrl+B)"},
    {Text::PictureFilter, "Obrazy PNG (*.png)", "PNG pictures (*.png)"},
    {Text::NistCitation,
     "NIST Atomic Spectra Database and NIST Handbook of Basic Atomic Spectroscopic Data (A. Kramida, Yu. Ralchenko, "
     "J. Reader and NIST ASD Team; J.E. Sansonetti and W.C. Martin)",
     "NIST Atomic Spectra Database and NIST Handbook of Basic Atomic Spectroscopic Data (A. Kramida, Yu. Ralchenko, "
     "J. Reader and NIST ASD Team; J.E. Sansonetti and W.C. Martin)"},
};

constexpr bool RowsInOrder() {
    if (std::size(Rows) != static_cast<std::size_t>(Text::Count)) return false;
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        if (static_cast<std::size_t>(Rows[i].Id) != i) return false;
    return true;
}
static_assert(RowsInOrder(), "one row per text, in the order of the enumeration");

}  // namespace

std::string_view Tr(Text id, int language) {
    const TextRow& row = Rows[static_cast<std::size_t>(id)];
    return language == 0 ? row.Polish : row.English;
}

QString QTr(Text id, int language) {
    const std::string_view text = Tr(id, language);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

HintParts SplitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}

}  // namespace shell
