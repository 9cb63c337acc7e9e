#include "ui/measurement_messages.h"

#include <QCoreApplication>
#include <QStringList>
#include <type_traits>

#include "core/elements/elements.h"

namespace shell {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("MeasuredFile", text); }

QString TextReason(const measured::TextFailure& failure) {
    using R = measured::TextFailureReason;
    const auto argument = [&](std::size_t i) {
        return i < failure.Arguments.size() ? QString::number(failure.Arguments[i]) : QString();
    };
    switch (failure.Reason) {
    case R::TooLarge:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the file holds %1 bytes, more than %2"))
            .arg(argument(0), argument(1));
    case R::Binary:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "this is a binary file, not text"));
    case R::TooManyRows:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "more than %1 rows of numbers")).arg(argument(0));
    case R::NoNumbers:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "no rows of numbers"));
    case R::OneRow:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "only one row of numbers"));
    case R::NotFinite:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "a number that is infinite or too large"));
    case R::BadNumber:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "a field that is no number"));
    case R::TooManyColumns:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "%1 numbers in a row (at most 2: wavelength and intensity)"))
            .arg(argument(0));
    case R::ColumnCount:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "%2 numbers instead of %1")).arg(argument(0), argument(1));
    case R::NotMonotonic:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the wavelength repeats or turns back"));
    case R::NotPositive:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the wavelength is not positive"));
    case R::PixelGap:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the pixel number is not a whole number one after the last"));
    }
    return {};
}

QString PhotoReason(const measured::PhotoFailure& failure) {
    using R = measured::PhotoFailureReason;
    switch (failure.Reason) {
    case R::Empty:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the photo has no pixels"));
    case R::TooLarge:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the photo of %1 x %2 has more than %3 megapixels"))
            .arg(failure.Width)
            .arg(failure.Height)
            .arg(measured::MaxPhotoPixels / 1'000'000);
    case R::NoBand:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the photo shows no bright band of a spectrum"));
    }
    return {};
}

QString FileReason(const platform::FileFailure& failure) {
    using R = platform::FileFailure::Reason;
    switch (failure.Why) {
    case R::CannotOpen:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "cannot open the file (%1)")).arg(failure.Detail);
    case R::NotAPicture:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the name says JPEG or PNG photo, but the file is none"));
    case R::CorruptPicture:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "a damaged photo (%1)")).arg(failure.Detail);
    case R::NotRegular:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "not a regular file (a folder, a pipe or a device)"));
    case R::TooLarge:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the file holds %1 bytes, more than %2")).arg(failure.Size).arg(failure.Limit);
    }
    return {};
}

}  // namespace

QString MeasuredFileFailureText(const QString& file, const platform::MeasuredFileFailure& failure) {
    return std::visit(
        [&](const auto& reason) -> QString {
            using T = std::decay_t<decltype(reason)>;
            if constexpr (std::is_same_v<T, measured::TextFailure>) {
                if (reason.Line > 0)
                    return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "%1, line %2: %3"))
                        .arg(file)
                        .arg(reason.Line)
                        .arg(TextReason(reason));
                return QStringLiteral("%1: %2").arg(file, TextReason(reason));
            } else if constexpr (std::is_same_v<T, measured::PhotoFailure>) {
                return QStringLiteral("%1: %2").arg(file, PhotoReason(reason));
            } else {
                return QStringLiteral("%1: %2").arg(file, FileReason(reason));
            }
        },
        failure);
}

