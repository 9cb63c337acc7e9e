#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <QTest>

#include <QFile>

#include <memory>

#include "core/version.h"
#include "platform/data_paths.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/help.h"
#include "ui/language.h"

namespace shell {
namespace {

int CountPixels(const QImage& image, bool (*match)(QColor)) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y))) ++count;
    return count;
}

bool IsYellow(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 60; }
bool IsAqua(QColor c) { return c.red() < 60 && c.green() > 200 && c.blue() > 200; }
// The full colour of a glyph's stroke, not an antialiased edge.
bool IsSolidYellow(QColor c) { return c.red() > 240 && c.green() > 240 && c.blue() < 16; }
bool IsSolidAqua(QColor c) { return c.red() < 16 && c.green() > 240 && c.blue() > 240; }
// Text or its antialiased edge over the shadow or the background.
bool IsYellowish(QColor c) { return c.red() > 128 && c.green() > 128 && c.blue() < c.red() / 2; }
bool IsAquaish(QColor c) { return c.green() > 128 && c.blue() > 128 && c.red() < c.green() / 2; }
bool IsBlack(QColor c) { return c.alpha() == 255 && c.red() < 40 && c.green() < 40 && c.blue() < 40; }

// Every text pixel has its black shadow offset pixels down and to the right, unless
// another text pixel covers that place; antialiased edges are left out.
bool ShadowedDownRight(const QImage& image, bool (*stroke)(QColor), bool (*text)(QColor), int offset) {
    int shadowed = 0, textPixels = 0;
    for (int y = 0; y + offset < image.height(); ++y)
        for (int x = 0; x + offset < image.width(); ++x) {
            if (!stroke(image.pixelColor(x, y))) continue;
            ++textPixels;
            const QColor below = image.pixelColor(x + offset, y + offset);
            if (IsBlack(below) || below.lightness() < 0xC0 / 2 || text(below)) ++shadowed;
        }
    return textPixels > 0 && shadowed == textPixels;
}

// Every control lies whole inside the frameless box, the address and the
// build clear of the OK button, each text shown whole.
TEST(AboutBox, ControlsLieInsideTheBoxAndApartWithTheDesignTimeTexts) {
    AboutBox about(nullptr, QStringLiteral("someone@example.net"));
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.picture()->geometry(), about.rect()) << "the picture fills the box";
    const QRect invitation = about.invitationLabel()->geometry();
    const QRect link = about.mailLink()->geometry();
    const QRect ok = about.okButton()->geometry();
    const QRect build = about.buildLabel()->geometry();
    for (const QWidget* control : std::initializer_list<const QWidget*>{about.invitationLabel(), about.mailLink(),
                                                                         about.okButton(), about.buildLabel()})
        EXPECT_TRUE(about.rect().contains(control->geometry())) << control->metaObject()->className();
    const QRect invitationText = about.invitationLabel()->fontMetrics().boundingRect(
        invitation, Qt::TextWordWrap | about.invitationLabel()->alignment(), about.invitationLabel()->text());
    EXPECT_TRUE(invitation.contains(invitationText)) << "the invitation shows whole";
    EXPECT_FALSE(ok.intersects(link));
    EXPECT_FALSE(build.intersects(ok));
    EXPECT_GE(link.top(), invitation.top() + about.invitationLabel()->fontMetrics().height())
        << "the address below the invitation's first line";
    EXPECT_GE(link.width(), about.mailLink()->fontMetrics().horizontalAdvance(about.mailLink()->text()))
        << "the whole address";
    EXPECT_EQ(about.buildLabel()->text(), QStringLiteral("Build ") + QString::fromLatin1(version::Full));
    EXPECT_EQ(about.okButton()->text(), "OK");
    EXPECT_EQ(about.invitationLabel()->text(), QString::fromUtf8("Pytania? Sugestie? Uwagi?  Wyślij pocztę autorowi na adres:"));
    EXPECT_EQ(about.windowTitle(), "O programie...");
}

