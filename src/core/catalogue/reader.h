#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/catalogue/failure.h"
#include "core/catalogue/record.h"

namespace catalogue {

// The reader protocol shared by the start-up scan and the load of an element's lines:
// open the file, go to record firstRecord, read 60-byte records into one buffer
// while fewer than byteLimit bytes have been taken (compared unsigned), check
// byte 58 of each and hand every good record on in file order. The pass stops at
// the end of the file whatever byteLimit says; a trailing fragment shorter than a
// record is not handed on. Returns false when the pass ended with a failure
// (already given to the reporter).
bool ReadRecords(const std::string& path, std::uint64_t firstRecord, std::uint64_t byteLimit,
                 ReaderKind reader, FailureReporter& reporter,
                 const std::function<void(const CatalogRecord&)>& onRecord);

}  // namespace catalogue
