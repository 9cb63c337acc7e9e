#include "session/comparison.h"

#include <utility>

#include "core/inspection/coincidences.h"
#include "session/session.h"

namespace session {

Comparison::Comparison(Session& session, shell::ComparisonSettings rows) : session_(session), rows_(std::move(rows)) {}

void Comparison::Changed() {
    session_.SaveComparison(rows_);
    session_.Notify(Change::Comparison);
}

bool Comparison::AddRow() {
    if (rows_.RowCount >= shell::ComparisonSettings::MaxRows) return false;
    ++rows_.RowCount;
    Changed();
    return true;
}

bool Comparison::RemoveRow() {
    if (rows_.RowCount <= shell::ComparisonSettings::MinRows) return false;
    --rows_.RowCount;
    Changed();
    return true;
}

void Comparison::SetElement(int index, int z) {
    rows_.Rows[Slot(index)].Z = z;
    Changed();
}

void Comparison::SetStage(int index, int stage, bool ticked) {
    rows_.Rows[Slot(index)].Stages[static_cast<std::size_t>(stage)] = ticked;
    Changed();
}

std::optional<catalogue::Failure> Comparison::Draw(int index, drawing::Canvas& canvas,
                                                   const drawing::Geometry& layout) {
    Drawn& drawn = drawn_[Slot(index)];
    const shell::ComparisonSettings::Row& row = rows_.Rows[Slot(index)];
    std::optional<catalogue::Failure> failure;
    if (drawn.LoadedZ != row.Z) {
        drawn.Lines = session_.LoadLines(row.Z, failure);
        drawn.LoadedZ = row.Z;
    }
    drawing::SpectrumInput input = session_.SpectrumInputFor(layout);
    input.Lines = drawn.Lines;
    input.Stages = row.Stages;
    drawing::DrawSpectrum(input, *drawn.Columns, canvas);
    drawn.Ruler = input.Ruler;
    return failure;
}

const catalogue::ElementLines* Comparison::Lines(int index) const {
    const Drawn& drawn = drawn_[Slot(index)];
    return drawn.LoadedZ == rows_.Rows[Slot(index)].Z ? &drawn.Lines : nullptr;
}

std::vector<int> Comparison::Coincidences() const {
    std::vector<const drawing::Columns*> shown;
    for (int i = 0; i < rows_.RowCount; ++i) shown.push_back(drawn_[Slot(i)].Columns.get());
    return inspection::CoincidentColumns(shown);
}

}  // namespace session
