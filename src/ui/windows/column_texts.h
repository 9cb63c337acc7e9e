#pragma once

#include <QString>

#include "core/view/axis.h"

namespace shell {

class SpectrumStrip;


// What the status line and the description panel read for column x of a strip
// drawn on this view: the wavelength, and the lines there (empty when none).
struct ColumnTexts {
    QString Status;
    QString Description;
};
ColumnTexts DescribeStripColumn(const view::ViewState& state, const SpectrumStrip& strip, int x);

}  // namespace shell
