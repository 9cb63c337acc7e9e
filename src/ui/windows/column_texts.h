#pragma once

#include <QString>

namespace session {
class Session;
}

namespace shell {

class SpectrumStrip;

// What the status line and the description panel read for column x of a strip
// drawn on the session's view: the wavelength, and the lines there (empty
// when none), with the session's decimal separator.
struct ColumnTexts {
    QString Status;
    QString Description;
};
ColumnTexts DescribeStripColumn(const ::session::Session& session, const SpectrumStrip& strip, int x);

}  // namespace shell
