#pragma once

#include <QString>
#include <variant>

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
    };
    Reason Why = Reason::CannotOpen;
    QString Detail;
};

using MeasuredFileFailure = std::variant<FileFailure, measured::TextFailure, measured::PhotoFailure>;

// Opens a measured spectrum: a JPEG (libjpeg) or PNG (Qt) photo by its first
// bytes, else a text spectrum read whole only when it is within
// measured::MaxTextBytes. Every refusal comes back as a value.
std::variant<measured::Measurement, MeasuredFileFailure> OpenMeasurement(const QString& path);

}  // namespace platform
