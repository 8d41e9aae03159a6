#pragma once
// A word list as a text file, as a teacher hands it to a class: UTF-8, a
// first line "# list: NAME", then one word a line.
//
// Reading takes UTF-8 with or without a byte order mark, or Windows-1252
// when the bytes are not valid UTF-8; CR LF or LF. Blanks around a word are
// dropped, and empty lines and "# list:" lines are skipped. An empty file, a
// file with no words, or a binary one (NUL bytes) throws AppError.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct WordListText {
    QString name;  // from the "# list:" line; empty when the file has none
    QStringList words;
};

namespace WordListFile {

QByteArray toBytes(const QString& name, const QStringList& words);
// Writes the file whole or not at all.
void write(const QString& path, const QString& name, const QStringList& words);

// `fileName` names the file in error messages.
WordListText parse(const QByteArray& bytes, const QString& fileName);
WordListText read(const QString& path);

// A file name for the list: characters a file name cannot hold become "_".
QString suggestedFileName(const QString& listName);

} // namespace WordListFile
