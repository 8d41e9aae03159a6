#pragma once
// What the section forms need of the main window that owns them: the content
// cipher, the program's message box, the one clip player and the list of
// temporary files. The main window implements it; tests supply their own.

#include "content/DecryptContentFile.h"
#include "content/SharedPlainCopy.h"

#include <QString>

class ClipPlayer;
class TempFileList;

class SectionHost {
public:
    virtual ~SectionHost() = default;

    // Derives the key from `passphrase` again and deciphers `source` into
    // `destination`. Errors are not caught here.
    virtual void DecryptContentFile(const QString& passphrase, const QString& source, const QString& destination) = 0;

    // Deciphers a table that other runs share (SharedPlainCopy.h).
    void DecryptSharedTable(const QString& source, const QString& destination)
    {
        makeSharedPlainCopy([this](const QString& from, const QString& to) { DecryptContentFile(kContentPassphrase, from, to); },
                            source, destination);
    }

    // The program's message box; returns 1 for the left-hand button, 2 for
    // the right-hand one or the close box.
    virtual int ShowMessageBox(const QString& message, const QString& iconName, const QString& okCaption,
                               const QString& cancelCaption) = 0;

    virtual ClipPlayer& MediaPlayer() = 0;
    virtual TempFileList& TempFiles() = 0;
};