TEST(AboutBox, LanguageSwitchSetsTheTextAndCaption) {
    AboutBox about;
    SetInterfaceLanguage(Language::English);
    EXPECT_EQ(about.invitationLabel()->text(), "Questions? Suggestions?       Send the author an e-mail:");
    EXPECT_EQ(about.windowTitle(), "About the program...");
    SetInterfaceLanguage(Language::Polish);
    EXPECT_EQ(about.invitationLabel()->text(), QString::fromUtf8("Pytania? Sugestie? Uwagi?   Wyślij pocztę autorowi na adres:"));
    EXPECT_EQ(about.windowTitle(), "O programie...");
    EXPECT_EQ(about.buildLabel()->text(), "Build 1.0.5.141");
}

TEST(AboutBox, LinkShowsTheAddressAndOpensItsMailLink) {
    const QString address = QStringLiteral("someone@example.net");
    AboutBox about(nullptr, address);
    about.show();
    EXPECT_TRUE(about.mailLink()->isVisible());
    EXPECT_EQ(about.mailLink()->text(), address);
    EXPECT_TRUE(about.mailLink()->font().underline());

    const auto* link = qobject_cast<MailLinkLabel*>(about.mailLink());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->link(), QUrl("mailto:" + address));
    EXPECT_EQ(link->link().scheme(), "mailto");
    EXPECT_EQ(link->link().path(), address);
}

// An invitation to write followed by nothing is worse than none: the whole line goes.
TEST(AboutBox, WithoutAnAddressShowsNeitherTheInvitationNorALink) {
    AboutBox about(nullptr, QString());
    about.show();
    for (const Language language : Languages) {
        SCOPED_TRACE(static_cast<int>(language));
        SetInterfaceLanguage(language);
        QCoreApplication::processEvents();
        EXPECT_FALSE(about.mailLink()->isVisible());
        EXPECT_FALSE(about.invitationLabel()->isVisible());
        about.picture()->clear();
        const QImage box = about.grab().toImage();
        EXPECT_EQ(CountPixels(box, IsAqua), 0);
        EXPECT_EQ(CountPixels(box, IsYellow), 0);
    }
}

// An address in a domain kept for examples is an invented one: better none.
// A build folder configured before the default became empty still holds the
// old placeholder; cmake -UIRIDANE_AUTHOR_EMAIL drops it.
TEST(AboutBox, TheBuildAddressIsNoneOrNoInventedOne) {
    const QString domain = AuthorEmail().section('@', 1).toLower();
    static const QRegularExpression reserved(QStringLiteral("(^|\\.)(example(\\.(com|net|org))?|invalid|test|localhost)$"));
    EXPECT_FALSE(reserved.match(domain).hasMatch()) << AuthorEmail().toStdString();
}

TEST(AboutBox, TextsAreDrawnWithTheirShadows) {
    AboutBox about(nullptr, QStringLiteral("someone@example.net"));
    SetInterfaceLanguage(Language::English);
    // Over the plain grey background a shadow pixel can only come from the label.
    about.picture()->clear();
    const QImage box = about.grab().toImage();
    EXPECT_EQ(box.pixelColor(4, 196), QColor(0xC0, 0xC0, 0xC0));
    const QImage text = box.copy(about.invitationLabel()->geometry());
    EXPECT_GT(CountPixels(text, IsYellow), 0);
    EXPECT_TRUE(ShadowedDownRight(text, IsSolidYellow, IsYellowish, 1));

    const QImage link = box.copy(about.mailLink()->geometry());
    EXPECT_GT(CountPixels(link, IsAqua), 0);
    EXPECT_TRUE(ShadowedDownRight(link, IsSolidAqua, IsAquaish, 2));
}

// Without antialiasing the small condensed glyphs lost whole strokes ("Sug estie?").
TEST(AboutBox, TextsAreAntialiased) {
    AboutBox about(nullptr, QStringLiteral("someone@example.net"));
    about.picture()->clear();
    const QImage box = about.grab().toImage();
    for (const QLabel* label : {about.invitationLabel(), static_cast<QLabel*>(about.mailLink())}) {
        EXPECT_FALSE(label->font().styleStrategy() & QFont::NoAntialias);
        const QImage text = box.copy(label->geometry());
        const int shaded = CountPixels(text, [](QColor c) {
            const QRgb rgb = c.rgb() & 0xFFFFFF;
            return rgb != 0xC0C0C0 && rgb != 0 && rgb != 0xFFFF00 && rgb != 0x00FFFF;
        });
        EXPECT_GT(shaded, 20) << label->text().toStdString();
    }
}

