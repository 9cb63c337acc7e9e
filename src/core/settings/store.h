#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell {

using StoredValues = std::vector<std::pair<std::string, std::string>>;

// Where the settings are kept: one section of named values as plain texts.
// The program's is the INI file (platform::IniStore).
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual bool SectionExists() const = 0;
    virtual std::optional<std::string> Value(const std::string& name) const = 0;
    // The value as this run first read it, or as this run last wrote it: what a
    // change of this run is told from. Another run's saves do not show here.
    virtual std::optional<std::string> LoadedValue(const std::string& name) const = 0;
    // Empty when the store can be read (or does not exist yet); otherwise a
    // sentence naming it and why it cannot be read. Such a store is never written.
    virtual std::string Fault() const = 0;
    // Writes `changed`, and each of `kept` only where the store lacks it, in
    // order, keeping the other values already stored; all or nothing on disk.
    // Returns an error text on failure, empty on success.
    virtual std::string Update(const StoredValues& changed, const StoredValues& kept) = 0;
    std::string Write(const StoredValues& values) { return Update(values, {}); }
};

}  // namespace shell
