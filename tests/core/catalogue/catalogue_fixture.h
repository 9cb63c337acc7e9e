#pragma once

#include <string>
#include <vector>

#include "core/catalogue/failure.h"

namespace fixture {

// One 60-byte catalogue line; the text fields are placed as given (padded with blanks).
std::string Record(int z, char stage, const std::string& intensity, const std::string& remarks,
                   const std::string& wavelength, char medium = 'A');

// A fresh empty folder under the test temp dir.
std::string TempDir(const std::string& name);
std::string WriteFile(const std::string& dir, const std::string& content,
                      const std::string& name = "catalog.dat");

// Records every failure and lets the reader go on, as a reporter that does not end the process.
struct RecordingReporter : catalogue::FailureReporter {
    std::vector<catalogue::Failure> Failures;
    void Report(const catalogue::Failure& failure) override { Failures.push_back(failure); }
};

}  // namespace fixture
