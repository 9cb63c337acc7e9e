#include "platform/store.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

std::string ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void WriteText(const QString& path, const std::string& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

class IniStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    QString path_ = dir_.filePath(QStringLiteral("Iridane/Iridane.ini"));
    platform::IniStore store_{path_.toStdString()};
};

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(IniStorePath, FollowsXdgConfigHomeAndFallsBackToDotConfig) {
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/tmp/iridane-config");
        EXPECT_EQ(platform::IniStore::StorePath(), "/tmp/iridane-config/Iridane/Iridane.ini");
        EXPECT_EQ(platform::IniStore().Path(), "/tmp/iridane-config/Iridane/Iridane.ini");
    }
    ScopedEnv home("HOME", "/tmp/iridane-home");
    // Unset, empty or relative: a relative path is no base directory and is ignored.
    for (const char* value : {"", "config", "./config", "../config"}) {
        ScopedEnv config("XDG_CONFIG_HOME", value);
        EXPECT_EQ(platform::IniStore::StorePath(), "/tmp/iridane-home/.config/Iridane/Iridane.ini") << value;
    }
}

TEST_F(IniStoreTest, SectionExistsOnlyWhenTheFileHoldsTheSettingsGroup) {
    EXPECT_FALSE(store_.SectionExists());
    EXPECT_FALSE(QFile::exists(path_)) << "asking must not create the file";
    WriteText(path_, "[Other]\nRadioGroup2_ItemIndex=1\n");
    EXPECT_FALSE(store_.SectionExists());
    EXPECT_FALSE(store_.Value("RadioGroup2_ItemIndex").has_value());
    WriteText(path_, "[Other]\nx=1\n  [Settings]\r\n");
    EXPECT_TRUE(store_.SectionExists()) << "a section without values";
    EXPECT_FALSE(store_.Value("RadioGroup2_ItemIndex").has_value());
    WriteText(path_, "[Other]\nx=1\n[Settings]\nRadioGroup2_ItemIndex=1\n");
    EXPECT_TRUE(store_.SectionExists());
    EXPECT_EQ(store_.Value("RadioGroup2_ItemIndex"), "1");
    EXPECT_FALSE(store_.Value("Panel1_Color").has_value());
}

TEST_F(IniStoreTest, WritesPlainTextsIntoTheSettingsGroup) {
    ASSERT_EQ(store_.Write({{"FormVersion", "0"}, {"CheckBox1_Checked", "True"},
                            {"Panel1_Color", "-16777201"}}),
              "");
    EXPECT_EQ(ReadText(path_),
              "[Settings]\nFormVersion=0\nCheckBox1_Checked=True\nPanel1_Color=-16777201\n");
}

TEST_F(IniStoreTest, TextsComeBackExactlyAsWritten) {
    const std::vector<std::string> texts = {" 1", "1 ", "", "a, b", "x;y=z", "-1", "\"quoted\"",
                                            "@at", "@@", "zażółć", "back\\slash", "tab\there",
                                            "two\nlines", "# hash", "[Settings]"};
    for (const auto& text : texts) {
        ASSERT_EQ(store_.Write({{"Value", text}}), "") << text;
        EXPECT_EQ(store_.Value("Value"), text) << "written as " << ReadText(path_);
    }
}

// The file is in QSettings' INI syntax, as the store says: QSettings itself
// reads back every text the store wrote, in the same group.
TEST_F(IniStoreTest, QSettingsReadsTheFileTheStoreWrites) {
    const std::vector<std::pair<std::string, std::string>> values = {
        {"CheckBox1_Checked", "True"}, {"Panel1_Color", "-16777201"}, {"Comma", "a, b"},
        {"Quoted", "\"quoted\""},    {"Polish", "zażółć"},          {"Spaces", " 1 "},
        {"Semicolon", "x;y=z"},        {"Hash", "# hash"},            {"Empty", ""}};
    ASSERT_EQ(store_.Write(values), "");
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Settings"));
    for (const auto& [name, text] : values)
        EXPECT_EQ(settings.value(QString::fromStdString(name)).toString().toStdString(), text)
            << name << " in " << ReadText(path_);
}

