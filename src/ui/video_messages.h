#pragma once

#include <QString>

#include "platform/video.h"

namespace shell {

// The message for a video that gave no averaged spectrum, naming the file and
// what is missing; in the interface language installed.
QString VideoFailureText(const QString& file, const platform::VideoFailure& failure);

}  // namespace shell
