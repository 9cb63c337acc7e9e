#pragma once

#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/failure.h"
#include "core/catalogue/record.h"
#include "platform/dialogs.h"

namespace shell {

// The whole text of a failure's message box: the reader's text and the
// catalogue's full path or, when no place held a catalogue, the places looked.
QString CatalogueFailureText(const catalogue::Failure& failure, const std::string& path,
                             const std::vector<std::string>& placesLooked);
// The same as one line of standard error: "<path>: <text>", then the places looked if any.
QString CatalogueFailureLine(const catalogue::Failure& failure, const std::string& path,
                             const std::vector<std::string>& placesLooked);

// The program's reporter of catalogue failures: the message box in the
// interface language of the moment, the system's text into the status line, then the end
// of the process for a fatal failure.
class CatalogueReporter : public catalogue::FailureReporter {
public:
    using StatusSink = std::function<void(const std::string&)>;
    using ExitHandler = std::function<void(int)>;

    // exitHandler defaults to platform::ExitProcess; tests pass one that records.
    CatalogueReporter(shell::Dialogs& dialogs, StatusSink statusLine, ExitHandler exitHandler = {});

    // The catalogue every box names, and where start-up looked when it found
    // none: the box of a failed open names those places instead.
    void SetCatalogue(std::string path, std::vector<std::string> placesLooked) {
        path_ = std::move(path);
        placesLooked_ = std::move(placesLooked);
    }

    void Report(const catalogue::Failure& failure) override;

private:
    shell::Dialogs& dialogs_;
    StatusSink statusLine_;
    ExitHandler exit_;
    std::string path_ = catalogue::CatalogFileName;
    std::vector<std::string> placesLooked_;
};

}  // namespace shell
