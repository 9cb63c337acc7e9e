#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "core/drawing/absorption.h"
#include "ui/windows/lines_window.h"
#include "ui/windows/comparison_window.h"
#include "ui/dialogs/help.h"
#include "export/lines_csv.h"
#include "export/picture.h"
#include "ui/main_window/lower_panel.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "app/startup.h"
#include "ui/main_window/spectrum_strip.h"
#include "shell_fixture.h"

namespace {

using shell::LinesModel;
using shell::MainWindow;
using shell_test::ProgramTest;

constexpr int BandRow = 54;
constexpr int H_Alpha = 436;  // 656.28 nm
constexpr int H_Beta = 167;   // 486.133 nm

class LinesWindowTest : public ProgramTest {
protected:
    MainWindow& StartSpectrum(int language = 0) {
        dialogs_.Answers.push_back(language == 0 ? shell::Answer::Ok : shell::Answer::Cancel);
        MainWindow& main = Start().mainWindow();
        dialogs_.Boxes.clear();
        main.lowerPanel().startButton()->click();
        main.commands().LinesInView->trigger();
        return main;
    }

    // The table's cells as shown, in its order.
    static std::vector<QStringList> Rows(MainWindow& main) {
        const QAbstractItemModel& model = main.linesWindow().sortedModel();
        std::vector<QStringList> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            rows.push_back(cells);
        }
        return rows;
    }
};

TEST_F(LinesWindowTest, ListsTheDrawnLinesAndFollowsStagesUnitsViewAndLanguage) {
    MainWindow& main = StartSpectrum();
    shell::LinesWindow& window = main.linesWindow();
    EXPECT_TRUE(window.isVisible());
    // The visible view, neutral lines only: H-beta and H-alpha; 350 and 850 nm lie outside.
    EXPECT_EQ(window.windowTitle(), "Linie w widoku (2)");
    // Polish numbers take a decimal comma, and the remarks are Polish.
    EXPECT_EQ(Rows(main), (std::vector<QStringList>{{"I", "486,133", "powietrze", "100", ""},
                                                     {"I", "656,28", "powietrze", "500", "łatwo odwracalna"}}));
    EXPECT_EQ(window.model().headerData(1, Qt::Horizontal).toString(), "Długość fali (nm)");

    main.lowerPanel().stageBoxes()[1]->setChecked(true);
    EXPECT_EQ(window.windowTitle(), "Linie w widoku (3)");
    EXPECT_EQ(Rows(main)[0], (QStringList{"II", "434,047", "próżnia", "50", ""}));

    main.lowerPanel().unitsButton()->click();
    EXPECT_EQ(window.model().headerData(1, Qt::Horizontal).toString(), "Długość fali (Å)");
    EXPECT_EQ(Rows(main)[1][1], "4861,33");

    main.showRange(4800, 5000);
    EXPECT_EQ(window.windowTitle(), "Linie w widoku (1)");

    main.lowerPanel().englishButton()->click();
    EXPECT_EQ(window.windowTitle(), "Lines in view (1)");
    EXPECT_EQ(Rows(main)[0], (QStringList{"I", "4861.33", "air", "100", ""}));
    EXPECT_EQ(window.model().headerData(0, Qt::Horizontal).toString(), "Stage");
}

TEST_F(LinesWindowTest, SortsByTheNumbersNotTheirTexts) {
    MainWindow& main = StartSpectrum();
    main.lowerPanel().stageBoxes()[1]->setChecked(true);
    QTableView& table = main.linesWindow().table();
    table.sortByColumn(LinesModel::IntensityColumn, Qt::DescendingOrder);
    EXPECT_EQ(Rows(main)[0][3], "500");
    EXPECT_EQ(Rows(main)[2][3], "50");  // as text "50" would sort above "100"
    table.sortByColumn(LinesModel::StageColumn, Qt::DescendingOrder);
    EXPECT_EQ(Rows(main)[0][0], "II");
    table.sortByColumn(LinesModel::WavelengthColumn, Qt::AscendingOrder);
    EXPECT_EQ(Rows(main)[0][1], "434,047");
}

