#include "platform/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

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

// The stored text with the values set in the Settings section; every other
// line, of this section or of others, is kept as it was.
QByteArray WithValues(const QByteArray& stored,
                      const std::vector<std::pair<std::string, std::string>>& values) {
    QList<QByteArray> lines = stored.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    std::vector<bool> written(values.size(), false);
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
        for (std::size_t v = 0; v < values.size(); ++v) {
            if (key == QByteArray::fromStdString(values[v].first)) {
                lines[i] = key + '=' + EscapedValue(values[v].second);
                written[v] = true;
            }
        }
    }
    QList<QByteArray> added;
    for (std::size_t v = 0; v < values.size(); ++v) {
        if (!written[v])
            added.append(QByteArray::fromStdString(values[v].first) + '=' + EscapedValue(values[v].second));
    }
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

// The lines of the file without their line ends; none when it cannot be read.
QList<QByteArray> StoredLines(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = WithoutByteOrderMark(file.readAll()).split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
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
    const QList<QByteArray> lines = StoredLines(path_);
    return std::any_of(lines.begin(), lines.end(),
                       [](const QByteArray& line) { return line.trimmed() == SectionHeader; });
}

// A name stored twice: its last line counts.
std::optional<std::string> IniStore::Value(const std::string& name) const {
    const QByteArray key = QByteArray::fromStdString(name);
    std::optional<std::string> value;
    bool inSection = false;
    for (const QByteArray& line : StoredLines(path_)) {
        if (IsSectionHeader(line))
            inSection = line.trimmed() == SectionHeader;
        else if (inSection && KeyOf(line) == key)
            value = UnescapedValue(line.mid(line.indexOf('=') + 1));
    }
    return value;
}

std::string IniStore::Write(const std::vector<std::pair<std::string, std::string>>& values) {
    const QString path = QString::fromStdString(path_);
    const QFileInfo previous(path);
    const auto failure = [&path](const QString& reason) {
        return QStringLiteral("Cannot save the settings to %1: %2.").arg(path, reason).toStdString();
    };
    QByteArray text;
    if (previous.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return failure(file.errorString());
        text = WithoutByteOrderMark(file.readAll());
    }
    text = WithValues(text, values);

    if (!QDir().mkpath(previous.absolutePath()))
        return failure(QStringLiteral("the folder %1 cannot be created").arg(previous.absolutePath()));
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
    return {};
}

}  // namespace platform
