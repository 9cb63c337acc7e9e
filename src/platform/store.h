#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/store.h"

namespace platform {

// The per-user settings store: the "Settings" section of
// $XDG_CONFIG_HOME/Iridane/Iridane.ini in QSettings' syntax, read as plain
// texts, with atomic saves.
class IniStore : public shell::KeyValueStore {
public:
    IniStore();  // the file at StorePath()
    explicit IniStore(std::string path);
    static std::string StorePath();
    const std::string& Path() const { return path_; }

    bool SectionExists() const override;
    std::optional<std::string> Value(const std::string& name) const override;
    std::string Write(const std::vector<std::pair<std::string, std::string>>& values) override;

private:
    std::string path_;
};

}  // namespace platform
