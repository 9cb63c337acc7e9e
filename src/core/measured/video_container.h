#pragma once

#include <string_view>

namespace measured {

enum class VideoContainer { None, Mp4, Matroska, Avi };

// The container a file's first bytes announce: an ISO base media box 'ftyp'
// (MP4, MOV, 3GP), Matroska's EBML header (MKV, WebM) or RIFF AVI.
VideoContainer SniffVideoContainer(std::string_view firstBytes);

}  // namespace measured
