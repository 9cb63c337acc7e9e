#pragma once

#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/failure.h"
#include "platform/dialogs.h"

namespace shell {

// The whole text of a failure's message: the reader's text and, when no place
// held a catalogue, the places looked.
QString CatalogueFailureText(const catalogue::Failure& failure, const std::vector<std::string>& placesLooked);

// The program's reporter of catalogue failures: the message box in the
// interface language of the moment, the system's text into the status line, then the end
// of the process for a fatal failure.
class CatalogueReporter : public catalogue::FailureReporter {
public:
    using StatusSink = std::function<void(const std::string&)>;
    using ExitHandler = std::function<void(int)>;

    // exitHandler defaults to platform::ExitProcess; tests pass one that records.
    CatalogueReporter(platform::Dialogs& dialogs, StatusSink statusLine, ExitHandler exitHandler = {});

    // Where start-up looked for the catalogue and found none: the box of a
    // failed open names them after the system's text.
    void SetPlacesLooked(std::vector<std::string> places) { placesLooked_ = std::move(places); }

    void Report(const catalogue::Failure& failure) override;

private:
    platform::Dialogs& dialogs_;
    StatusSink statusLine_;
    ExitHandler exit_;
    std::vector<std::string> placesLooked_;
};

}  // namespace shell