// Saves of the same size within one millisecond are each read back at once:
// no reader may trust a cache keyed on the file's size and time.
TEST_F(IniStoreTest, QuickSavesOfTheSameSizeAreReadBack) {
    for (int i = 0; i < 50; ++i) {
        const std::string language = i % 2 == 0 ? "0" : "1";
        ASSERT_EQ(store_.Write({{"RadioGroup2_ItemIndex", language}}), "");
        ASSERT_EQ(store_.Value("RadioGroup2_ItemIndex"), language) << "save " << i;
    }
    QThread::msleep(200);
    ASSERT_EQ(store_.Write({{"RadioGroup2_ItemIndex", "0"}}), "");
    EXPECT_LT(std::abs(QFileInfo(path_).lastModified().msecsTo(QDateTime::currentDateTime())), 100)
        << "a save after a pause has the time of the clock";
}

// What QSettings would decode into a list, a byte array or a typed value is
// read as the text the file holds: "@ByteArray(1)" is no language.
TEST_F(IniStoreTest, ReadsHandWrittenValuesAsTheirTexts) {
    const struct {
        const char* line;
        std::string text;
    } cases[] = {
        {"RadioGroup2_ItemIndex=@ByteArray(1)", "@ByteArray(1)"},
        {"RadioGroup2_ItemIndex=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)", "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)"},
        {"RadioGroup2_ItemIndex=@Invalid()", "@Invalid()"},
        {"RadioGroup2_ItemIndex=\"@ByteArray(1)\"", "@ByteArray(1)"},
        {"RadioGroup2_ItemIndex=@@ByteArray(1)", "@ByteArray(1)"},
        {"Panel1_Color=1, 2", "1, 2"},
        {"Panel1_Color=1,2", "1,2"},
        {"CheckBox1_Checked=  True  ", "True"},
        {"CheckBox1_Checked=\"  True\"", "  True"},
        {"CheckBox1_Checked=a=b", "a=b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteText(path_, std::string("[Settings]\n") + c.line + "\n");
        const std::string name = std::string(c.line).substr(0, std::string(c.line).find('='));
        EXPECT_EQ(store_.Value(name), c.text);
    }
}

TEST_F(IniStoreTest, WriteKeepsValuesAndGroupsAlreadyStored) {
    WriteText(path_, "[Before]\nkept=yes\n\n[Settings]\r\nFormVersion=5\r\nUnknown=stays\r\n\n[After]\nalso=kept\n");
    ASSERT_EQ(store_.Write({{"FormVersion", "0"}, {"RadioGroup2_ItemIndex", "1"}}), "");
    EXPECT_EQ(ReadText(path_), "[Before]\nkept=yes\n\n[Settings]\r\nFormVersion=0\nUnknown=stays\r\n"
                               "RadioGroup2_ItemIndex=1\n\n[After]\nalso=kept\n");
    EXPECT_EQ(store_.Value("Unknown"), "stays");
    EXPECT_EQ(store_.Value("RadioGroup2_ItemIndex"), "1");
}

// Some editors save with a UTF-8 byte-order mark: the group is still found,
// its values read, and a save writes into it rather than a second group.
TEST_F(IniStoreTest, AByteOrderMarkBeforeTheGroupIsReadPast) {
    WriteText(path_, "\xEF\xBB\xBF[Settings]\nFormVersion=5\nRadioGroup2_ItemIndex=1\n");
    EXPECT_TRUE(store_.SectionExists());
    EXPECT_EQ(store_.Value("FormVersion"), "5");
    EXPECT_EQ(store_.Value("RadioGroup2_ItemIndex"), "1");
    ASSERT_EQ(store_.Write({{"FormVersion", "0"}}), "");
    EXPECT_EQ(ReadText(path_), "[Settings]\nFormVersion=0\nRadioGroup2_ItemIndex=1\n");
}

TEST(IniStoreFailure, AFolderBelowARegularFileReportsTheStore) {
    QTemporaryDir dir;
    WriteText(dir.filePath(QStringLiteral("file")), "not a folder");
    const QString path = dir.filePath(QStringLiteral("file/config/Iridane/Iridane.ini"));
    platform::IniStore store(path.toStdString());
    const std::string error = store.Write({{"FormVersion", "0"}});
    EXPECT_NE(error.find(path.toStdString()), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be created"), std::string::npos) << error;
    EXPECT_FALSE(store.SectionExists());
}

// Runs in a death-test child: the limit and the ignored signal end with it.
// With the program's own signal set-up, the write fails instead of the process.
[[noreturn]] void WriteBeyondTheFileSizeLimit(platform::IniStore& store, const Values& values) {
    platform::IgnoreFileSizeSignal();
    const rlimit limit{200, 200};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = store.Write(values);
    std::fprintf(stderr, "%s\n", error.c_str());
    std::_Exit(error.empty() ? 2 : 0);
}

// Root may write anywhere, but not past its file-size limit: a write that
// fails half-way must leave the previous file as it was.
TEST_F(IniStoreTest, AFailedWriteLeavesThePreviousFileIntact) {
    ASSERT_EQ(store_.Write({{"FormVersion", "0"}, {"RadioGroup2_ItemIndex", "1"}}), "");
    const std::string before = ReadText(path_);
    const Values tooBig{{"RadioGroup2_ItemIndex", "0"}, {"Long", std::string(300, 'x')}};
    EXPECT_EXIT(WriteBeyondTheFileSizeLimit(store_, tooBig), ::testing::ExitedWithCode(0), "Cannot save the settings to .*Iridane.ini");
    EXPECT_EQ(ReadText(path_), before);
    EXPECT_EQ(store_.Value("RadioGroup2_ItemIndex"), "1");
}

// A writer killed at random moments: every time, the file holds one complete save.
TEST_F(IniStoreTest, AKilledWriterLeavesTheLastCompleteSave) {
    const std::string padding(20 * 1024, 'p');
    ASSERT_EQ(store_.Write({{"First", "0"}, {"Padding", padding}, {"Last", "0"}}), "");
    for (int round = 0; round < 12; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int generation = 1;; ++generation) {
                const std::string mark = std::to_string(generation);
                store_.Write({{"First", mark}, {"Padding", padding}, {"Last", mark}});
            }
        }
        usleep(static_cast<useconds_t>(3000 + round * 1700));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        const auto first = store_.Value("First");
        ASSERT_TRUE(first.has_value()) << ReadText(path_).substr(0, 200);
        EXPECT_EQ(store_.Value("Last"), first);
        EXPECT_EQ(store_.Value("Padding"), padding);
    }
}

