#include "ui/windows/column_texts.h"

#include "core/inspection/description.h"
#include "session/qt_environment.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/texts.h"

namespace shell {

ColumnTexts DescribeStripColumn(const view::ViewState& state, const SpectrumStrip& strip, int x) {
    const view::Axis axis(state, strip.width());
    const char separator = ::session::LocaleDecimalSeparator();
    const drawing::SpectrumColumn& column = strip.columns()[static_cast<std::size_t>(x)];
    const std::string suffix = ::session::InterfaceUnitSuffix(state.WavelengthUnits);
    return {QString::fromStdString(inspection::WavelengthStatusText(axis.ColumnToWavelength(x), separator, suffix)),
            DescriptionText(inspection::DescribeColumn(column, separator, suffix))};
}

}  // namespace shell
