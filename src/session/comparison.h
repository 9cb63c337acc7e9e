#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/failure.h"
#include "core/drawing/canvas.h"
#include "core/drawing/geometry.h"
#include "core/drawing/spectrum.h"
#include "core/settings/settings.h"

namespace session {

class Session;

// Two to four elements' spectra on the session's axis: each row drawn as the
// main band is (view, units, scale type, exposure, colouring), and the
// columns lit in two or more rows. The rows' elements and stages are the
// session's to keep; a row's lines are read when its element changes.
class Comparison {
public:
    Comparison(Session& session, shell::ComparisonSettings rows);

    const shell::ComparisonSettings& Rows() const { return rows_; }
    int RowCount() const { return rows_.RowCount; }
    const shell::ComparisonSettings::Row& Row(int index) const { return rows_.Rows[Slot(index)]; }

    // Commands; each that changes the rows saves them and tells the session's observers.
    bool AddRow();     // false at the most rows
    bool RemoveRow();  // false at the fewest
    void SetElement(int index, int z);
    void SetStage(int index, int stage, bool ticked);

    // A pass of the row onto its own canvas; the columns and the ruler are kept
    // for its description. A failure to read the row's lines comes back as a value.
    std::optional<catalogue::Failure> Draw(int index, drawing::Canvas& canvas, const drawing::Geometry& layout);
    // The lines of the row's element once it was drawn (nothing before).
    const catalogue::ElementLines* Lines(int index) const;
    const drawing::Columns& Columns(int index) const { return *drawn_[Slot(index)].Columns; }
    const drawing::RulerInput& Ruler(int index) const { return drawn_[Slot(index)].Ruler; }
    // The columns, in ascending order, lit in two or more of the shown rows' last passes.
    std::vector<int> Coincidences() const;

private:
    static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }
    void Changed();

    struct Drawn {
        catalogue::ElementLines Lines;
        int LoadedZ = 0;  // whose lines Lines holds; 0 before the first load
        std::unique_ptr<drawing::Columns> Columns = std::make_unique<drawing::Columns>();
        drawing::RulerInput Ruler;
    };

    Session& session_;
    shell::ComparisonSettings rows_;
    std::array<Drawn, shell::ComparisonSettings::MaxRows> drawn_;
};

}  // namespace session
