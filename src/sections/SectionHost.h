#pragma once
// What the section forms need of the main window that owns them: the
// program's message box, the one clip player and the list of temporary
// files. The main window implements it; tests supply their own. Content is
// deciphered through content/DecryptContentFile.h, which knows the
// passphrase.

#include <QString>

class ClipPlayer;
class TempFileList;

class SectionHost {
public:
    virtual ~SectionHost() = default;

    // The program's message box; returns 1 for the left-hand button, 2 for
    // the right-hand one or the close box.
    virtual int ShowMessageBox(const QString& message, const QString& iconName, const QString& okCaption,
                               const QString& cancelCaption) = 0;

    virtual ClipPlayer& MediaPlayer() = 0;
    virtual TempFileList& TempFiles() = 0;
};
