#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "core/catalogue/failure.h"
#include "core/measured/measurement.h"
#include "session/session.h"

namespace shell {

using CatalogueFailed = std::function<int(const catalogue::Failure&)>;

// One line on standard error; the failure's exit code.
int Fail(const std::string& message);
// Standard output, flushed; false when it failed.
bool PrintAll(const std::string& text);

// Opens a measured file into the session and calibrates it as the options
// say; the exit code when that fails.
std::optional<int> OpenCalibrated(const std::string& file, const CommandLine& line, ::session::Session& session,
                                  const CatalogueFailed& failed);

// --response FILE read into the session's bench; the exit code when it is no response.
std::optional<int> ApplyResponseFile(const CommandLine& line, ::session::Session& session);

// What --identify ranks by: the session's choice, or dark lines with --absorption; dark lines are said on standard error.
measured::Measurement::LinesUsed LinesToIdentifyBy(const CommandLine& line, const ::session::Session& session);

// --response-from, --transmission, --colour and --dips.
int RunLight(const CommandLine& line, ::session::Session& session, const CatalogueFailed& failed);

}  // namespace shell