// In a death-test child: a hang ends with the alarm, a runaway read at the memory limit.
[[noreturn]] void ReadAndWriteWithinLimits(const std::string& path) {
    alarm(10);
    const rlimit memory{512 << 20, 512 << 20};
    setrlimit(RLIMIT_AS, &memory);
    platform::IniStore store(path);
    const bool quiet = !store.SectionExists() && !store.Value("FormVersion") && !store.LoadedValue("FormVersion");
    const std::string write = store.Write({{"FormVersion", "0"}});
    std::fprintf(stderr, "%s|%s\n", store.Fault().c_str(), write.c_str());
    std::_Exit(quiet && write.empty() ? 0 : 3);
}

// What is no regular file of bounded size is not read: a FIFO would hang the
// run, a link to /dev/zero fill its memory. Each case runs in a child with a
// time and a memory limit; the file is named with its reason, and left as it is.
TEST(IniStoreUnreadable, IsReportedWithItsPathAndReasonAndNeverWritten) {
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        const char* reason;
    } cases[] = {
        {"a FIFO", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
         "not a regular file"},
        {"a link to /dev/zero", [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
         "not a regular file"},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, "a folder"},
        {"a file of 2 MiB", [](const QString& path) { WriteText(path, "[Settings]\n" + std::string(2 << 20, '#')); },
         "larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Iridane.ini"));
        c.make(path);
        const QFileInfo before(path);
        EXPECT_EXIT(ReadAndWriteWithinLimits(path.toStdString()), ::testing::ExitedWithCode(0),
                    (path.toStdString() + ".*" + c.reason).c_str());
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size()) << "not written over";
    }
}

