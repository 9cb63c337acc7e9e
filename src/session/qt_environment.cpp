#include "session/qt_environment.h"

#include <QColor>
#include <QCoreApplication>
#include <QLocale>

#include "platform/stored_colour.h"

namespace session {

char LocaleDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 128) return static_cast<char>(point.at(0).unicode());
    return '.';
}

std::string InterfaceUnitSuffix(view::Units units) {
    if (units == view::Units::Angstroms) return view::SuffixAngstrom;
    //: The nanometre's symbol in this language.
    return ' ' + QCoreApplication::translate("Units", "nm").toStdString();
}

Environment QtEnvironment() {
    return {[](std::int32_t stored) {
                const QColor colour = platform::StoredColour(stored);
                return drawing::Rgb{colour.red(), colour.green(), colour.blue()};
            },
            LocaleDecimalSeparator, InterfaceUnitSuffix};
}

}  // namespace session
