#pragma once

#include <QString>

#include "session/saved_calibrations.h"

namespace session {

// Saved calibrations as files in a folder: each read as a regular file within
// its bound, each written whole or not at all (the folder made when missing).
class FolderShelf final : public CalibrationShelf {
public:
    explicit FolderShelf(QString folder);
    // "calibrations" beside the settings file: $XDG_CONFIG_HOME/Iridane/calibrations.
    static QString DefaultFolder();
    const QString& Folder() const { return folder_; }

    std::vector<std::string> Files() const override;
    std::optional<std::string> Read(const std::string& file, std::string& error) const override;
    std::string Write(const std::string& file, const std::string& bytes) override;

private:
    QString folder_;
};

}  // namespace session