TEST(AboutBox, ReadsItsPictureAtTheFirstShowing) {
    AboutBox about;
    EXPECT_TRUE(about.picture()->pixmap().isNull()) << "start-up does not decode it";
    about.show();
    ASSERT_FALSE(about.picture()->pixmap().isNull());
    EXPECT_EQ(about.picture()->pixmap().size(), QSize(320, 200));
    about.okButton()->click();
}

TEST(AboutBox, ClosesOnlyWithOk) {
    AboutBox about;
    about.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&about, &escape);
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.close()) << "a window manager's close request (Alt+F4) is refused";
    EXPECT_TRUE(about.isVisible());
    about.okButton()->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(Help, FileNamesFollowTheLanguage) {
    SetInterfaceLanguage(Language::Polish);
    EXPECT_EQ(HelpFileName(), "iridane.html");
    EXPECT_TRUE(HelpFilePath().endsWith("/help/iridane.html"));
    SetInterfaceLanguage(Language::English);
    EXPECT_EQ(HelpFileName(), "irid_eng.html");
    EXPECT_TRUE(HelpFilePath().endsWith("/help/irid_eng.html"));
}

struct PageCase {
    Language language;
    const char* fileName;
    const char* title;
    const char* optionsHeading;
};

// Whether the heading's line lies inside the visible part of the page.
bool HeadingVisible(QTextBrowser* browser, const QString& heading) {
    const QTextCursor found = browser->document()->find(heading);
    if (found.isNull()) return false;
    return browser->viewport()->rect().contains(browser->cursorRect(found));
}

