#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/catalogue/stages.h"
#include "core/settings/language.h"
#include "core/view/scale.h"
#include "core/settings/dialogs.h"
#include "core/settings/store.h"

namespace shell {

constexpr std::int32_t Yellow = 65535;  // red in the lowest byte, then green, then blue

struct Settings {
    bool DarkerBorderColors = true;  // CheckBox1_Checked
    bool LogScale = false;           // CheckBox2_Checked
    bool ShowClock = true;           // CheckBox4_Checked
    view::LogBase LogBase = view::LogBase::Log10;  // RadioGroup1_ItemIndex: 0 log10, 1 ln
    Language InterfaceLanguage = Language::Polish;  // InterfaceLanguageCode, and RadioGroup2_ItemIndex: 0 Polish, 1 English
    view::Units ScaleUnits = view::Units::Nanometres;  // RadioGroup3_ItemIndex: 0 nanometres, 1 Angstroms
    std::int32_t RulerColor = Yellow;  // Panel1_Color
    bool AbsorptionView = false;     // AbsorptionView: dark lines on the rainbow

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The comparison window's rows: how many are shown, and each row's element and
// ticked stages (the rows beyond the count keep theirs for when they come back).
struct ComparisonSettings {
    static constexpr int MinRows = 2;
    static constexpr int MaxRows = 4;
    struct Row {
        int Z = 1;
        catalogue::Stages Stages{true, false, false, false, false};
        friend bool operator==(const Row&, const Row&) = default;
    };
    int RowCount = MinRows;
    std::array<Row, MaxRows> Rows{Row{1}, Row{2}, Row{10}, Row{11}};

    friend bool operator==(const ComparisonSettings&, const ComparisonSettings&) = default;
};

// Missing or unreadable values keep the defaults.
ComparisonSettings RestoreComparison(const KeyValueStore& store);
// On a failed write shows the error under the caption "Iridane" and returns false.
bool SaveComparison(const ComparisonSettings& settings, KeyValueStore& store, Dialogs& dialogs);

void RestoreSettings(Settings& settings, const KeyValueStore& store);
// On a failed write shows the error under the caption "Iridane" and returns false; the program goes on.
bool SaveSettings(const Settings& settings, KeyValueStore& store, Dialogs& dialogs);
// Validates (asking if need be) the stored language and returns it. On the
// first start a German or Ukrainian system language is taken without asking;
// any other gets the question, which offers Polish and English. A store that
// cannot be written shows its message and gives nothing: the program ends.
std::optional<Language> ReadStoredLanguage(Settings& settings, KeyValueStore& store, Dialogs& dialogs,
                                           Language systemLanguage);
// The stored language as it is, without asking; nothing when the store holds none.
std::optional<Language> StoredLanguage(const KeyValueStore& store);

}  // namespace shell
