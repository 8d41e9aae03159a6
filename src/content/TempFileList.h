#pragma once
// The list of temporary files that the program deletes when it ends: every
// temporary copy of a clip, picture or page, with its ".tmp" sibling.
// Entries may repeat; the list is only used for the deletion at exit.

#include <QString>
#include <QStringList>

class TempFileList {
public:
    // Creates the list with one fresh temporary file, as the first entry.
    TempFileList();
    // Deletes whatever is still listed.
    ~TempFileList();

    TempFileList(const TempFileList&) = delete;
    TempFileList& operator=(const TempFileList&) = delete;

    // Adds `fileName` and its ".tmp" sibling.
    void add(const QString& fileName);

    // A fresh temporary pair whose copy has `extension` (".mpg", ".jpg",
    // ".html"); both files exist, empty and private, when it returns. The
    // pair is listed at once, so that a copy whose deciphering or opening
    // fails is still removed at exit.
    QString newCopyName(const QString& extension);

    // Deletes every listed file, first added first, ignoring failures.
    void deleteAll();

    const QStringList& files() const { return m_files; }
    QString temporaryFolder() const { return m_temporaryFolder; }

private:
    QStringList m_files;
    QString m_temporaryFolder;
};