// What is pasted reads as the table does: the language's words and decimal separator.
TEST_F(LinesWindowTest, CopiesTheSelectedRowsAsTabSeparatedTextWithAHeader) {
    struct Case {
        shell::Language In;
        QString Copied;
    };
    const Case cases[] = {
        {shell::Language::English, "Stage\tWavelength (nm)\tMedium\tIntensity\tRemarks\n"
                                   "I\t656.28\tair\t500\teasily reversed\n"},
        {shell::Language::Polish, "Stopień jonizacji\tDługość fali (nm)\tOśrodek\tNatężenie\tUwagi\n"
                                  "I\t656,28\tpowietrze\t500\tłatwo odwracalna\n"},
        {shell::Language::German, "Ionisationsstufe\tWellenlänge (nm)\tMedium\tIntensität\tBemerkungen\n"
                                  "I\t656,28\tLuft\t500\tneigt zur Selbstumkehr\n"},
        {shell::Language::Ukrainian, "Кратність іонізації\tДовжина хвилі (нм)\tСередовище\tІнтенсивність\tПримітки\n"
                                     "I\t656,28\tповітря\t500\tсхильна до самообернення\n"},
    };
    MainWindow& main = StartSpectrum(1);
    QTableView& table = main.linesWindow().table();
    for (const Case& c : cases) {
        main.switchLanguage(c.In);
        table.selectRow(1);
        main.linesWindow().copySelection();
        EXPECT_EQ(QApplication::clipboard()->text(), c.Copied) << shell::LanguageCode(c.In);
    }
}

// The file is data for scripts: fixed English whatever the interface language (Polish here).
TEST_F(LinesWindowTest, WritesEveryRowAsCsvInFixedEnglish) {
    MainWindow& main = StartSpectrum();
    const QString path = dir_.path() + "/lines.csv";
    ASSERT_EQ(main.linesWindow().saveCsv(path), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "# Lines in view, Iridane");
    EXPECT_EQ(lines[1], "# Element: H Hydrogen");
    EXPECT_TRUE(lines[2].startsWith("# Source: NIST Atomic Spectra Database")) << lines[2].toStdString();
    EXPECT_EQ(lines[3], "stage,wavelength_nm,medium,intensity,remarks");
    EXPECT_EQ(lines[4], "I,486.133,air,100,");
    EXPECT_EQ(lines[5], "I,656.28,air,500,easily reversed");
}

// A blank catalogue intensity counts as 1 in the pass and the description
// ("a relative intensity of 1"); the table, its copy and the CSV say the same.
TEST_F(LinesWindowTest, ABlankIntensityShowsAsTheOneThePassCounts) {
    std::string blank = shell_test::Record(1, '1', 0, " ", 4861.33, 'A');
    blank.replace(6, 6, 6, ' ');
    WriteCatalogue(blank + shell_test::FixtureCatalogue().substr(60));
    MainWindow& main = StartSpectrum(1);
    EXPECT_EQ(Rows(main)[0], (QStringList{"I", "486.133", "air", "1", ""}));
    main.linesWindow().table().selectRow(0);
    main.linesWindow().copySelection();
    EXPECT_EQ(QApplication::clipboard()->text().split('\n').value(1), "I\t486.133\tair\t1\t");
    const QString path = dir_.path() + "/lines.csv";
    ASSERT_EQ(main.linesWindow().saveCsv(path), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains("\nI,486.133,air,1,\n"));
    main.describeColumn(H_Beta);
    EXPECT_TRUE(main.lowerPanel().descriptionLabel()->text().contains("relative intensity of 1"))
        << main.lowerPanel().descriptionLabel()->text().toStdString();
}

