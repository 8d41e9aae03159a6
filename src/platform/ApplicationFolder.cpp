/*
 * Works out the program's content, working and user data folders from where the executable lies
 * and from the XDG environment. The result is computed once, cached in a function-local Folders,
 * and can be replaced by setProgramFolders or setApplicationFolder. In the installed layout, the
 * working folder is made private and the user data folder is made on first request, and flags in
 * the same state keep that from being repeated. Outside it, all three folders are the executable's
 * own folder.
 */
#include "platform/ApplicationFolder.h"

#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {
const QString kName = QStringLiteral("velorin-oruk-pro");

// Cached folders, plus whether each per-user folder has already been made; every reset clears the
// flags, so new folders get made again.
struct Folders {
    std::optional<ProgramFolders> folders;
    bool workingMade = false;
    bool userDataMade = false;
};

Folders& current()
{
    static Folders folders;
    return folders;
}

QString withTrailingSlash(QString folder)
{
    // cleanPath drops any trailing slash except the root "/", hence the check before adding one.
    folder = QDir::cleanPath(folder);
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

// An XDG base folder: the variable when it holds an absolute path (relative
// ones are to be ignored), else the fallback under the home folder.
QString baseFolder(const char* variable, const QString& fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::homePath() + '/' + fallbackUnderHome;
}

const ProgramFolders& folders()
{
    Folders& state = current();
    if (!state.folders)
        state.folders = programFoldersFor(QCoreApplication::applicationDirPath());
    return *state.folders;
}
}

ProgramFolders programFoldersFor(const QString& executableFolder)
{
    const QString executable = QDir::cleanPath(executableFolder);
    const QString shared = QDir::cleanPath(executable + QStringLiteral("/../../share/") + kName);
    // Counts as installed only when the executable folder ends in lib/ plus the program name and
    // the share folder two levels up exists. Otherwise every folder is the executable's own.
    const bool installed =
        executable.endsWith(QStringLiteral("/lib/") + kName) && QFileInfo(shared).isDir();
    if (!installed) {
        const QString here = withTrailingSlash(executable);
        return {here, here, here, false};
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The runtime folder is used only when it is absolute and exists; otherwise the user cache
    // folder is used.
    const QString workingBase = QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()
                                    ? QDir::cleanPath(runtime)
                                    : userCacheFolder();
    return {withTrailingSlash(shared), withTrailingSlash(workingBase + '/' + kName + QStringLiteral("/plain")),
            PersonalDataFolder(), true};
}

QString ApplicationFolder()
{
    // Does not compute the folders. Only folders already set in the non-installed layout replace
    // the executable's own folder.
    if (current().folders && !current().folders->installed)
        return current().folders->content;
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}

QString ContentFolder()
{
    return folders().content;
}

QString WorkingFolder()
{
    const ProgramFolders& all = folders();
    Folders& state = current();
    // The private folder is required once per folder set; a throw leaves the flag false, so the
    // next call tries again.
    if (all.installed && !state.workingMade) {
        requirePrivateFolder(all.working);
        state.workingMade = true;
    }
    return all.working;
}

QString UserDataFolder()
{
    const ProgramFolders& all = folders();
    Folders& state = current();
    if (all.installed && !state.userDataMade) {
        // A folder that cannot be made shows when its files are written.
        makePrivateFolder(all.userData);
        state.userDataMade = true;
    }
    return all.userData;
}

QString PersonalDataFolder()
{
    return withTrailingSlash(baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + '/' + kName);
}

bool isInstalledLayout()
{
    return folders().installed;
}

void setApplicationFolder(const QString& folder)
{
    if (folder.isEmpty()) {
        // Clearing the state makes the next lookup compute the folders from the executable again.
        current() = {};
        return;
    }
    const QString here = withTrailingSlash(folder);
    setProgramFolders({here, here, here, false});
}

void setProgramFolders(const ProgramFolders& folders)
{
    // Resetting first also clears the made-folder flags left from the previous set.
    current() = {};
    current().folders = folders;
}
