#pragma once

#include <QString>
#include <string>
#include <vector>

namespace platform {

// Where the program finds what it reads. A build tree keeps the catalogue and
// the resources beside the executable; an installed program keeps them in
// <prefix>/share/iridane for <prefix>/bin/iridane. Both are found from the
// executable's own folder, so that an installed tree still works after it has
// been moved or unpacked anywhere.

struct CatalogueLocation {
    std::string Path;                       // the file the readers open
    std::vector<std::string> PlacesLooked;  // every place tried, when none of them held a catalogue
};

// The catalogue of the working folder first, so that one's own wins, but only
// for a run started there by hand: not when the working folder is the home
// folder or the root, where a menu launch starts. Then the user's own in
// userDataFolder, the installed one, and the one beside the executable. When
// there is none, the first place's (whose open then fails) and the places looked.
CatalogueLocation FindCatalogue(const QString& workingFolder, const QString& programFolder,
                                const QString& homeFolder = {}, const QString& userDataFolder = {});
// From the current folder, the running executable's, the home folder and UserDataFolder().
CatalogueLocation FindCatalogue();
// $XDG_DATA_HOME/iridane (~/.local/share/iridane when unset or relative).
QString UserDataFolder();

// The folder of the pictures and help pages: beside the executable, else the
// installed one; the first when neither exists, so that what is missing is named there.
QString ResourceDir(const QString& programFolder);
QString ResourceDir();
// The compiled translations (.qm), in the resources' folder.
QString TranslationsDir();

// The name the desktop knows the program by: its desktop entry, metainfo and icon.
QString ApplicationId();

}  // namespace platform
