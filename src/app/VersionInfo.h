#pragma once
// The program's version, as the status bar and the About box show it. It is
// built into the program from the project version.

#include <QString>

class TVersionInfo {
public:
    TVersionInfo();
    explicit TVersionInfo(QString fileVersion);

    // The "FileVersion" of the program, or an empty string when it has none.
    QString fileVersion() const { return m_fileVersion; }

private:
    QString m_fileVersion;
};
