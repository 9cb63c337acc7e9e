// The core reports message identifiers; the application words them through the
// translations. These are the texts the program has always shown, in Polish and
// in English, exactly.
#include "ui/texts.h"

#include <gtest/gtest.h>

#include "../core/inspection/column_fixture.h"

#include <QDir>

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>
#include <cerrno>

#include "core/view/axis.h"
#include "session/catalogue_reporter.h"
#include "shell_fixture.h"
#include "ui/language.h"

namespace {

using drawing::SpectrumColumn;
using shell::Language;

using column_fixture::SeveralLines;
using column_fixture::SingleLine;

QString Described(const SpectrumColumn& column, Language language, char separator, const std::string& suffix) {
    shell::SetInterfaceLanguage(language);
    return shell::DescriptionText(inspection::DescribeColumn(column, separator, suffix));
}

struct DescriptionCase {
    const char* Name;
    SpectrumColumn Column;
    Language In;
    char Separator;
    std::string Suffix;
    QString Expected;
};

TEST(DescriptionText, SingleLine) {
    const DescriptionCase cases[] = {
        {"neutral line in air with a remark", SingleLine('1', 500, 'A', 656.28, " R  "), Language::English, '.', " nm",
         "1 spectral line of the neutral atom, with a relative intensity of 500\n"
         "The wavelength of this line in air is 656.28\u00A0nm\n"
         "Additional information:\n"
         "easily reversed\n"},
        {"same in Polish, the remark translated", SingleLine('1', 500, 'A', 656.28, " R  "), Language::Polish, ',',
         " nm",
         "1 linia spektralna pierwiastka niezjonizowanego o względnym natężeniu 500\n"
         "Długość fali tej linii w powietrzu wynosi 656,28\u00A0nm\n"
         "Dodatkowe informacje:\n"
         "łatwo odwracalna\n"},
        {"two remarks in order", SingleLine('2', 7, 'A', 6563.0, " RW "), Language::English, '.', " nm",
         "1 spectral line of the singly ionised atom, with a relative intensity of 7\n"
         "The wavelength of this line in air is 6563\u00A0nm\n"
         "Additional information:\n"
         "easily reversed\n"
         "line is wide\n"},
        {"no remark", SingleLine('3', 7, 'A', 500.0, "R   "), Language::English, '.', " nm",
         "1 spectral line of the doubly ionised atom, with a relative intensity of 7\n"
         "The wavelength of this line in air is 500\u00A0nm\n"},
        {"triply ionised in Polish", SingleLine('4', 7, 'A', 500.0, " rw "), Language::Polish, ',', " nm",
         "1 linia spektralna pierwiastka potrójnie zjonizowanego o względnym natężeniu 7\n"
         "Długość fali tej linii w powietrzu wynosi 500\u00A0nm\n"},
        {"a letter twice", SingleLine('5', 7, 'V', 500.0, " BB "), Language::English, '.', " nm",
         "1 spectral line of the quadruply ionised atom, with a relative intensity of 7\n"
         "The wavelength of this line in vacuum is 500\u00A0nm\n"
         "Additional information:\n"
         "band head\n"
         "band head\n"},
        {"vacuum in Angstroms", SingleLine('1', 3, 'a', 2000.5, "    "), Language::English, '.', view::SuffixAngstrom,
         "1 spectral line of the neutral atom, with a relative intensity of 3\n"
         "The wavelength of this line in vacuum is 2000.5\u00A0\u00C5\n"},
        {"vacuum in Polish", SingleLine('5', 3, ' ', 2000.5, "    "), Language::Polish, ',', view::SuffixAngstrom,
         "1 linia spektralna pierwiastka poczwórnie zjonizowanego o względnym natężeniu 3\n"
         "Długość fali tej linii w próżni wynosi 2000,5\u00A0\u00C5\n"},
        {"unknown stage has no word", SingleLine('7', 3, 'A', 500.0, ""), Language::English, '.', " nm",
         "1 spectral line of the  atom, with a relative intensity of 3\n"
         "The wavelength of this line in air is 500\u00A0nm\n"},
        {"remark words in Polish", SingleLine('1', 1, 'A', 500.0, " CD "), Language::Polish, ',',
         " nm",
         "1 linia spektralna pierwiastka niezjonizowanego o względnym natężeniu 1\n"
         "Długość fali tej linii w powietrzu wynosi 500\u00A0nm\n"
         "Dodatkowe informacje:\n"
         "linia złożona\n"
         "dwie nierozdzielone linie\n"},
        {"a remark in German", SingleLine('1', 1, 'A', 500.0, " P  "), Language::German, ',', " nm",
         "1 Spektrallinie des neutralen Atoms mit der relativen Intensität 1\n"
         "Die Wellenlänge dieser Linie in Luft beträgt 500\u00A0nm\n"
         "Weitere Angaben:\n"
         "durch eine nahe Linie gestört\n"},
    };
    for (const DescriptionCase& c : cases)
        EXPECT_EQ(Described(c.Column, c.In, c.Separator, c.Suffix), c.Expected) << c.Name;
}

TEST(DescriptionText, SeveralLinesWithThePolishPlural) {
    struct Case {
        std::int32_t Count;
        Language In;
        QString Expected;
    };
    const QString polishClose = "Możesz zaznaczyć i powiększyć ten wycinek w celu zwiększenia rozdzielczości.";
    const QString englishClose = "You can select and enlarge this area to increase the details.";
    const QString ukrainianClose = "Можна виділити й збільшити цю ділянку, щоб побачити більше подробиць.";
    const Case cases[] = {
        {3, Language::English, "3 spectral lines with a total relative intensity of 120\n" + englishClose},
        {2, Language::Polish, "2 linie spektralne o względnej sumie natężeń 120\n" + polishClose},
        {4, Language::Polish, "4 linie spektralne o względnej sumie natężeń 120\n" + polishClose},
        {5, Language::Polish, "5 linii spektralnych o względnej sumie natężeń 120\n" + polishClose},
        {21, Language::Polish, "21 linii spektralnych o względnej sumie natężeń 120\n" + polishClose},
        // Each language's plural rule: Polish 22 to 24 take "linie", 12 to 14 and 25 "linii".
        {12, Language::Polish, "12 linii spektralnych o względnej sumie natężeń 120\n" + polishClose},
        {22, Language::Polish, "22 linie spektralne o względnej sumie natężeń 120\n" + polishClose},
        {24, Language::Polish, "24 linie spektralne o względnej sumie natężeń 120\n" + polishClose},
        {25, Language::Polish, "25 linii spektralnych o względnej sumie natężeń 120\n" + polishClose},
        {112, Language::Polish, "112 linii spektralnych o względnej sumie natężeń 120\n" + polishClose},
        {22, Language::Ukrainian, "22 спектральні лінії із сумарною відносною інтенсивністю 120\n" + ukrainianClose},
        {25, Language::Ukrainian, "25 спектральних ліній із сумарною відносною інтенсивністю 120\n" + ukrainianClose},
        {21, Language::Ukrainian, "21 спектральна лінія із сумарною відносною інтенсивністю 120\n" + ukrainianClose},
        {22, Language::English, "22 spectral lines with a total relative intensity of 120\n" + englishClose},
    };
    for (const Case& c : cases) EXPECT_EQ(Described(SeveralLines(c.Count, 120), c.In, '.', " nm"), c.Expected) << c.Count;
}

TEST(DescriptionText, EmptyColumnHasNoDescription) {
    EXPECT_EQ(Described(SingleLine('1', 0, 'A', 500.0, " R  "), Language::English, '.', " nm"), "");
}

TEST(OutcomeTexts, BothOutcomesInBothLanguages) {
    struct Case {
        drawing::SpectrumOutcome Outcome;
        Language In;
        QString StatusLine;
        QString Description;
    };
    const Case cases[] = {
        {drawing::SpectrumOutcome::LinesShown, Language::Polish, "OK.",
         "Najedź na jedną z widocznych linii spektralnych w celu uzyskania dalszych informacji"},
        {drawing::SpectrumOutcome::LinesShown, Language::English, "OK.",
         "Move mouse over one of the visible spectral lines to get further information"},
        {drawing::SpectrumOutcome::NoLines, Language::Polish,
         "Brak linii do wyświetlenia przy takim wyborze typu linii i zakresu spektrum.",
         "Brak linii do wyświetlenia przy takim wyborze typu linii i zakresu spektrum.  Spróbuj zwiększyć zakres "
         "(czyli zmniejszyć spektrum) lub wybrać więcej typów linii pierwiastka."},
        {drawing::SpectrumOutcome::NoLines, Language::English,
         "No lines to display with such line type choice and spectrum range.",
         "No lines to display with such line type choice and spectrum range. Try increasing the range (i.e. zoom "
         "out of the spectrum) or choose more line types of the element."},
    };
    for (const Case& c : cases) {
        shell::SetInterfaceLanguage(c.In);
        const shell::OutcomeTexts texts = shell::SpectrumOutcomeTexts(c.Outcome);
        EXPECT_EQ(texts.StatusLine, c.StatusLine);
        EXPECT_EQ(texts.Description, c.Description);
    }
}

TEST(ZoomWarning, TextsInBothLanguages) {
    shell::SetInterfaceLanguage(Language::Polish);
    const shell::WarningTexts span = shell::ZoomWarning(view::ZoomRefusal::SpanTooSmall);
    EXPECT_EQ(span.Text,
              "Dalsze powiększanie jest bezcelowe, a wręcz niebezpieczne dla stabilności programu. Działanie "
              "anulowano.");
    EXPECT_EQ(span.Caption, "Uwaga!");
    EXPECT_EQ(shell::ZoomWarning(view::ZoomRefusal::RangeTooSmall).Text,
              "Powiększenie do tak małego zakresu mogłoby okazać się niebezpieczne dla stabilności programu. "
              "Działanie anulowano.");
    EXPECT_TRUE(shell::ZoomWarning(view::ZoomRefusal::None).Text.isEmpty());
    shell::SetInterfaceLanguage(Language::English);
    const shell::WarningTexts range = shell::ZoomWarning(view::ZoomRefusal::RangeTooSmall);
    EXPECT_EQ(range.Text,
              "Zooming into such a small range might be dangerous for the stability of the program. Action "
              "cancelled.");
    EXPECT_EQ(range.Caption, "Warning!");
    EXPECT_EQ(shell::ZoomWarning(view::ZoomRefusal::SpanTooSmall).Text,
              "Further zooming in is pointless, and might even be dangerous for the stability of the program. "
              "Action cancelled.");
}

TEST(Captions, ScaleTypeAndUnitsInBothLanguages) {
    shell::SetInterfaceLanguage(Language::English);
    EXPECT_EQ(shell::ScaleTypeCaption(view::Scale::Log10), "scale type: log10");
    EXPECT_EQ(shell::ScaleTypeCaption(view::Scale::Ln), "scale type: ln");
    EXPECT_EQ(shell::ScaleTypeCaption(view::Scale::Linear), "scale type: linear");
    EXPECT_EQ(shell::ScaleUnitsCaption(view::Units::Nanometres), "units: nanometres");
    shell::SetInterfaceLanguage(Language::Polish);
    EXPECT_EQ(shell::ScaleTypeCaption(view::Scale::Linear), "typ skali: liniowa");
    EXPECT_EQ(shell::ScaleUnitsCaption(view::Units::Angstroms), "jednostki: angstremy");
}

// The box a failure shows, through the program's reporter.
TEST(FailureMessages, EachFailureHasItsTextAndCaptionInBothLanguages) {
    using catalogue::FailureKind;
    using catalogue::ReaderKind;
    struct Case {
        catalogue::Failure Failure;
        Language In;
        std::string Text;
        std::string Caption;
        bool Fatal;
    };
    const Case cases[] = {
        {{FailureKind::BadRecord, ReaderKind::Scan}, Language::Polish, "Błąd odczytu danych z pliku 'catalog.dat'",
         "Błąd pliku!", true},
        {{FailureKind::BadRecord, ReaderKind::Draw}, Language::English, "Error reading data from file 'catalog.dat'",
         "File error!", true},
        {{FailureKind::Empty, ReaderKind::Scan}, Language::English,
         "The file 'catalog.dat' is empty: it holds no spectral lines.", "File error!", true},
        {{FailureKind::Other, ReaderKind::Range}, Language::Polish,
         "Nie powiodła się jedna z następujących operacji na pliku z danymi: Open, Seek, Read, Close.", "File Error",
         false},
        {{FailureKind::Other, ReaderKind::Scan}, Language::English,
         "One of the following file operations was unsuccessful: Open, Seek, Read, Close.", "File Error", false},
        {{FailureKind::Other, ReaderKind::Draw}, Language::Polish,
         "Błąd pliku 'catalog.dat'. Nie powiodła się jedna z następujących operacji na pliku: Open, Seek, Close.",
         "Błąd pliku", true},
        {{FailureKind::Other, ReaderKind::Draw}, Language::English,
         "Error reading file 'catalog.dat'. One of the following file operations was unsuccessful: Open, Seek, Close.",
         "File Error", true},
        {{FailureKind::System, ReaderKind::Scan, ENOENT}, Language::Polish, catalogue::SystemErrorText(ENOENT),
         "Błąd Pliku 'catalog.dat'", true},
        {{FailureKind::System, ReaderKind::Draw, EACCES}, Language::English, catalogue::SystemErrorText(EACCES),
         "Error reading file 'catalog.dat'", true},
        {{FailureKind::NotRegularFile, ReaderKind::Scan, EISDIR}, Language::Polish, "Jest katalogiem",
         "Błąd Pliku 'catalog.dat'", true},
        {{FailureKind::NotRegularFile, ReaderKind::Draw, EISDIR}, Language::English, "Is a directory",
         "Error reading file 'catalog.dat'", true},
        {{FailureKind::NotRegularFile, ReaderKind::Range}, Language::Polish, "Nie jest zwykłym plikiem",
         "Błąd Pliku 'catalog.dat'", true},
        {{FailureKind::NotRegularFile, ReaderKind::Scan}, Language::English, "Not a regular file",
         "Error reading file 'catalog.dat'", true},
    };
    for (const Case& c : cases) {
        shell::SetInterfaceLanguage(c.In);
        shell_test::ScriptedDialogs dialogs;
        std::vector<int> exits;
        shell::CatalogueReporter reporter(dialogs, [](const std::string&) {}, [&](int code) { exits.push_back(code); });
        reporter.Report(c.Failure);
        ASSERT_EQ(dialogs.Boxes.size(), 1u);
        // Then the file it is about, in full (the reporter's own catalogue: catalog.dat of the working folder).
        const std::string file = (c.In == Language::Polish ? "\n\nPlik: " : "\n\nFile: ") +
                                 QDir::current().absoluteFilePath("catalog.dat").toStdString();
        EXPECT_EQ(dialogs.Boxes[0].Text, c.Text + file);
        EXPECT_EQ(dialogs.Boxes[0].Caption, c.Caption) << c.Text;
        EXPECT_EQ(exits.size(), c.Fatal ? 1u : 0u) << c.Text;
    }
}

// Qt's own texts come in the interface language too: the first-run question
// tells the pupil to click "Anuluj", and the boxes' buttons say so.
TEST(QtTexts, MessageBoxButtonsFollowTheInterfaceLanguage) {
    const std::pair<Language, const char*> cases[] = {{Language::Polish, "Anuluj"}, {Language::English, "Cancel"}};
    for (const auto& [language, cancel] : cases) {
        shell::SetInterfaceLanguage(language);
        QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), cancel);
        EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove('&'), "OK");
    }
}

TEST(Numbers, TheDecimalSeparatorIsTheInterfaceLanguages) {
    shell::SetInterfaceLanguage(Language::Polish);
    EXPECT_EQ(QLocale().decimalPoint(), ",");
    shell::SetInterfaceLanguage(Language::English);
    EXPECT_EQ(QLocale().decimalPoint(), ".");
}

}  // namespace
