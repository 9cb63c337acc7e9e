#pragma once

#include <QString>
#include <string>

#include "core/catalogue/record.h"
#include "core/drawing/spectrum.h"
#include "core/inspection/description.h"
#include "core/settings/language.h"
#include "core/version.h"
#include "core/view/navigation.h"
#include "export/citation.h"

namespace shell {

// The program's name and version, the same in every language.
inline const QString ApplicationTitle = QStringLiteral("Iridane");
inline const QString MainCaption = QStringLiteral("Iridane ") + QString::fromLatin1(version::Short);
inline const QString BuildLabel = QStringLiteral("Build ") + QString::fromLatin1(version::Full);
// Where the figures come from, as the help page cites it: a title, in English in every language.
inline const QString NistCitation = QString::fromUtf8(exporting::NistCitation);

// The application's wording of what the core reports as message identifiers,
// in the interface language installed (see ui/language.h).

// The units' symbol as this language writes it ("nm", Ukrainian "нм"; "Å").
QString UnitSymbol(view::Units units);

// The word on the start button's picture, which screen readers read as its name.
QString StartCaption();

// The stage boxes' words: "neutral" (index 0) .. "quadruply ionized"; empty outside.
QString StageName(int index);
// The scale and units buttons' captions.
QString ScaleTypeCaption(view::Scale scale);
QString ScaleUnitsCaption(view::Units units);

struct OutcomeTexts {
    QString StatusLine;
    QString Description;
};
OutcomeTexts SpectrumOutcomeTexts(drawing::SpectrumOutcome outcome);

struct WarningTexts {
    QString Text;
    QString Caption;  // "Warning!"
};
// Nothing for ZoomRefusal::None.
WarningTexts ZoomWarning(view::ZoomRefusal refusal);
QString WarningCaption();

// A remark word of the catalogue (inspection::RemarkWords) in the interface language.
QString RemarkText(const std::string& word);
// The description panel's text of a column; empty for DescriptionKind::None.
QString DescriptionText(const inspection::ColumnDescription& description);

// A language in its own name ("Deutsch"), as lists of languages show it in every language.
QString NativeLanguageName(Language language);

// Hints are "short|long": the short part is the tooltip, the long part goes to
// the status line. A hint without a bar is used for both parts.
struct HintParts {
    QString Short;
    QString Long;
};
HintParts SplitHint(const QString& hint);
// The main window's hints are translated in the context "Hint".
QString TranslatedHint(const char* source);

}  // namespace shell
