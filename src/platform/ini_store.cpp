#include "platform/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QByteArray SectionHeader = "[Settings]";
const QByteArray Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Escaped as QSettings' own INI writer does, so that the file reads the same to
// it: quotes keep blanks and separators, backslashes escape, a leading @ is doubled.
QByteArray EscapedValue(const std::string& value) {
    QByteArray escaped;
    bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ');
    for (const char c : value) {
        switch (c) {
        case '"':
            escaped += "\\\"";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case ',':
        case ';':
        case '=':
        case '#':
            quote = true;
            escaped += c;
            break;
        default:
            escaped += c;
        }
    }
    if (escaped.startsWith('@'))
        escaped.prepend('@');
    return quote ? '"' + escaped + '"' : escaped;
}

bool IsSectionHeader(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

QByteArray KeyOf(const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

// The stored text with the changed values set and the kept ones added where
// the Settings section lacks them; every other line, of this section or of
// others, is kept as it was.
QByteArray WithValues(const QByteArray& stored, const shell::StoredValues& changed, const shell::StoredValues& kept) {
    QList<QByteArray> lines = stored.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    std::vector<bool> changedWritten(changed.size(), false);
    std::vector<bool> keptFound(kept.size(), false);
    qsizetype sectionEnd = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (IsSectionHeader(line)) {
            inSection = line.trimmed() == SectionHeader;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (!line.trimmed().isEmpty())
            sectionEnd = i + 1;
        const QByteArray key = KeyOf(line);
        for (std::size_t v = 0; v < changed.size(); ++v) {
            if (key == QByteArray::fromStdString(changed[v].first)) {
                lines[i] = key + '=' + EscapedValue(changed[v].second);
                changedWritten[v] = true;
            }
        }
        for (std::size_t v = 0; v < kept.size(); ++v) {
            if (key == QByteArray::fromStdString(kept[v].first))
                keptFound[v] = true;
        }
    }
    QList<QByteArray> added;
    const auto add = [&added](const std::pair<std::string, std::string>& value) {
        added.append(QByteArray::fromStdString(value.first) + '=' + EscapedValue(value.second));
    };
    for (std::size_t v = 0; v < changed.size(); ++v) {
        if (!changedWritten[v])
            add(changed[v]);
    }
    for (std::size_t v = 0; v < kept.size(); ++v) {
        if (!keptFound[v])
            add(kept[v]);
    }
    if (added.isEmpty() && std::find(changedWritten.begin(), changedWritten.end(), true) == changedWritten.end())
        return stored;
    if (sectionEnd < 0) {
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append(SectionHeader);
        sectionEnd = lines.size();
    }
    for (qsizetype a = 0; a < added.size(); ++a)
        lines.insert(sectionEnd + a, added[a]);
    return lines.join('\n') + '\n';
}

// The text of a stored value, undoing only what EscapedValue does. Typed forms
// that QSettings would decode (@ByteArray(...), @Variant(...), unquoted
// commas as lists) are read as the plain texts they are.
std::string UnescapedValue(const QByteArray& stored) {
    std::string text;
    const QByteArray raw = stored.trimmed();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"')
            continue;  // quotes only keep blanks and separators
        if (c != '\\' || i + 1 == raw.size()) {
            text += c;
            continue;
        }
        switch (const char next = raw[++i]) {
        case 'n':
            text += '\n';
            break;
        case 'r':
            text += '\r';
            break;
        case 't':
            text += '\t';
            break;
        case '"':
        case '\\':
            text += next;
            break;
        default:
            text += c;
            text += next;
        }
    }
    if (text.starts_with("@@"))
        text.erase(0, 1);
    return text;
}

// Some editors begin the file with a UTF-8 byte-order mark; it is no part of the first line.
QByteArray WithoutByteOrderMark(QByteArray text) {
    if (text.startsWith(Utf8ByteOrderMark))
        text.remove(0, Utf8ByteOrderMark.size());
    return text;
}

// What reading the file gave: its text, or that it is absent, or why it cannot be read.
struct FileRead {
    bool Absent = false;
    QByteArray Text;
    IniStore::ReadFault Fault = IniStore::ReadFault::None;
    int Error = 0;
};

// Only a regular file of bounded size is read, and it is opened without
// blocking: a FIFO, a device or a folder in its place would hang the run or
// fill its memory.
FileRead ReadStoreFile(const std::string& path) {
    FileRead read;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // Also a path below a regular file: nothing can be stored there, so nothing is.
        if (errno == ENOENT || errno == ENOTDIR)
            read.Absent = true;
        else
            read.Fault = IniStore::ReadFault::System, read.Error = errno;
        return read;
    }
    const auto refuse = [&read](IniStore::ReadFault fault, int error = 0) {
        read.Fault = fault;
        read.Error = error;
        read.Text.clear();
        return read;
    };
    if (S_ISDIR(info.st_mode))
        return refuse(IniStore::ReadFault::Folder);
    if (!S_ISREG(info.st_mode))
        return refuse(IniStore::ReadFault::NotRegular);
    if (info.st_size > IniStore::MaxFileSize)
        return refuse(IniStore::ReadFault::TooLarge);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(IniStore::ReadFault::System, errno);
    // The file may have been replaced between the two looks.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(IniStore::ReadFault::NotRegular);
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return refuse(IniStore::ReadFault::System, error);
        }
        if (got == 0)
            break;
        read.Text.append(buffer, got);
        if (read.Text.size() > IniStore::MaxFileSize) {
            ::close(fd);
            return refuse(IniStore::ReadFault::TooLarge);
        }
    }
    ::close(fd);
    read.Text = WithoutByteOrderMark(read.Text);
    return read;
}

