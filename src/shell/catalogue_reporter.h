#pragma once

#include <functional>
#include <string>

#include "catalogue/failure.h"
#include "platform/dialogs.h"

namespace shell {

// The program's reporter of catalogue failures: the message box in the
// language of the moment, the system's text into the status line, then the end
// of the process for a fatal failure.
class CatalogueReporter : public catalogue::FailureReporter {
public:
    using LanguageSource = std::function<int()>;
    using StatusSink = std::function<void(const std::string&)>;
    using ExitHandler = std::function<void(int)>;

    // exitHandler defaults to platform::ExitProcess; tests pass one that records.
    CatalogueReporter(platform::Dialogs& dialogs, LanguageSource language, StatusSink statusLine,
                      ExitHandler exitHandler = {});

    void Report(const catalogue::Failure& failure) override;

private:
    platform::Dialogs& dialogs_;
    LanguageSource language_;
    StatusSink statusLine_;
    ExitHandler exit_;
};

}  // namespace shell
