#include "platform/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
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

// A menu launch starts in the home folder (or the root): a file there named
// like the catalogue was not put there for this program.
bool IsStartedByHand(const QString& workingFolder, const QString& homeFolder) {
    const QString working = QDir::cleanPath(QDir(workingFolder).absolutePath());
    return working != QDir::rootPath() && (homeFolder.isEmpty() || working != QDir::cleanPath(QDir(homeFolder).absolutePath()));
}

}  // namespace

QString UserDataFolder() {
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Qt takes a relative XDG_DATA_HOME as it is; the XDG rules say to ignore it.
    if (data.isEmpty() || QDir::isRelativePath(data)) data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + QStringLiteral("/iridane"));
}

CatalogueLocation FindCatalogue(const QString& workingFolder, const QString& programFolder, const QString& homeFolder,
                                const QString& userDataFolder) {
    const QString name = QString::fromLatin1(catalogue::CatalogFileName);
    std::vector<QString> candidates;
    if (IsStartedByHand(workingFolder, homeFolder)) candidates.push_back(InFolder(workingFolder, name));
    if (!userDataFolder.isEmpty()) candidates.push_back(InFolder(userDataFolder, name));
    candidates.push_back(InFolder(InstalledData(programFolder), name));
    candidates.push_back(InFolder(programFolder, name));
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
    return FindCatalogue(QDir::currentPath(), QCoreApplication::applicationDirPath(), QDir::homePath(), UserDataFolder());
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
