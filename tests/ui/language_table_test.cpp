// Every row of the language table has what a language needs, so that a
// language added as a file and a row appears everywhere.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include "core/settings/language.h"
#include "platform/data_paths.h"
#include "shell_fixture.h"
#include "ui/dialogs/options_dialog.h"

namespace {

QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

using LanguageTableTest = shell_test::ProgramTest;

TEST_F(LanguageTableTest, EveryLanguageHasItsFiles) {
    const QString source = QStringLiteral(IRIDANE_SOURCE_DIR);
    const QString desktop = ReadAll(source + "/packaging/iridane.desktop.in");
    const QString metainfo = ReadAll(source + "/packaging/iridane.metainfo.xml.in");
    ASSERT_FALSE(desktop.isEmpty());
    ASSERT_FALSE(metainfo.isEmpty());
    shell::OptionsDialog& options = Start().options();
    for (std::size_t i = 0; i < shell::LanguageTable.size(); ++i) {
        const shell::LanguageRow& row = shell::LanguageTable[i];
        const QString code = Text(row.Code);
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(options.languageGroup()->choiceText(static_cast<int>(i)), Text(row.NativeName)) << "offered in the options";
        EXPECT_EQ(shell::LanguageOfLocale(code.toStdString() + "_XX.UTF-8"), row.Id) << "taken from the locale";
        EXPECT_EQ(shell::LanguageOfCode(row.Code), row.Id);
        if (row.Id == shell::Language::English) {
            EXPECT_TRUE(QFileInfo::exists(source + "/resources/help/irid_eng.html"));
            continue;
        }
        EXPECT_TRUE(QFileInfo::exists(source + "/i18n/iridane_" + code + ".ts"));
        QTranslator translator;
        ASSERT_TRUE(translator.load(platform::TranslationsDir() + "/iridane_" + code + ".qm")) << "built by the build";
        const QString help = translator.translate("Help", "irid_eng.html");
        EXPECT_FALSE(help.isEmpty() || help == "irid_eng.html") << "its help page is named in its translation";
        EXPECT_TRUE(QFileInfo::exists(source + "/resources/help/" + help)) << help.toStdString();
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"})
            EXPECT_TRUE(desktop.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), code))) << key;
        EXPECT_TRUE(metainfo.contains(QStringLiteral("<summary xml:lang=\"%1\">").arg(code)));
        EXPECT_TRUE(metainfo.contains(QStringLiteral("<p xml:lang=\"%1\">").arg(code)));
    }
}

}  // namespace
