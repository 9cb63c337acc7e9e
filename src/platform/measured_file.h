#pragma once

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

#include "core/measured/measured_formats.h"
#include "core/measured/measurement.h"
#include "core/measured/photo_band.h"
#include "core/measured/text_reader.h"

namespace platform {

// Why a file could not be handed to a spectrum reader at all.
struct FileFailure {
    enum class Reason {
        CannotOpen,      // Detail: the system's reason
        NotAPicture,     // named as a JPEG or PNG picture, but its bytes are none
        CorruptPicture,  // Detail: the decoder's reason
        NotRegular,      // a folder, a FIFO or a device: nothing a spectrum is read from
        TooLarge,        // Size: the file's bytes, above Limit
    };
    Reason Why = Reason::CannotOpen;
    QString Detail;
    quint64 Size = 0;
    quint64 Limit = 0;
};

using MeasuredFileFailure = std::variant<FileFailure, measured::TextFailure, measured::PhotoFailure>;

// The formats of measured files: the core's text format and the JPEG (libjpeg)
// and PNG (libpng) decoders.
const measured::FormatRegistry& MeasuredFormats();

// The bytes of a regular file up to limit + 1 (more than limit: too large),
// never waiting on a FIFO or reading a device; or why not.
std::variant<std::vector<std::uint8_t>, FileFailure> ReadRegularFile(const QString& path, std::uint64_t limit);

// Opens a measured spectrum: only a regular file (never waiting on a FIFO or
// reading a device), its format sniffed from its first bytes, read whole only
// when it is within its format's bound. Every refusal comes back as a value.
std::variant<measured::Measurement, MeasuredFileFailure> OpenMeasurement(const QString& path);

}  // namespace platform
