#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace catalogue {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using CatalogFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens the catalogue for reading, with a buffer that keeps the 60-byte reads
// cheap; null, with errno set, when the open fails.
inline CatalogFile OpenForReading(const std::string& path) {
    CatalogFile file(std::fopen(path.c_str(), "rb"));
    if (file) std::setvbuf(file.get(), nullptr, _IOFBF, 1 << 16);
    return file;
}

}  // namespace catalogue
