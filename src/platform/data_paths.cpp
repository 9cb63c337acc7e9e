#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/catalogue/record.h"

namespace platform {

namespace {

// The installed data relative to the executable's folder: <prefix>/bin -> <prefix>/share/iridane.
constexpr char InstalledDataFromProgram[] = "../share/iridane";
constexpr char BuildTreeResources[] = "resources";

QString InFolder(const QString& folder, const QString& name) {
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

QString InstalledData(const QString& programFolder) {
    return InFolder(programFolder, QString::fromLatin1(InstalledDataFromProgram));
}

}  // namespace

CatalogueLocation FindCatalogue(const QString& workingFolder, const QString& programFolder) {
    const QString name = QString::fromLatin1(catalogue::CatalogFileName);
    const QString candidates[] = {InFolder(workingFolder, name), InFolder(InstalledData(programFolder), name),
                                  InFolder(programFolder, name)};
    CatalogueLocation location;
    for (const QString& candidate : candidates) {
        // Anything of that name counts, a broken file too: its open reports what is wrong with it.
        if (QFileInfo::exists(candidate)) return {candidate.toStdString(), {}};
        const std::string place = candidate.toStdString();
        if (std::find(location.PlacesLooked.begin(), location.PlacesLooked.end(), place) ==
            location.PlacesLooked.end())
            location.PlacesLooked.push_back(place);
    }
    location.Path = location.PlacesLooked.front();
    return location;
}

CatalogueLocation FindCatalogue() {
    return FindCatalogue(QDir::currentPath(), QCoreApplication::applicationDirPath());
}

QString ResourceDir(const QString& programFolder) {
    const QString beside = InFolder(programFolder, QString::fromLatin1(BuildTreeResources));
    if (QFileInfo(beside).isDir()) return beside;
    const QString installed = InstalledData(programFolder);
    return QFileInfo(installed).isDir() ? installed : beside;
}

QString ResourceDir() {
    return ResourceDir(QCoreApplication::applicationDirPath());
}

QString TranslationsDir() { return ResourceDir() + QStringLiteral("/translations"); }

QString ApplicationId() {
    return QStringLiteral(IRIDANE_APP_ID);
}

}  // namespace platform