// The lines of a text without their line ends.
QList<QByteArray> LinesOf(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// The values of the Settings section; a name stored twice: its last line counts.
std::map<std::string, std::string> SectionValues(const QByteArray& text) {
    std::map<std::string, std::string> values;
    bool inSection = false;
    for (const QByteArray& line : LinesOf(text)) {
        if (IsSectionHeader(line)) {
            inSection = line.trimmed() == SectionHeader;
        } else if (inSection) {
            const QByteArray key = KeyOf(line);
            if (!key.isEmpty())
                values[key.toStdString()] = UnescapedValue(line.mid(line.indexOf('=') + 1));
        }
    }
    return values;
}

std::optional<std::string> Lookup(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
}

QString FaultReason(IniStore::ReadFault fault, int error) {
    switch (fault) {
    case IniStore::ReadFault::Folder:
        return QCoreApplication::translate("platform::IniStore", "it is a folder");
    case IniStore::ReadFault::NotRegular:
        return QCoreApplication::translate("platform::IniStore", "it is not a regular file");
    case IniStore::ReadFault::TooLarge:
        return QCoreApplication::translate("platform::IniStore", "it is larger than 1 MiB");
    case IniStore::ReadFault::System:
        return QString::fromLocal8Bit(std::strerror(error));
    case IniStore::ReadFault::None:
        break;
    }
    return {};
}

}  // namespace

IniStore::IniStore() : IniStore(StorePath()) {}

IniStore::IniStore(std::string path) : path_(std::move(path)) {}

std::string IniStore::StorePath() {
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Qt takes a relative XDG_CONFIG_HOME as it is; the XDG rules say to ignore it.
    if (QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return (config + QStringLiteral("/Iridane/Iridane.ini")).toStdString();
}

// Looks for the header itself: a section without values still exists, as an
// empty registry key does.
bool IniStore::SectionExists() const {
    const QList<QByteArray> lines = LinesOf(ReadStoreFile(path_).Text);
    return std::any_of(lines.begin(), lines.end(),
                       [](const QByteArray& line) { return line.trimmed() == SectionHeader; });
}

std::optional<std::string> IniStore::Value(const std::string& name) const {
    Load();
    return Lookup(SectionValues(ReadStoreFile(path_).Text), name);
}

std::optional<std::string> IniStore::LoadedValue(const std::string& name) const {
    Load();
    return Lookup(loaded_, name);
}

void IniStore::Load() const {
    if (isLoaded_)
        return;
    isLoaded_ = true;
    const FileRead read = ReadStoreFile(path_);
    fault_ = read.Fault;
    error_ = read.Error;
    loaded_ = SectionValues(read.Text);
}

std::string IniStore::Fault() const {
    Load();
    if (fault_ == ReadFault::None)
        return {};
    return QCoreApplication::translate("platform::IniStore",
                                       "The settings file %1 cannot be read: %2. The program runs on the default "
                                       "settings and does not save them.")
        .arg(QString::fromStdString(path_), FaultReason(fault_, error_))
        .toStdString();
}

std::string IniStore::Update(const shell::StoredValues& changed, const shell::StoredValues& kept) {
    Load();
    // What cannot be read is not written over: it may be the user's file.
    if (fault_ != ReadFault::None)
        return {};
    const QString path = QString::fromStdString(path_);
    const QFileInfo previous(path);
    const auto failure = [&path](const QString& reason) {
        return QStringLiteral("Cannot save the settings to %1: %2.").arg(path, reason).toStdString();
    };
    if (!QDir().mkpath(previous.absolutePath()))
        return failure(QStringLiteral("the folder %1 cannot be created").arg(previous.absolutePath()));
    // Another instance saves through the same file: the lock spans the read
    // and the write, so that neither undoes what the other wrote meanwhile.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs))
        return failure(lock.error() == QLockFile::LockFailedError
                           ? QStringLiteral("another instance keeps it locked")
                           : QStringLiteral("its lock file cannot be made"));
    const FileRead current = ReadStoreFile(path_);
    if (current.Fault != ReadFault::None)
        return failure(FaultReason(current.Fault, current.Error));
    const QByteArray text = WithValues(current.Text, changed, kept);
    if (text != current.Text || current.Absent) {
        // QSaveFile writes a temporary file and renames it over the old one, so a
        // process killed half-way leaves the last complete save. Its own check
        // misses a short write (a full disk, a file-size limit), hence the size check.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return failure(file.errorString());
        if (file.write(text) != text.size() || file.size() != text.size()) {
            const QString reason = file.error() == QFileDevice::NoError
                                       ? QStringLiteral("the file could not be written whole")
                                       : file.errorString();
            file.cancelWriting();
            return failure(reason);
        }
        if (!file.commit())
            return failure(file.errorString());
    }
    // A kept value another instance stored meanwhile stays theirs, and this run's reading of it unchanged.
    const std::map<std::string, std::string> before = SectionValues(current.Text);
    for (const auto& [name, value] : changed) loaded_[name] = value;
    for (const auto& [name, value] : kept) {
        if (!before.contains(name))
            loaded_[name] = value;
    }
    return {};
}

}  // namespace platform