// The two windows beside the main one take the same keys at any of their
// controls: Esc closes the window, F1 opens its own help topic.
TEST_F(LinesWindowTest, EscClosesAndF1OpensTheHelpTopicOfEitherWindow) {
    MainWindow& main = StartSpectrum(1);
    main.compareAction()->trigger();
    const struct {
        QWidget* window;
        QWidget* control;
        const char* topic;
    } cases[] = {
        {&main.linesWindow(), &main.linesWindow().table(), "topic12"},
        {&program_->comparison(), program_->comparison().addRowButton(), "topic10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        c.window->show();
        QTest::keyClick(c.control, Qt::Key_F1);
        ASSERT_NE(shell::HelpBrowser(), nullptr);
        EXPECT_TRUE(shell::HelpBrowser()->isVisible());
        EXPECT_EQ(shell::HelpBrowser()->source().fragment(), c.topic);
        EXPECT_TRUE(shell::HelpBrowser()->source().path().endsWith("irid_eng.html"));
        shell::HelpBrowser()->close();
        QTest::keyClick(c.control, Qt::Key_Escape);
        EXPECT_FALSE(c.window->isVisible());
    }
}

// An empty table says why it is empty, in the table's place, in the interface language.
TEST_F(LinesWindowTest, AnEmptyTableSaysWhyInItsPlace) {
    dialogs_.Answers.push_back(shell::Answer::Cancel);
    MainWindow& main = Start().mainWindow();
    main.commands().LinesInView->trigger();
    shell::LinesWindow& window = main.linesWindow();
    EXPECT_TRUE(window.emptyNote().isVisible());
    EXPECT_FALSE(window.table().isVisible());
    EXPECT_TRUE(window.emptyNote().text().startsWith("The band shows the white-light rainbow"))
        << window.emptyNote().text().toStdString();

    main.lowerPanel().startButton()->click();
    EXPECT_FALSE(window.emptyNote().isVisible());
    EXPECT_TRUE(window.table().isVisible());

    main.lowerPanel().stageBoxes()[0]->setChecked(false);
    main.lowerPanel().stageBoxes()[4]->setChecked(true);  // no quadruply ionised hydrogen
    EXPECT_TRUE(window.emptyNote().isVisible());
    EXPECT_EQ(window.emptyNote().text(), "No lines of H Hydrogen of the ticked types in this view.");
    main.lowerPanel().polishButton()->click();
    EXPECT_EQ(window.emptyNote().text(), "W tym widoku nie ma linii H Wodór zaznaczonych typów.");
}

// A long remark (Ho II 317.172 nm has two) is shown whole at the window's
// default size: wrapped inside its cell, and whole in the cell's tooltip.
TEST_F(LinesWindowTest, ALongRemarkIsShownWhole) {
    WriteCatalogue(shell_test::Record(1, '1', 100, " DL", 4861.33, 'A') + shell_test::FixtureCatalogue().substr(60));
    MainWindow& main = StartSpectrum(1);
    QTableView& table = main.linesWindow().table();
    QCoreApplication::processEvents();
    const QString text = "line consists of two unresolved lines; shaded to longer wavelengths";
    const QModelIndex cell = table.model()->index(0, LinesModel::RemarksColumn);
    EXPECT_EQ(cell.data().toString(), text);
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), text);
    const QRect area = table.visualRect(cell).adjusted(4, 0, -4, 0);
    ASSERT_GT(area.width(), 0);
    const QRect needed = table.fontMetrics().boundingRect(area, Qt::TextWordWrap, text);
    EXPECT_LE(needed.height(), area.height()) << "the text needs " << needed.height() << " px, the cell has "
                                               << area.height();
    EXPECT_LE(needed.width(), area.width());
}

TEST(LinesCsvTest, QuotesFieldsWithCommasAndQuotes) {
    // No catalogue field holds a comma today: the quoting is checked on a row of our own.
    EXPECT_EQ(exporting::CsvRow({"h", "a, b", "say \"hi\"", "two\nlines"}),
              "h,\"a, b\",\"say \"\"hi\"\"\",\"two\nlines\"\n");
}

TEST_F(LinesWindowTest, DoubleClickZoomsAboutTheLineAsAClickAndTheZoomButtonDo) {
    MainWindow& main = StartSpectrum();
    QTableView& table = main.linesWindow().table();
    emit table.doubleClicked(table.model()->index(1, 0));  // H-alpha
    // x2 about the line's point of the strip: the view shifts by its distance from the centre column.
    const double scale = 400.0 / 632.0;
    const double x = (656.28 - 380.0) / scale;
    EXPECT_NEAR(main.state().ViewLeft, 380.0 + 100.0 + (x - 320) * scale, 1e-9);
    EXPECT_NEAR(main.state().ViewRight, 780.0 - 100.0 + (x - 320) * scale, 1e-9);
    EXPECT_FALSE(main.state().SelectionMade);
    EXPECT_EQ(main.linesWindow().windowTitle(), "Linie w widoku (1)");
}

