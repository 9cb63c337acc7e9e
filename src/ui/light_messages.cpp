#include "ui/light_messages.h"

#include <QCoreApplication>

namespace shell {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("MeasuredLight", text); }

}  // namespace

QString ResponseFailureText(measured::ResponseStatus status) {
    using S = measured::ResponseStatus;
    switch (status) {
    case S::Ok:
        break;
    case S::BadTemperature:
        return Tr(QT_TRANSLATE_NOOP("MeasuredLight", "the lamp's temperature must be from 1000 to 10000 K"));
    case S::TooFewSamples:
        return Tr(QT_TRANSLATE_NOOP("MeasuredLight", "the lamp's spectrum needs a wavelength scale and at least ten samples"));
    case S::TooDim:
        return Tr(QT_TRANSLATE_NOOP("MeasuredLight", "the lamp's spectrum holds no light"));
    case S::TooNarrow:
        return Tr(QT_TRANSLATE_NOOP("MeasuredLight", "the lamp gives enough light over less than 50 nm"));
    case S::NotContinuous:
        return Tr(QT_TRANSLATE_NOOP("MeasuredLight",
                                    "the lamp shows bright lines: a response needs an incandescent or halogen lamp"));
    }
    return {};
}

QString NotAResponseText(const QString& file) {
    return Tr(QT_TRANSLATE_NOOP("MeasuredLight",
                                "%1: not a response (two columns, nm and a positive factor, as --response-from prints)"))
        .arg(file);
}

QString RankedByDipsText(const QString& file, bool forced) {
    return forced ? Tr(QT_TRANSLATE_NOOP("MeasuredLight", "%1: ranked by its dark lines, as --absorption asks")).arg(file)
                  : Tr(QT_TRANSLATE_NOOP("MeasuredLight",
                                         "%1: continuous light with dark lines; ranked by its dark lines"))
                        .arg(file);
}

}  // namespace shell
