#pragma once
// Runs the program's own loaders on one (possibly damaged) enciphered
// content file, in this process: the file is deciphered as the sections
// decipher it, then read by the code that reads that kind of content
// (a table's records, a tree into a category tree, a picture, a clip opened
// by the media device and stepped through frame by frame, a page loaded by
// the HTML viewer and painted).

#include <QByteArray>
#include <QString>

#include <functional>

enum class ContentKind { RangesTable, WordsTable, TipsTable, Tree, Picture, Clip, Page, Unknown };

// The kind of an enciphered file, by its name in the application folder.
ContentKind ContentKindOf(const QString& relativeName);
QString ContentKindName(ContentKind kind);

struct LoadOutcome {
    enum class Result { ClearError, Usable, UnexpectedError };
    Result result;
    QString detail;  // the error message, or what was loaded
};

// Changes the deciphered bytes before they are loaded.
using PlainDamage = std::function<QByteArray(const QByteArray& plain)>;

// Deciphers `enciphered` (a file named like the content file) into a plain
// copy in `scratchFolder`, damages that copy when `damage` is set, and loads
// it as `kind`. Errors of the program's own type are clear errors; anything
// else thrown is unexpected.
LoadOutcome LoadContentFile(ContentKind kind, const QString& enciphered, const QString& scratchFolder,
                            const PlainDamage& damage = {});