TEST(Help, OpensEachLanguagesPageAtItsContentsAndAtTheOptions) {
    const PageCase cases[] = {
        {Language::Polish, "iridane.html", "Iridane 1.0: Pomoc", "7. Opcje"},
        {Language::English, "irid_eng.html", "Iridane 1.0: Help", "7. Options"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        SetInterfaceLanguage(c.language);
        HelpContents(nullptr);
        QTextBrowser* browser = HelpBrowser();
        ASSERT_NE(browser, nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(browser->isWindow());
        EXPECT_TRUE(browser->isVisible());
        EXPECT_EQ(browser->source().fileName(), c.fileName);
        EXPECT_EQ(browser->source().fragment(), "contents");
        EXPECT_TRUE(HeadingVisible(browser, QString::fromUtf8(c.title)));
        EXPECT_FALSE(HeadingVisible(browser, QString::fromUtf8(c.optionsHeading)));

        HelpTopic(OptionsHelpTopic, nullptr);
        EXPECT_EQ(HelpBrowser(), browser);
        EXPECT_EQ(browser->source().fileName(), c.fileName);
        EXPECT_EQ(browser->source().fragment(), "topic7");
        QCoreApplication::processEvents();
        // The options section lies far down the page; the view must have moved to it.
        EXPECT_GT(browser->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(HeadingVisible(browser, QString::fromUtf8(c.optionsHeading)));
        EXPECT_FALSE(HeadingVisible(browser, QString::fromUtf8(c.title)));
    }
    HelpBrowser()->close();
}

// The help window answers the keys the program's other windows do.
TEST(Help, EscClosesTheWindowAndF1BringsItsContents) {
    SetInterfaceLanguage(Language::English);
    HelpTopic(OptionsHelpTopic, nullptr);
    QTextBrowser* browser = HelpBrowser();
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(browser->source().fragment(), "topic7");
    QTest::keyClick(browser, Qt::Key_F1);
    EXPECT_EQ(browser->source().fragment(), "contents");
    EXPECT_TRUE(browser->isVisible());
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(browser->isVisible());
}

TEST(Help, PagesExplainEveryControl) {
    const struct {
        Language language;
        const char* words[12];
    } cases[] = {
        {Language::Polish, {"Spektrum widzialne", "Pełne spektrum", "Kolorowanie spektrum", "Powiększ", "Pomniejsz",
             "Naświetlenie", "typ skali", "jednostki", "powietrzu", "próżni", "Tęcza", "Język"}},
        {Language::English, {"Visible spectrum", "Full spectrum", "Spectrum colouring", "Zoom in", "Zoom out",
             "Exposure", "scale type", "units", "air", "vacuum", "rainbow", "Language"}},
    };
    for (const auto& c : cases) {
        SetInterfaceLanguage(c.language);
        HelpContents(nullptr);
        const QString text = HelpBrowser()->toPlainText();
        for (const char* word : c.words) EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    }
    HelpBrowser()->close();
}

// The sections a keyboard user and the two new windows' F1 land on say what
// they must: every page lists the keys, names the absorption box among the
// options and the blank intensity's value, and corrects the cold-gas reading.
TEST(Help, EveryPageListsTheKeysAndTheWindowsSections) {
    const struct {
        const char* file;
        const char* absorptionBox;
        const char* groundState;
    } pages[] = {
        {"iridane.html", "<i>Widmo absorpcyjne</i>", "stanu podstawowego"},
        {"irid_eng.html", "<i>Absorption spectrum</i>", "ground state"},
        {"iridane_de.html", "<i>Absorptionsspektrum</i>", "Grundzustand"},
        {"iridane_uk.html", "<i>Спектр поглинання</i>", "основного стану"},
    };
    const auto section = [](const QString& page, int topic) {
        const qsizetype start = page.indexOf(QStringLiteral("name=\"topic%1\"").arg(topic));
        const qsizetype end = page.indexOf(QStringLiteral("name=\"topic%1\"").arg(topic + 1));
        return page.mid(start, end < 0 ? -1 : end - start);
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.file);
        QFile file(platform::ResourceDir() + "/help/" + page.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString keys = section(text, 11);
        for (const char* key : {"<b>Tab</b>", "Shift+Tab", "<b>Enter</b>", "<b>Esc</b>", "<b>F1</b>", "<b>Home</b>"})
            EXPECT_TRUE(keys.contains(QString::fromUtf8(key)) || keys.contains("Pos1")) << key;
        EXPECT_TRUE(section(text, 7).contains(QString::fromUtf8(page.absorptionBox)));
        EXPECT_TRUE(section(text, 10).contains("<b>F1</b>")) << "the comparison window's F1";
        EXPECT_TRUE(section(text, 12).contains("<b>F1</b>")) << "the lines window's F1";
        EXPECT_TRUE(section(text, 12).contains(" 1 ")) << "the blank intensity's value";
        EXPECT_TRUE(section(text, 12).contains(QString::fromUtf8(page.groundState)));
    }
}

TEST(Help, ThePageKeepsAMarginFromTheWindowsEdge) {
    for (const Language language : Languages) {
        SetInterfaceLanguage(language);
        HelpTopic(11, nullptr);
        ASSERT_NE(HelpBrowser(), nullptr);
        EXPECT_GE(HelpBrowser()->document()->documentMargin(), 8.0);
    }
    HelpBrowser()->close();
}

TEST(Help, AMissingFileShowsAMessageAndTheNextOpeningLoadsThePageAgain) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("help/irid_eng.html");
    SetInterfaceLanguage(Language::English);
    OpenHelpPage(missing, "contents", nullptr);
    QTextBrowser* browser = HelpBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains("The help file was not found"));
    EXPECT_TRUE(browser->toPlainText().contains(missing));

    SetInterfaceLanguage(Language::Polish);
    OpenHelpPage(dir.filePath("iridane.html"), "contents", nullptr);
    EXPECT_TRUE(browser->toPlainText().contains(QString::fromUtf8("Nie znaleziono pliku pomocy")));

    SetInterfaceLanguage(Language::English);
    HelpContents(nullptr);
    EXPECT_TRUE(browser->toPlainText().contains("Contents"));
    browser->close();
}

TEST(Help, TheWindowFollowsItsParentAndOutlivesNoParent) {
    auto options = std::make_unique<QWidget>();
    HelpTopic(OptionsHelpTopic, options.get());
    QTextBrowser* browser = HelpBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->parentWidget(), options.get());
    EXPECT_TRUE(browser->isWindow());
    EXPECT_TRUE(browser->isVisible());

    options.reset();
    EXPECT_EQ(HelpBrowser(), nullptr);
    HelpContents(nullptr);
    ASSERT_NE(HelpBrowser(), nullptr);
    EXPECT_EQ(HelpBrowser()->parentWidget(), nullptr);
    HelpBrowser()->close();
}

}  // namespace
}  // namespace shell