TEST_F(LinesWindowTest, TheHeadingShowsTheLampColourOrSaysThereIsNone) {
    MainWindow& main = StartSpectrum(1);
    const QString text = main.linesWindow().lampColourLabel().text();
    EXPECT_TRUE(text.startsWith("Lamp colour: #")) << text.toStdString();
    for (QCheckBox* box : main.lowerPanel().stageBoxes()) box->setChecked(false);
    main.lowerPanel().stageBoxes()[4]->setChecked(true);  // no quadruply ionised hydrogen
    EXPECT_EQ(main.linesWindow().lampColourLabel().text(), "Lamp colour: none (no visible line)");
}

TEST_F(LinesWindowTest, TheStripMenuHoldsEveryCommandWithItsHint) {
    MainWindow& main = StartSpectrum();
    QMenu menu;
    main.fillStripMenu(menu);
    QStringList texts;
    for (QAction* action : menu.actions())
        if (!action->isSeparator()) texts << action->text();
    EXPECT_EQ(texts, (QStringList{"L&inie w widoku", "&Zapisz obraz...", "Zapisz obraz do karty p&racy...",
                                    "Kopiuj o&braz", "Widmo &absorpcyjne", "Porównaj wi&dma...",
                                    "&Otwórz zmierzone widmo...", "&Spektroskop na żywo...", "Zmierzone ś&wiatło...", "&Litery Fraunhofera", "&Język"}));
    emit main.commands().SavePicture->hovered();
    EXPECT_EQ(main.statusText(), "Zapisanie widma z podziałką jako obrazu PNG (Ctrl+S)");
    // The languages each in its own name, the one in force ticked.
    QStringList languages;
    for (const QAction* choice : main.commands().Language->actions()) {
        languages << choice->text();
        EXPECT_EQ(choice->isChecked(), choice->text() == "Polski") << choice->text().toStdString();
    }
    EXPECT_EQ(languages, (QStringList{"Polski", "English", "Deutsch", "Українська"}));
    emit main.commands().Language->actions().front()->hovered();
    EXPECT_EQ(main.statusText(), "Język tekstów programu");
    EXPECT_EQ(main.commands().Absorption->shortcut(), QKeySequence("Ctrl+B"));
}

// NIST's intensities of different spectra are on scales of their own: a
// colour of more than one stage says that it mixes them, in both windows.
TEST_F(LinesWindowTest, ALampColourOfSeveralStagesSaysItMixesScales) {
    MainWindow& main = StartSpectrum(1);
    main.compareAction()->trigger();
    const QLabel& rowColour = *program_->comparison().row(0).ColourText;
    EXPECT_FALSE(main.linesWindow().lampColourLabel().text().contains("mixes")) << "stage I alone";
    EXPECT_FALSE(rowColour.text().contains("mixed"));
    main.lowerPanel().stageBoxes()[1]->setChecked(true);
    EXPECT_TRUE(main.linesWindow().lampColourLabel().text().contains("mixes the intensity scales"))
        << main.linesWindow().lampColourLabel().text().toStdString();
    program_->comparison().setStage(0, 1, true);
    EXPECT_TRUE(rowColour.text().endsWith("(mixed NIST intensity scales)")) << rowColour.text().toStdString();
    main.lowerPanel().polishButton()->click();
    EXPECT_TRUE(main.linesWindow().lampColourLabel().text().contains("mieszane skale")) ;
    EXPECT_TRUE(rowColour.text().endsWith("(mieszane skale natężeń NIST)"));
}

TEST_F(LinesWindowTest, AbsorptionDarkensLineColumnsOfTheRainbowByTheirEmissionLevel) {
    MainWindow& main = StartSpectrum();
    std::vector<std::int32_t> levels;
    for (const drawing::SpectrumColumn& column : main.strip().columns()) levels.push_back(column.Level);
    main.commands().Absorption->trigger();
    EXPECT_TRUE(main.commands().Absorption->isChecked());
    EXPECT_TRUE(program_->options().absorptionBox()->isChecked());
    const QImage absorption = main.strip().image().copy();
    // Hover still describes the lines.
    EXPECT_GT(main.strip().columns()[H_Alpha].IntensitySum, 0);
    main.showRainbow();
    const QImage rainbow = main.strip().image();
    int darkened = 0;
    for (int x = 0; x < main.strip().width(); ++x) {
        const QColor white = rainbow.pixelColor(x, BandRow);
        const drawing::Rgb expected =
            drawing::AbsorbedColor({white.red(), white.green(), white.blue()}, levels[static_cast<std::size_t>(x)]);
        ASSERT_EQ(absorption.pixelColor(x, BandRow), QColor(expected.R, expected.G, expected.B)) << "column " << x;
        darkened += absorption.pixelColor(x, BandRow) != white;
    }
    EXPECT_EQ(darkened, 2);
    EXPECT_NE(absorption.pixelColor(H_Alpha, BandRow), rainbow.pixelColor(H_Alpha, BandRow));
    EXPECT_NE(absorption.pixelColor(H_Beta, BandRow), rainbow.pixelColor(H_Beta, BandRow));
    // The ruler rows are the rainbow's.
    EXPECT_EQ(absorption.copy(0, 123, 632, 32), rainbow.copy(0, 123, 632, 32));
}

