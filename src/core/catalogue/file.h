#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/catalogue/failure.h"

namespace catalogue {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using CatalogFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens the catalogue for reading, with a buffer that keeps the 60-byte reads
// cheap. Only a regular file is a catalogue: a directory, a FIFO or a device
// is an open failure. Null after the failure has gone to the reporter.
CatalogFile OpenForReading(const std::string& path, ReaderKind reader, FailureReporter& reporter);

}  // namespace catalogue