// Root reads any file, so the child gives up root first: for everyone else a
// file of mode 000 is unreadable, which is not a missing file.
[[noreturn]] void ReadAsNobody(const std::string& path) {
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(4);
    platform::IniStore store(path);
    const std::string write = store.Write({{"FormVersion", "0"}});
    std::fprintf(stderr, "%s\n", store.Fault().c_str());
    std::_Exit(write.empty() && !store.SectionExists() ? 0 : 3);
}

TEST_F(IniStoreTest, AFileWithoutReadPermissionIsUnreadableNotAbsent) {
    WriteText(path_, "[Settings]\nFormVersion=0\n");
    // The folders open to all, so that the file's own mode is what refuses.
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), open) && QFile::setPermissions(QFileInfo(path_).path(), open));
    ASSERT_TRUE(QFile::setPermissions(path_, {}));
    EXPECT_EXIT(ReadAsNobody(path_.toStdString()), ::testing::ExitedWithCode(0),
                path_.toStdString() + ".*" + std::strerror(EACCES));
    EXPECT_EQ(ReadText(path_).empty(), false) << "left as it was";
}

TEST_F(IniStoreTest, AReadableOrMissingFileHasNoFault) {
    EXPECT_EQ(store_.Fault(), "");
    WriteText(path_, "[Settings]\nFormVersion=0\n");
    EXPECT_EQ(platform::IniStore(path_.toStdString()).Fault(), "");
}

// Kept values fill only the gaps: what another instance stored stands.
TEST_F(IniStoreTest, KeptValuesAreWrittenOnlyWhereTheFileLacksThem) {
    WriteText(path_, "[Settings]\nA=theirs\n");
    ASSERT_EQ(store_.Update({{"C", "changed"}}, {{"A", "mine"}, {"B", "mine"}}), "");
    EXPECT_EQ(ReadText(path_), "[Settings]\nA=theirs\nC=changed\nB=mine\n");
    EXPECT_EQ(store_.LoadedValue("A"), "theirs") << "as this run first read it";
    EXPECT_EQ(store_.LoadedValue("B"), "mine");
    const QDateTime written = QFileInfo(path_).lastModified();
    QThread::msleep(20);
    ASSERT_EQ(store_.Update({}, {{"A", "mine"}}), "");
    EXPECT_EQ(QFileInfo(path_).lastModified(), written) << "nothing to change, nothing written";
}

// Two processes saving through one file at once: the lock spans the read and
// the write, so no save loses what the other wrote in between.
TEST_F(IniStoreTest, ConcurrentSavesLoseNothing) {
    constexpr int Saves = 40;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            platform::IniStore own(path_.toStdString());
            int failures = 0;
            for (int i = 0; i < Saves; ++i)
                failures += !own.Write({{"W" + std::to_string(w) + "_" + std::to_string(i), "1"}}).empty();
            std::_Exit(failures);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const platform::IniStore store(path_.toStdString());
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < Saves; ++i)
            EXPECT_EQ(store.Value("W" + std::to_string(w) + "_" + std::to_string(i)), "1") << w << " " << i;
    EXPECT_FALSE(QFile::exists(path_ + ".lock")) << "the lock goes with the save";
}

}  // namespace
