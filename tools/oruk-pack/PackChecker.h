#pragma once
// `oruk-pack check APPFOLDER`: deciphers the tables of an application folder
// into a private temporary folder (removed afterwards) and lists what the
// program would miss: word-tree entries without a clip, range words without
// a record, records without a clip, tips without a record or a file, test
// categories too small for a test, and tables that are missing or cannot be
// deciphered.

#include <QString>
#include <QStringList>

struct CheckReport {
    QStringList problems;
    int wordEntries = 0;
    int wordRecords = 0;
    int ranges = 0;
    int tipEntries = 0;
};

// A test draws question count + 1 different words; the smallest question
// count is 5, so a category needs at least this many words.
inline constexpr int kSmallestTestCategory = 6;

CheckReport checkContent(const QString& appFolder, const QString& passphrase);
