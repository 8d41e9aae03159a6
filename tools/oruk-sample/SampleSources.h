#pragma once
// Reads what the sample generator needs from the editable tables: the words
// of words.tsv and the tips of tips.tsv, and the pictures that a tip page
// refers to. Blank lines and lines starting with "#" are skipped, as the
// content tool does; a malformed line is refused with its file and line.

#include <QString>
#include <QStringList>
#include <vector>

namespace SampleSources {

struct Tip {
    QString fileName;  // with extension, e.g. "Hand shapes.jpg"
    QString kind;      // "KVX", "JPG" or "HTM"
};

QStringList readWords(const QString& wordsTsv);
std::vector<Tip> readTips(const QString& tipsTsv);
// The picture file names that an HTML page refers to through <img src="...">.
QStringList pagePictures(const QString& pagePath);

}