QString SavedCalibrationFailureText(const QString& file, const measured::SavedCalibrationFailure& failure) {
    using R = measured::SavedCalibrationFailure::Reason;
    const QString key = QString::fromStdString(failure.Key);
    QString reason;
    switch (failure.Why) {
    case R::TooLarge:
        reason = Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the file is larger than %1 bytes: no saved calibration"))
                     .arg(measured::MaxSavedCalibrationBytes);
        break;
    case R::Binary: reason = Tr(QT_TRANSLATE_NOOP("MeasuredFile", "this is a binary file, not text")); break;
    case R::NotKeyValue: reason = Tr(QT_TRANSLATE_NOOP("MeasuredFile", "a line that is no key=value")); break;
    case R::Repeated: reason = Tr(QT_TRANSLATE_NOOP("MeasuredFile", "%1 is given twice")).arg(key); break;
    case R::BadValue: reason = Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the value of %1 does not read")).arg(key); break;
    case R::Missing: reason = Tr(QT_TRANSLATE_NOOP("MeasuredFile", "%1 is missing")).arg(key); break;
    case R::NewerFormat:
        reason = Tr(QT_TRANSLATE_NOOP("MeasuredFile", "saved by a newer version of the program"));
        break;
    }
    if (failure.Line > 0)
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "%1, line %2: %3")).arg(file).arg(failure.Line).arg(reason);
    return QStringLiteral("%1: %2").arg(file, reason);
}

QString CalibrationMismatchText(measured::CalibrationMismatch mismatch) {
    using M = measured::CalibrationMismatch;
    switch (mismatch) {
    case M::NeedsNone:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the spectrum is in nm already and needs no calibration"));
    case M::PhotoOrText:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the saved calibration was made on a photo and this is a text spectrum, or the other way round"));
    case M::ImageSize:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the saved calibration was made on a photo of another size (another camera or setting?)"));
    case M::BandElsewhere:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the spectrum's band lies outside the saved calibration's band (has the spectroscope moved?)"));
    case M::NotMonotonic:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the saved calibration turns back within this spectrum"));
    }
    return {};
}

QString AutoCalibrationFailureText(const measured::AutoCalibration& result, const measured::LampReference& lamp) {
    using S = measured::AutoStatus;
    QStringList symbols;
    for (int z : lamp.Elements) {
        const std::string_view symbol = elements::ElementTable.at(static_cast<std::size_t>(z - 1)).Symbol;
        symbols << QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
    }
    const QString name = lamp.Phosphors ? Tr(QT_TRANSLATE_NOOP("MeasuredFile", "a fluorescent lamp (%1 and phosphors)")).arg(symbols.join('+'))
                                        : symbols.join('+');
    switch (result.Status) {
    case S::Ok:
        return {};
    case S::TooFewPeaks:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "calibration failed: fewer than 3 peaks"));
    case S::NoReference:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "calibration failed: the reference has no lines in range"));
    case S::TooFewMatches:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "calibration failed: no scale puts more peaks on the lines of %1 than it has terms"))
            .arg(name);
    case S::NotSignificant:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "calibration failed: too few lines of %1 match (%2, where chance alone gives %3); is the lamp really %1?"))
            .arg(name)
            .arg(result.SignificantMatches)
            .arg(result.ChanceMatches, 0, 'f', 1);
    case S::StrongLinesMissing:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "calibration failed: the reference's strong lines have no peaks (a spectrum of something else?)"));
    case S::Unsteady:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "calibration failed: half the matched lines of %1 do not predict the other half (%2 nm apart where the fit leaves %3 nm)"))
            .arg(name)
            .arg(result.HeldOutRmsNm, 0, 'f', 2)
            .arg(result.RmsNm, 0, 'f', 2);
    case S::Ambiguous:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "calibration failed: two different scales fit the lines of %1 almost equally well; mark two lines by hand or choose the lamp's full reference"))
            .arg(name);
    case S::ColoursDisagree:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "calibration failed: the photo's colours put the lines of %1 elsewhere (a scale reversed or shifted?)"))
            .arg(name);
    }
    return {};
}

QString FitFailureText(measured::FitStatus status) {
    using S = measured::FitStatus;
    switch (status) {
    case S::Ok:
        return {};
    case S::TooFewPoints:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "at least 2 points are needed"));
    case S::SamePixel:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the points share their pixels"));
    case S::NotMonotonic:
        return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "the scale turns back: two pixels would share a wavelength"));
    }
    return {};
}

QString NeedsCalibrationText(const QString& file) {
    return Tr(QT_TRANSLATE_NOOP("MeasuredFile", "%1: a photo or a spectrum in pixels needs a calibration (--calibrate-with or --calibration)"))
        .arg(file);
}

}  // namespace shell
