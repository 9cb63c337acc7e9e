#include "session/qt_calibration_shelf.h"

#include <QDir>
#include <QFileInfo>

#include "export/atomic_file.h"
#include "platform/measured_file.h"
#include "platform/store.h"

namespace session {

FolderShelf::FolderShelf(QString folder) : folder_(std::move(folder)) {}

QString FolderShelf::DefaultFolder() {
    return QFileInfo(QString::fromStdString(platform::IniStore::StorePath())).path() + QStringLiteral("/calibrations");
}

std::vector<std::string> FolderShelf::Files() const {
    std::vector<std::string> files;
    for (const QString& name : QDir(folder_).entryList({QStringLiteral("*.calibration")}, QDir::Files, QDir::Name))
        files.push_back(name.toStdString());
    return files;
}

std::optional<std::string> FolderShelf::Read(const std::string& file, std::string& error) const {
    auto read = platform::ReadRegularFile(QDir(folder_).filePath(QString::fromStdString(file)),
                                          measured::MaxSavedCalibrationBytes);
    if (const auto* failure = std::get_if<platform::FileFailure>(&read)) {
        error = failure->Why == platform::FileFailure::Reason::NotRegular ? std::string("not a regular file")
                                                                           : failure->Detail.toStdString();
        return std::nullopt;
    }
    const auto& bytes = std::get<std::vector<std::uint8_t>>(read);
    return std::string(bytes.begin(), bytes.end());
}

std::string FolderShelf::Write(const std::string& file, const std::string& bytes) {
    if (!QDir().mkpath(folder_)) return QStringLiteral("cannot make the folder %1").arg(folder_).toStdString();
    return exporting::WriteAtomically(QDir(folder_).filePath(QString::fromStdString(file)), QByteArray::fromStdString(bytes))
        .toStdString();
}

}  // namespace session
