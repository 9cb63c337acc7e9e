#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/settings/language.h"

namespace shell {

// What a run starts from: where the catalogue is, the screen and the locale.
struct StartupEnvironment {
    std::string CatalogPath;
    int ScreenDepth = 24;
    std::function<void(int)> Exit;  // ends the process; platform::ExitProcess in the program
    std::vector<std::string> CataloguePlacesLooked{};  // when no place held a catalogue
    Language SystemLanguage = Language::English;        // the locale's, which a first start in German or Ukrainian takes
};

}  // namespace shell
