#pragma once
// Builds a small enciphered application folder for tests of the main window
// and the sections: the word tree, the pictures and, on request, clips.

#include <QString>
#include <QList>
#include <QStringList>

class TempFolder;

// Enciphers `plain` bytes into `relativeName` under the folder.
void WriteEnciphered(const TempFolder& folder, const QString& relativeName, const QByteArray& plain);

// Every picture the program loads, as images\<name>(e).jpg.
void WriteEncipheredPictures(const TempFolder& folder);

// "treestruct(E).dat" holding `treeText` (lines separated by "\n", levels by tabs).
void WriteWordTree(const TempFolder& folder, const QString& treeText);

// A real 320 x 240 MPEG-1 clip of `frames` frames showing `label`,
// enciphered as `relativeName`; its plain clip is kept as "fixture-clips/" +
// label in lower case + ".mpg" in the folder's temporary area.
void WriteEncipheredClip(const TempFolder& folder, const QString& label, const QString& relativeName, int frames = 10);
// data\<word>.kvd for each word: such a clip of `frames` frames.
void WriteWordClips(const TempFolder& folder, const QStringList& words, int frames = 10);

struct FixtureWord {
    int number;
    QString category;
    QString word;
};
struct FixtureRange {
    int first;
    int last;
    QString name;
};

// "vranges(e).dat" and "vdata(e).dat" of the Test.
void WriteTestTables(const TempFolder& folder, const QList<FixtureRange>& ranges, const QList<FixtureWord>& words);

// A complete small folder: pictures, the tree below, clips for its words and
// the Test's tables over the same words (SmallTestRanges, SmallTestWords),
// and the tables of the small tips (TipsFixture.h).
void WriteSmallAppFolder(const TempFolder& folder);
QString SmallWordTree();
QList<FixtureRange> SmallTestRanges();
QList<FixtureWord> SmallTestWords();
