#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace catalog_build {

// The outcome of validating a catalogue against the record format and the
// order of records the program's readers rely on.
struct CheckResult {
    bool Ok = false;
    std::uint64_t Records = 0;      // whole records checked
    bool AtRecord = true;           // false: the file could not be read at all
    std::uint64_t FaultRecord = 0;  // record number (from 0) of the first fault
    std::string Fault;              // what is wrong there; empty when Ok
};

CheckResult CheckCatalog(const std::filesystem::path& path);

}  // namespace catalog_build
