#pragma once
// The catalogue of content files: every file beside the program that the
// program deciphers, reads, writes or deletes is named here, and only here.
// Names are relative to the application folder, written with "\" separators
// and in the case the content was made with; contentPath() finds them on
// disk without regard to case. What is done with a file (deciphering,
// reading, deleting) belongs to the callers.

#include <QList>
#include <QString>

#include <optional>

// A table in the application folder.
struct ContentTable {
    QString enciphered;  // as shipped; empty for a file that ships plain or not at all
    QString plain;       // its plain copy, or the plain file itself
    QString holds;       // what it holds, in a few words
};

// The tip kinds by their kind code in the tips table ("KVX", "JPG", "HTM"),
// compared exactly.
enum class TipKind { Clip, Picture, Page, Unknown };
TipKind TipKindOf(const QString& kindCode);

namespace ContentCatalog {

// The tables deciphered into their plain copies at start-up.
ContentTable wordTree();
ContentTable tipTree();
ContentTable tipsTable();
ContentTable testRanges();
ContentTable testWords();
// The table of high scores: plain, the one table written for keeps.
ContentTable scoreTable();
// A plain text that earlier versions left in the application folder.
ContentTable leftoverText();

// The plain tables deleted when the user leaves, in the order of deletion.
// Some of them this program never makes: they are plain copies that
// earlier content left behind.
QList<ContentTable> plainTablesDeletedAtExit();

// The clip of a word: data\ + clip name + ".kvd". The Tutor's clip name is
// the word node's text in lower case (A to Z only); the Test's comes from
// its table of words as it stands.
QString wordClip(const QString& clipName);
// The folder of the word clips, and a clip's file name in it.
QString wordClipFolder();
QString wordClipFileName(const QString& clipName);
// The extension of a clip's deciphered temporary copy, word or tip alike.
QString clipCopyExtension();

// A tip's content: the enciphered file, Tips\ + name + the kind's
// extension, and the extension of its temporary copy.
struct TipContent {
    QString enciphered;
    QString copyExtension;
};
// For a name in lower case (A to Z only); none for an unknown kind.
std::optional<TipContent> tipContent(TipKind kind, const QString& name);

// A file of the Tips folder as a tip page names it (a picture, a page).
QString tipsFolderFile(const QString& path);
// The enciphered form of such a file: the encipher mark before the
// extension (Tips\hand(e).png for hand.png).
QString encipheredTipsFolderFile(const QString& path);

// The pictures of the program: images\ + name + ".jpg", a plain copy made
// at start-up from the enciphered images\ + name + "(e).jpg".
QString pictureFolder();
QString picture(const QString& name);
QString encipheredPicture(const QString& name);
// The mark in the name of an enciphered picture or page file: "(e)".
QString encipheredMark();

}
