#include "ui/windows/column_texts.h"

#include <QLocale>

#include "core/inspection/description.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/texts.h"

namespace shell {

char LocaleDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 128) return static_cast<char>(point.at(0).unicode());
    return '.';
}

ColumnTexts DescribeStripColumn(const view::ViewState& state, const SpectrumStrip& strip, int x) {
    const view::Axis axis(state, strip.width());
    const char separator = LocaleDecimalSeparator();
    const drawing::SpectrumColumn& column = strip.columns()[static_cast<std::size_t>(x)];
    return {QString::fromStdString(inspection::WavelengthStatusText(axis.ColumnToWavelength(x), separator, state.UnitSuffix)),
            DescriptionText(inspection::DescribeColumn(column, separator, state.UnitSuffix))};
}

}  // namespace shell
