#include "ui/windows/column_texts.h"

#include "core/inspection/description.h"
#include "session/session.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/texts.h"

namespace shell {

ColumnTexts DescribeStripColumn(const ::session::Session& session, const SpectrumStrip& strip, int x) {
    const view::ViewState& state = session.View();
    const view::Axis axis(state, strip.width());
    const char separator = session.DecimalSeparator();
    const drawing::SpectrumColumn& column = strip.columns()[static_cast<std::size_t>(x)];
    const std::string suffix = session.UnitSuffix(state.WavelengthUnits);
    return {QString::fromStdString(inspection::WavelengthStatusText(axis.ColumnToWavelength(x), separator, suffix)),
            DescriptionText(inspection::DescribeColumn(column, separator, suffix))};
}

}  // namespace shell
