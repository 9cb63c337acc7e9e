#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell {

// Where the settings are kept: one section of named values as plain texts.
// The program's is the INI file (platform::IniStore); tests keep theirs in memory.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual bool SectionExists() const = 0;
    virtual std::optional<std::string> Value(const std::string& name) const = 0;
    // Writes the values in order, keeping the others already stored; all or
    // nothing on disk. Returns an error text on failure, empty on success.
    virtual std::string Write(const std::vector<std::pair<std::string, std::string>>& values) = 0;
};

}  // namespace shell
