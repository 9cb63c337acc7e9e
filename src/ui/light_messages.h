#pragma once

#include <QString>

#include "core/measured/response.h"

namespace shell {

// Why no response came from a lamp's spectrum, in the interface language installed.
QString ResponseFailureText(measured::ResponseStatus status);
// A response file that holds no response.
QString NotAResponseText(const QString& file);
// The note that a spectrum is taken for continuous light with dark lines, or forced to be.
QString RankedByDipsText(const QString& file, bool forced);

}  // namespace shell
