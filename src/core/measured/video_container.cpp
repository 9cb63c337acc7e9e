#include "core/measured/video_container.h"

namespace measured {

VideoContainer SniffVideoContainer(std::string_view b) {
    if (b.size() >= 8 && b.substr(4, 4) == "ftyp") return VideoContainer::Mp4;
    if (b.size() >= 4 && b.substr(0, 4) == std::string_view("\x1A\x45\xDF\xA3", 4)) return VideoContainer::Matroska;
    if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "AVI ") return VideoContainer::Avi;
    return VideoContainer::None;
}

}  // namespace measured
