#include "ui/texts.h"

#include <QCoreApplication>
#include <iterator>

#include "core/view/axis.h"
#include "session/qt_environment.h"

namespace shell {

namespace {

constexpr const char* StageNames[] = {
    QT_TRANSLATE_NOOP("Stage", "neutral"),        QT_TRANSLATE_NOOP("Stage", "singly ionised"),
    QT_TRANSLATE_NOOP("Stage", "doubly ionised"), QT_TRANSLATE_NOOP("Stage", "triply ionised"),
    QT_TRANSLATE_NOOP("Stage", "quadruply ionised"),
};

// The stage as the description's sentence declines it, which may differ from the box's word.
constexpr const char* StageWordsInDescription[] = {
    QT_TRANSLATE_NOOP("Description", "neutral"),        QT_TRANSLATE_NOOP("Description", "singly ionised"),
    QT_TRANSLATE_NOOP("Description", "doubly ionised"), QT_TRANSLATE_NOOP("Description", "triply ionised"),
    QT_TRANSLATE_NOOP("Description", "quadruply ionised"),
};

QString Translate(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

QString StageWordInDescription(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(StageWordsInDescription))) return {};
    return Translate("Description", StageWordsInDescription[index]);
}

QString SingleLineText(const inspection::ColumnDescription& d) {
    //: %1: the stage word ("neutral", "singly ionised"...), %2: the intensity.
    QString text = QCoreApplication::translate("Description", "1 spectral line of the %1 atom, with a relative intensity of %2")
                       .arg(StageWordInDescription(d.StageIndex), QString::number(d.IntensitySum)) +
                   QLatin1Char('\n');
    const QString wavelength = QString::fromStdString(d.Wavelength);
    text += (d.InAir ? QCoreApplication::translate("Description", "The wavelength of this line in air is %1")
                     : QCoreApplication::translate("Description", "The wavelength of this line in vacuum is %1"))
                .arg(wavelength) +
            QLatin1Char('\n');
    if (d.Remarks.empty()) return text;
    text += QCoreApplication::translate("Description", "Additional information:") + QLatin1Char('\n');
    for (const std::string& word : d.Remarks) text += RemarkText(word) + QLatin1Char('\n');
    return text;
}

QString SeveralLinesText(const inspection::ColumnDescription& d) {
    const int count = static_cast<int>(d.LineCount);
    const QString sum = QString::number(d.IntensitySum);
    // Each language's plural rule words the count ("22 linie", "25 linii").
    const QString lines =
        QCoreApplication::translate("Description", "%n spectral lines with a total relative intensity of %1", nullptr, count);
    return lines.arg(sum) + QLatin1Char('\n') +
           QCoreApplication::translate("Description", "You can select and enlarge this area to increase the details.");
}

}  // namespace

QString StageName(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(StageNames))) return {};
    return Translate("Stage", StageNames[index]);
}

QString StartCaption() {
    //: The word on the start button's picture; keep it short (it is drawn in 76 pixels).
    return QCoreApplication::translate("StartButton", "Start");
}

QString UnitSymbol(view::Units units) {
    return QString::fromStdString(::session::InterfaceUnitSuffix(units)).trimmed();
}

QString ScaleTypeCaption(view::Scale scale) {
    if (scale == view::Scale::Log10) return QCoreApplication::translate("ScaleButton", "scale type: log10");
    if (scale == view::Scale::Ln) return QCoreApplication::translate("ScaleButton", "scale type: ln");
    return QCoreApplication::translate("ScaleButton", "scale type: linear");
}

QString ScaleUnitsCaption(view::Units units) {
    return units == view::Units::Angstroms ? QCoreApplication::translate("ScaleButton", "units: Angstroms")
                                         : QCoreApplication::translate("ScaleButton", "units: nanometres");
}

OutcomeTexts SpectrumOutcomeTexts(drawing::SpectrumOutcome outcome) {
    if (outcome == drawing::SpectrumOutcome::LinesShown)
        return {QCoreApplication::translate("Spectrum", "OK."),
                QCoreApplication::translate("Spectrum",
                                            "Move mouse over one of the visible spectral lines to get further information")};
    return {QCoreApplication::translate("Spectrum", "No lines to display with such line type choice and spectrum range."),
            QCoreApplication::translate("Spectrum",
                                        "No lines to display with such line type choice and spectrum range. Try "
                                        "increasing the range (i.e. zoom out of the spectrum) or choose more line "
                                        "types of the element.")};
}

QString WarningCaption() { return QCoreApplication::translate("Warning", "Warning!"); }

WarningTexts ZoomWarning(view::ZoomRefusal refusal) {
    switch (refusal) {
        case view::ZoomRefusal::SpanTooSmall:
            return {QCoreApplication::translate("Warning",
                                                "Further zooming in is pointless, and might even be dangerous for the "
                                                "stability of the program. Action cancelled."),
                    WarningCaption()};
        case view::ZoomRefusal::RangeTooSmall:
            return {QCoreApplication::translate(
                        "Warning",
                        "Zooming into such a small range might be dangerous for the stability of the program. Action "
                        "cancelled."),
                    WarningCaption()};
        case view::ZoomRefusal::None:
            break;
    }
    return {};
}

QString RemarkText(const std::string& word) { return QCoreApplication::translate("Remark", word.c_str()); }

QString DescriptionText(const inspection::ColumnDescription& description) {
    switch (description.Kind) {
        case inspection::DescriptionKind::None:
            return {};
        case inspection::DescriptionKind::SingleLine:
            return SingleLineText(description);
        case inspection::DescriptionKind::FewLines:
        case inspection::DescriptionKind::ManyLines:
            return SeveralLinesText(description);
    }
    return {};
}

QString NativeLanguageName(Language language) {
    const std::string_view name = RowOf(language).NativeName;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

HintParts SplitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}

QString TranslatedHint(const char* source) { return QCoreApplication::translate("Hint", source); }

}  // namespace shell
