#include "ui/measurement_messages.h"

#include <string_view>
#include <type_traits>

namespace shell {
namespace {

struct Pair {
    std::string_view Polish;
    std::string_view English;
};

QString Pick(const Pair& pair, int language) {
    const std::string_view text = language == 0 ? pair.Polish : pair.English;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString TextReason(const measured::TextFailure& failure, int language) {
    using R = measured::TextFailureReason;
    const auto argument = [&](std::size_t i) {
        return i < failure.Arguments.size() ? QString::number(failure.Arguments[i]) : QString();
    };
    switch (failure.Reason) {
    case R::TooLarge:
        return Pick({"plik ma %1 bajtów, więcej niż %2", "the file holds %1 bytes, more than %2"}, language)
            .arg(argument(0), argument(1));
    case R::Binary:
        return Pick({"to plik binarny, nie tekst", "this is a binary file, not text"}, language);
    case R::TooManyRows:
        return Pick({"więcej niż %1 wierszy liczb", "more than %1 rows of numbers"}, language).arg(argument(0));
    case R::NoNumbers:
        return Pick({"brak wierszy z liczbami", "no rows of numbers"}, language);
    case R::OneRow:
        return Pick({"tylko jeden wiersz liczb", "only one row of numbers"}, language);
    case R::NotFinite:
        return Pick({"liczba nieskończona lub za duża", "a number that is infinite or too large"}, language);
    case R::BadNumber:
        return Pick({"pole, które nie jest liczbą", "a field that is no number"}, language);
    case R::TooManyColumns:
        return Pick({"%1 liczb w wierszu (najwyżej 2: długość fali i natężenie)",
                     "%1 numbers in a row (at most 2: wavelength and intensity)"},
                    language)
            .arg(argument(0));
    case R::ColumnCount:
        return Pick({"%2 liczb zamiast %1", "%2 numbers instead of %1"}, language).arg(argument(0), argument(1));
    case R::NotMonotonic:
        return Pick({"długość fali powtarza się lub zawraca", "the wavelength repeats or turns back"}, language);
    case R::NotPositive:
        return Pick({"długość fali nie jest dodatnia", "the wavelength is not positive"}, language);
    }
    return {};
}

QString PhotoReason(const measured::PhotoFailure& failure, int language) {
    using R = measured::PhotoFailureReason;
    switch (failure.Reason) {
    case R::Empty:
        return Pick({"zdjęcie nie ma pikseli", "the photo has no pixels"}, language);
    case R::TooLarge:
        return Pick({"zdjęcie %1 x %2 ma więcej niż %3 megapikseli", "the photo of %1 x %2 has more than %3 megapixels"},
                    language)
            .arg(failure.Width)
            .arg(failure.Height)
            .arg(measured::MaxPhotoPixels / 1'000'000);
    case R::NoBand:
        return Pick({"na zdjęciu nie ma jasnego pasma widma", "the photo shows no bright band of a spectrum"},
                    language);
    }
    return {};
}

QString FileReason(const platform::FileFailure& failure, int language) {
    using R = platform::FileFailure::Reason;
    switch (failure.Why) {
    case R::CannotOpen:
        return Pick({"nie można otworzyć pliku (%1)", "cannot open the file (%1)"}, language).arg(failure.Detail);
    case R::NotAPicture:
        return Pick({"nazwa wskazuje zdjęcie JPEG lub PNG, ale plik nim nie jest",
                     "the name says JPEG or PNG photo, but the file is none"},
                    language);
    case R::CorruptPicture:
        return Pick({"uszkodzone zdjęcie (%1)", "a damaged photo (%1)"}, language).arg(failure.Detail);
    }
    return {};
}

}  // namespace

QString MeasuredFileFailureText(const QString& file, const platform::MeasuredFileFailure& failure, int language) {
    return std::visit(
        [&](const auto& reason) -> QString {
            using T = std::decay_t<decltype(reason)>;
            if constexpr (std::is_same_v<T, measured::TextFailure>) {
                if (reason.Line > 0)
                    return Pick({"%1, wiersz %2: %3", "%1, line %2: %3"}, language)
                        .arg(file)
                        .arg(reason.Line)
                        .arg(TextReason(reason, language));
                return QStringLiteral("%1: %2").arg(file, TextReason(reason, language));
            } else if constexpr (std::is_same_v<T, measured::PhotoFailure>) {
                return QStringLiteral("%1: %2").arg(file, PhotoReason(reason, language));
            } else {
                return QStringLiteral("%1: %2").arg(file, FileReason(reason, language));
            }
        },
        failure);
}

QString AutoCalibrationFailureText(const measured::AutoCalibration& result, int language) {
    using S = measured::AutoStatus;
    switch (result.Status) {
    case S::Ok:
        return {};
    case S::TooFewPeaks:
        return Pick({"kalibracja nieudana: mniej niż 3 piki", "calibration failed: fewer than 3 peaks"}, language);
    case S::NoReference:
        return Pick({"kalibracja nieudana: wzorzec nie ma linii w zakresie",
                     "calibration failed: the reference has no lines in range"},
                    language);
    case S::TooFewMatches:
        return Pick({"kalibracja nieudana: tylko %1 pików pasuje do linii wzorca (potrzeba 3)",
                     "calibration failed: only %1 peaks match the reference's lines (3 needed)"},
                    language)
            .arg(result.Matches.size());
    case S::StrongLinesMissing:
        return Pick({"kalibracja nieudana: brak pików przy silnych liniach wzorca (to widmo czegoś innego?)",
                     "calibration failed: the reference's strong lines have no peaks (a spectrum of something else?)"},
                    language);
    }
    return {};
}

QString FitFailureText(measured::FitStatus status, int language) {
    using S = measured::FitStatus;
    switch (status) {
    case S::Ok:
        return {};
    case S::TooFewPoints:
        return Pick({"potrzeba co najmniej 2 punktów", "at least 2 points are needed"}, language);
    case S::SamePixel:
        return Pick({"punkty leżą w tych samych pikselach", "the points share their pixels"}, language);
    case S::NotMonotonic:
        return Pick({"skala zawraca: dwa piksele miałyby tę samą długość fali",
                     "the scale turns back: two pixels would share a wavelength"},
                    language);
    }
    return {};
}

QString NeedsCalibrationText(const QString& file, int language) {
    return Pick({"%1: zdjęcie lub widmo w pikselach potrzebuje kalibracji (--calibrate-with lub --calibration)",
                 "%1: a photo or a spectrum in pixels needs a calibration (--calibrate-with or --calibration)"},
                language)
        .arg(file);
}

}  // namespace shell
