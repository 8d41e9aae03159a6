#pragma once
// The program's folders, found from the executable's own place; each name
// ends in "/".
//
// In an application folder (the executable beside its content, as build/app)
// all of them are that one folder. Installed, the executable stands in
// lib/velorin-oruk-pro and its content in ../../share/velorin-oruk-pro,
// read-only and shared by every user, and each user writes into folders of
// their own:
//   content    the enciphered content and the help; only read
//   working    the plain copies of content made while the program runs:
//              $XDG_RUNTIME_DIR/velorin-oruk-pro/plain, or without a runtime
//              folder $XDG_CACHE_HOME/velorin-oruk-pro/plain; private (0700)
//   user data  what the user keeps: scores.dat and the exception log;
//              $XDG_DATA_HOME/velorin-oruk-pro
// The review progress belongs to the user in either layout and always lives
// in the installed user data folder (PersonalDataFolder).
// Tests point them at temporary folders.

#include <QString>

struct ProgramFolders {
    QString content;
    QString working;
    QString userData;
    bool installed = false;
};

// The folders for an executable in `executableFolder`, from the layout
// around it and the environment. Creates nothing.
ProgramFolders programFoldersFor(const QString& executableFolder);

// The folder of the running executable.
QString ApplicationFolder();
QString ContentFolder();
// Made private on first use when installed; throws AppError when a private
// folder cannot be had there.
QString WorkingFolder();
// Made on first use when installed.
QString UserDataFolder();
// $XDG_DATA_HOME/velorin-oruk-pro (~/.local/share/velorin-oruk-pro when the
// variable is unset or relative), whatever the layout. Creates nothing.
QString PersonalDataFolder();
// True when content and working folders differ (an installed program).
bool isInstalledLayout();

// Every folder at `folder`, as an application folder; an empty name goes
// back to the executable's own folders.
void setApplicationFolder(const QString& folder);
void setProgramFolders(const ProgramFolders& folders);
