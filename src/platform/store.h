#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/settings/store.h"

namespace platform {

// The per-user settings store: the "Settings" section of
// $XDG_CONFIG_HOME/Iridane/Iridane.ini in QSettings' syntax, read as plain
// texts, with atomic saves under a lock shared with other instances.
class IniStore : public shell::KeyValueStore {
public:
    static constexpr long long MaxFileSize = 1 << 20;
    enum class ReadFault { None, Folder, NotRegular, TooLarge, System };

    IniStore();  // the file at StorePath()
    explicit IniStore(std::string path);
    static std::string StorePath();
    const std::string& Path() const { return path_; }

    bool SectionExists() const override;
    std::optional<std::string> Value(const std::string& name) const override;
    std::optional<std::string> LoadedValue(const std::string& name) const override;
    std::string Fault() const override;
    std::string Update(const shell::StoredValues& changed, const shell::StoredValues& kept) override;

private:
    static constexpr int LockWaitMs = 5000;
    // The first look at the file, taken when the store is first used.
    void Load() const;

    std::string path_;
    mutable bool isLoaded_ = false;
    mutable ReadFault fault_ = ReadFault::None;
    mutable int error_ = 0;
    mutable std::map<std::string, std::string> loaded_;
};

}  // namespace platform