TEST_F(LinesWindowTest, AbsorptionIsStoredAndOffByDefault) {
    MainWindow& main = StartSpectrum();
    EXPECT_FALSE(program_->options().current().AbsorptionView);
    main.commands().Absorption->trigger();
    EXPECT_EQ(store_->Value("AbsorptionView").value_or(""), "True");
    main.commands().Absorption->trigger();
    EXPECT_EQ(store_->Value("AbsorptionView").value_or(""), "False");
}

TEST_F(LinesWindowTest, SavedAndCopiedPicturesAreTheBackingImageWithTheirTexts) {
    MainWindow& main = StartSpectrum();
    QString proposed;
    main.setFileChooser([&](QWidget*, const QString&, const QString& name, const QString&) {
        proposed = name;
        return dir_.path() + "/spectrum.png";
    });
    main.commands().SavePicture->trigger();
    EXPECT_TRUE(proposed.endsWith("/H-380-780nm.png")) << proposed.toStdString();
    QImage saved(dir_.path() + "/spectrum.png");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), main.strip().image());
    EXPECT_EQ(saved.text("Element"), "H Wodór");
    EXPECT_EQ(saved.text("Stages"), "I");
    EXPECT_EQ(saved.text("View"), "380 - 780 nm");
    EXPECT_EQ(saved.text("Scale"), "linear");
    EXPECT_EQ(saved.text("Exposure"), "50");
    EXPECT_EQ(saved.text("Software"), "Iridane 1.0");
    EXPECT_EQ(saved.text("Spectrum"), "emission");
    // PNG's Source names the device that made the image; the data's origin is a comment.
    EXPECT_TRUE(saved.text("Comment").startsWith("NIST")) << saved.text("Comment").toStdString();
    EXPECT_EQ(saved.text("Source"), "");

    main.commands().CopyPicture->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), main.strip().image());
}

// Before Start the band is the white-light rainbow: its texts say so and name
// no element, stages, exposure or catalogue.
TEST_F(LinesWindowTest, APictureOfTheRainbowDescribesTheRainbow) {
    dialogs_.Answers.push_back(shell::Answer::Ok);
    MainWindow& main = Start().mainWindow();
    main.setFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
        return dir_.path() + "/rainbow.png";
    });
    main.commands().SavePicture->trigger();
    QImage saved(dir_.path() + "/rainbow.png");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.text("Spectrum"), "rainbow");
    EXPECT_EQ(saved.text("Title"), "Iridane: white-light rainbow");
    EXPECT_EQ(saved.text("View"), "380 - 780 nm");
    for (const char* key : {"Element", "Stages", "Exposure", "Comment", "Source"})
        EXPECT_EQ(saved.text(key), "") << key;
}

TEST(PictureTest, ScalesEachPixelToTheDevicePixelRatioAndNamesTheFile) {
    QImage backing(3, 2, QImage::Format_RGB32);
    backing.fill(Qt::red);
    backing.setPixelColor(1, 0, Qt::blue);
    const QImage doubled = exporting::SpectrumPicture(backing, 2.0);
    EXPECT_EQ(doubled.size(), QSize(6, 4));
    EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) EXPECT_EQ(doubled.pixelColor(x, y), QColor(Qt::blue));
    EXPECT_EQ(doubled.pixelColor(4, 3), QColor(Qt::red));
    EXPECT_EQ(exporting::ProposedPictureName("Na", 588.5, 590.1254, false), "Na-588.5-590.125nm.png");
    EXPECT_EQ(exporting::ProposedPictureName("H", 3800, 7800, true), "H-3800-7800A.png");
}

}  // namespace
