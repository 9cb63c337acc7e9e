#include "shell/texts.h"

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
    {Text::GroupBox1, "Rysuj linie pierwiastka", "Line type selection"},
    {Text::CheckBox1, "niezjonizowanego", "neutral"},
    {Text::CheckBox2, "zjonizowanego", "singly ionized"},
    {Text::CheckBox3, "podwójnie zjonizowanego", "doubly ionized"},
    {Text::CheckBox4, "potrójnie zjonizowanego", "triply ionized"},
    {Text::CheckBox5, "poczwórnie zjonizowanego", "quadruply ionized"},
    {Text::GroupBox2, "Wybór pierwiastka", "Element selection"},
    {Text::Label1, "Nazwa:", "Name:"},
    {Text::Label2, "Liczba atomowa:", "Atomic number:"},
    {Text::Label3, "Symbol:", "Symbol:"},
    {Text::GroupBox3, "Opis linii spektralnych", "Spectral line description"},
    {Text::Label4, "Regulator jasności dostępny po wyświetleniu widma",
     "Intensity regulator available after displaying the spectrum"},
    {Text::HintPanels, "| ", "| "},
    {Text::HintRxSpeedButton1,
     "Spektrum widzialne|Pokazanie spektrum widzialnego pierwiastka, również jako tryb domyślny",
     "Visible spectrum|Show the visible spectrum of an element, making it the default mode"},
    {Text::HintRxSpeedButton2,
     "Pełne spektrum|Pokazanie pełnego spektrum pierwiastka, również jako tryb domyślny",
     "Full spectrum|Show the full spectrum of an element, making it the default mode"},
    {Text::HintRxSwitch1,
     "Kolorowanie spektrum|Włączanie/wyłączanie kolorowania spektrum w zakresie światła widzialnego",
     "Spectrum coloring|Toggle spectrum coloring in the visible light range"},
    {Text::HintRxSpeedButton3, "Powiększ|Powiększenie spektrum x2 lub do wybranego zakresu",
     "Zoom in|Zoom in 2x, or to the selected range"},
    {Text::HintRxSpeedButton4, "Pomniejsz|Zmniejszenie spektrum x2", "Zoom out|Zoom out 2x"},
    {Text::HintTrackBar2, "Natężenie widma|Ustawienie względnego natężenia widma (naświetlenia kliszy)",
     "Spectrum intensity|Set relative spectrum intensity (film exposure)"},
    {Text::HintSpeedButton3, "Opcje|Opcje programu", "Options|Program options"},
    {Text::HintSpeedButton2, "O programie|Informacja o programie", "About...|Information about the program"},
    {Text::HintSpeedButton1, "Pomoc|Pomoc", "Help|Help"},
    {Text::HintRxSpeedButton5, "Wyjście|Zakończenie pracy programu", "Exit|Quit the program"},
    {Text::HintScLeftButton, "W lewo|Przesunięcie się w lewo po spektrum", "Left|Move left on the spectrum"},
    {Text::HintButton1, "Kliknij by zmnienić typ skali", "Click to change scale type"},
    {Text::HintProSpeedButton1, "Kliknij by znienić jednostki podziałki", "Click to change scale units"},
    {Text::HintBitBtn1Design, "|Rysowanie widma wybranego pierwiastka", "|Draw the spectrum of the chosen element"},
    {Text::HintBitBtn1, "Rysowanie widma wybranego pierwiastka", "Draw the spectrum of the chosen element"},
    {Text::HintScRightButton, "W prawo|Przesunięcie się w prawo po spektrum", "Right|Move right on the spectrum"},
    {Text::HintRxSpeedButton6, "Switch to English / Przełącz na angielski|Przełącz język programu na angielski",
     "Switch to English / Przełącz na angielski|Przełącz język programu na angielski"},
    {Text::HintRxSpeedButton7, "Przelacz na polski / Switch to Polish|Switch program interface language to Polish",
     "Przelacz na polski / Switch to Polish|Switch program interface language to Polish"},
    {Text::HintAnimatedImage1, "|Kliknij, żeby narysować tęczę (widmo światła białego)",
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
