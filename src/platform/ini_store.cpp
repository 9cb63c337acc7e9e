#include "platform/store.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {

const QString SectionName = QStringLiteral("Settings");

QString StatusText(QSettings::Status status) {
    switch (status) {
    case QSettings::AccessError:
        return QStringLiteral("the file or its folder cannot be written");
    case QSettings::FormatError:
        return QStringLiteral("the file is not a valid settings file");
    case QSettings::NoError:
        break;
    }
    return {};
}

}  // namespace

IniStore::IniStore() : IniStore(StorePath()) {}

IniStore::IniStore(std::string path) : path_(std::move(path)) {}

std::string IniStore::StorePath() {
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/Iridane/Iridane.ini"))
        .toStdString();
}

bool IniStore::SectionExists() const {
    const QString path = QString::fromStdString(path_);
    if (!QFileInfo(path).isFile())
        return false;
    QSettings file(path, QSettings::IniFormat);
    return file.childGroups().contains(SectionName);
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
    // QSettings merges with what is on disk and replaces the file through a
    // QSaveFile rename, so a write that fails or is cut short leaves the old file.
    QSettings file(path, QSettings::IniFormat);
    file.setAtomicSyncRequired(true);
    file.beginGroup(SectionName);
    for (const auto& [name, text] : values)
        file.setValue(QString::fromStdString(name), QString::fromStdString(text));
    file.endGroup();
    file.sync();
    if (file.status() == QSettings::NoError)
        return {};
    return QStringLiteral("Cannot save the settings to %1: %2.")
        .arg(path, StatusText(file.status()))
        .toStdString();
}

}  // namespace platform
