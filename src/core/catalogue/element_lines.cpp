#include "core/catalogue/element_lines.h"

#include <algorithm>

#include "core/catalogue/reader.h"

namespace catalogue {

SpectralLine ParseLine(const CatalogRecord& record) {
    SpectralLine line;
    line.Wavelength = record.Wavelength();
    line.Intensity = record.Intensity();
    line.Stage = record.Stage();
    line.Medium = record.Medium();
    std::copy_n(&record.Bytes[RemarksOffset], RemarksWidth, line.Remarks.begin());
    return line;
}

ElementLines LoadElementLines(const std::string& path, const ElementIndex& index, int z, FailureReporter& reporter) {
    ElementLines lines;
    const ElementSlice slice = SliceOf(index, z);
    if (slice.ByteLimit != 0 && index[ElementCount] >= slice.FirstRecord)
        lines.reserve(std::min<std::uint64_t>(slice.ByteLimit / RecordSize, index[ElementCount] - slice.FirstRecord));
    ReadRecords(path, slice.FirstRecord, slice.ByteLimit, ReaderKind::Range, reporter,
                [&](const CatalogRecord& record) { lines.push_back(ParseLine(record)); });
    return lines;
}

ElementRange RangeOfLines(std::span<const SpectralLine> lines, view::Units units) {
    // The first wavelength starts the minimum; a later one is compared with the
    // maximum only when it does not lower the minimum, and a zero minimum
    // counts as none yet.
    double min = 0.0, max = 0.0;
    for (const SpectralLine& line : lines) {
        const double w = line.Wavelength;
        if (min == 0.0) min = w;
        if (w < min)
            min = w;
        else if (w > max)
            max = w;
    }
    return RangeFromExtremes(min, max, units);
}

}  // namespace catalogue
