#include "platform/store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

#include <sys/stat.h>

namespace platform {

namespace {

const QString SectionName = QStringLiteral("Settings");
const QByteArray SectionHeader = "[Settings]";

// Escaped as QSettings' own INI writer does, so that its reader gives the text
// back: quotes keep blanks and separators, backslashes escape, a leading @ is doubled.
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

// QSettings keeps what it read of a file for as long as the file's size and
// modification time (to the millisecond) stay the same; a save within the same
// millisecond must still look new to it.
void KeepModificationTimeMoving(QSaveFile& file, const QFileInfo& previous) {
    if (!previous.exists())
        return;
    const QDateTime before = previous.lastModified();
    struct stat written {};
    if (fstat(file.handle(), &written) != 0)
        return;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(
        static_cast<qint64>(written.st_mtim.tv_sec) * 1000 + written.st_mtim.tv_nsec / 1000000);
    if (now <= before)
        file.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
}

}  // namespace

IniStore::IniStore() : IniStore(StorePath()) {}

IniStore::IniStore(std::string path) : path_(std::move(path)) {}

std::string IniStore::StorePath() {
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/Iridane/Iridane.ini"))
        .toStdString();
}

// Looks for the header itself: a section without values still exists, as an
// empty registry key does.
bool IniStore::SectionExists() const {
    QFile file(QString::fromStdString(path_));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    return std::any_of(lines.begin(), lines.end(),
                       [](const QByteArray& line) { return line.trimmed() == SectionHeader; });
}

std::optional<std::string> IniStore::Value(const std::string& name) const {
    QSettings file(QString::fromStdString(path_), QSettings::IniFormat);
    file.beginGroup(SectionName);
    const QString key = QString::fromStdString(name);
    if (!file.contains(key))
        return std::nullopt;
    const QVariant value = file.value(key);
    // An unquoted value with commas comes back as a list; the stored text is what counts.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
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
        text = file.readAll();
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
    KeepModificationTimeMoving(file, previous);
    if (!file.commit())
        return failure(file.errorString());
    return {};
}

}  // namespace platform
