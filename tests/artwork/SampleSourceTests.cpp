// The editable sources of the built-in sample content agree with each other:
// every word of the tree has its record, the numbers run 1..N in category
// blocks, the ranges cover those blocks, and every tip of the tree has its
// record and its media. (The built folder itself is checked by
// `oruk-pack check` as a test of its own.)

#include "oruk-sample/SampleSources.h"
#include "artwork/Artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {
QString SampleFolder()
{
    // Paths are built by plain concatenation, so the folder named by ORUK_SAMPLE_FOLDER has to end
    // with a separator for names such as "words.tsv" to land inside it.
    return QStringLiteral(ORUK_SAMPLE_FOLDER);
}

// Returns the lines of a sample source that carry data. The file is read as UTF-8 and split on
// '\n'. Blank or whitespace-only lines and lines whose first character is '#' are dropped, so
// header comments never count as records. A file that does not open is reported as a failure, and
// the result is then an empty list.
QStringList ContentLines(const QString& name)
{
    QFile file(SampleFolder() + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            lines << line;
    }
    return lines;
}

// One leaf of a tree file: its text with the indentation cut off, and the unindented line that
// opens its block.
struct TreeLeaf {
    QString text;
    QString topCategory;
};

// Leaves of an indented tree (tab or blank per level) with their top-level
// category.
QList<TreeLeaf> Leaves(const QString& name)
{
    const QStringList lines = ContentLines(name);
    QList<TreeLeaf> leaves;
    QString top;
    // A line is a leaf when the next line is not indented deeper, so the last line is always a
    // leaf. For "Animals", "\tcat", "\tdog" the leaves are cat and dog with top "Animals", and
    // "Animals" itself is skipped because it has a child.
    for (int i = 0; i < lines.size(); ++i) {
        // A tab and a blank each count as one level, so mixed indentation is compared only by
        // count.
        const auto level = [](const QString& line) {
            int count = 0;
            while (count < line.size() && (line[count] == '\t' || line[count] == ' '))
                ++count;
            return count;
        };
        const int depth = level(lines[i]);
        // top is set before the leaf test, so an unindented line without children is its own
        // category.
        if (depth == 0)
            top = lines[i];
        const bool hasChild = i + 1 < lines.size() && level(lines[i + 1]) > depth;
        if (!hasChild)
            leaves.append({lines[i].mid(depth), top});
    }
    return leaves;
}

// One record of words.tsv: field 0 is the number, field 2 the category and field 3 the text; field
// 1 is not kept.
struct Word {
    int number;
    QString category;
    QString text;
};

// Reads words.tsv in file order. A line with any field count but four is reported and skipped, so
// the checks that follow see one record fewer. A number that does not parse becomes 0 through
// toInt, and the numbering check then flags it.
QList<Word> Words()
{
    QList<Word> words;
    for (const QString& line : ContentLines("words.tsv")) {
        const QStringList fields = line.split('\t');
        EXPECT_EQ(fields.size(), 4) << line.toStdString();
        if (fields.size() == 4)
            words.append({fields[0].toInt(), fields[2], fields[3]});
    }
    return words;
}
}

// Leaves and records are paired by position, so the records must follow the tree's order and be
// numbered 1..N in that order.
TEST(SampleSources, EveryTreeWordHasItsRecordInCategoryOrder)
{
    const QList<TreeLeaf> leaves = Leaves("words.tree");
    const QList<Word> words = Words();
    ASSERT_EQ(leaves.size(), words.size());
    QSet<QString> seen;
    for (int i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].number, i + 1);
        EXPECT_EQ(words[i].text, leaves[i].text) << "line " << i + 1;
        EXPECT_EQ(words[i].category, leaves[i].topCategory) << words[i].text.toStdString();
        // The word text may hold at most 57 characters and the category at most 50.
        EXPECT_LE(words[i].text.size(), 57);
        EXPECT_LE(words[i].category.size(), 50);
        // Clip names are the words in lower case: two words must not share one.
        EXPECT_FALSE(seen.contains(words[i].text.toLower())) << words[i].text.toStdString();
        seen.insert(words[i].text.toLower());
    }
}

TEST(SampleSources, RangesCoverEachCategoryBlock)
{
    const QList<Word> words = Words();
    QMap<QString, std::pair<int, int>> blocks;
    QStringList order;
    // A new block starts whenever the category differs from the previous word's, and a category
    // that already has a block means its words are split. first is set once per block and second
    // on every word, so second ends at the block's last number; Animals 1..6 followed by Colours
    // 7..12 gives {1,6} and {7,12}.
    for (const Word& word : words) {
        if (order.isEmpty() || order.last() != word.category) {
            EXPECT_FALSE(blocks.contains(word.category)) << word.category.toStdString() << " is not one block";
            blocks[word.category].first = word.number;
            order << word.category;
        }
        blocks[word.category].second = word.number;
    }

    const QStringList ranges = ContentLines("ranges.tsv");
    // ranges.tsv holds one leading line covering all words, then one line per block in block
    // order.
    ASSERT_EQ(ranges.size(), order.size() + 1);
    EXPECT_EQ(ranges[0], QStringLiteral("1\t%1\tALL CATEGORIES").arg(words.size()));
    bool oneAboveFifty = false;
    for (int i = 0; i < order.size(); ++i) {
        const auto [first, last] = blocks[order[i]];
        EXPECT_EQ(ranges[i + 1], QStringLiteral("%1\t%2\t%3").arg(first).arg(last).arg(order[i]));
        // Every block must hold at least 11 words, and at least one block must hold more than 50.
        EXPECT_GE(last - first + 1, 11) << order[i].toStdString();
        oneAboveFifty = oneAboveFifty || last - first + 1 > 50;
    }
    EXPECT_TRUE(oneAboveFifty);
    EXPECT_GE(order.size(), 9) << "eight categories and the finger spelling";

    QStringList letters;
    for (const Word& word : words) {
        // The finger spelling category must hold exactly the letters A to Z, one per word, in file
        // order.
        if (word.category == "British Finger Spelling")
            letters << word.text;
    }
    EXPECT_EQ(letters.join(""), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(SampleSources, EveryTipHasItsRecordAndMedia)
{
    const auto tips = SampleSources::readTips(SampleFolder() + "tips.tsv");
    QMap<QString, QString> kinds;
    for (const auto& tip : tips) {
        // The key is the file name without its last extension, in upper case, so tree leaves find
        // their records regardless of case and extension. A later record with the same key
        // replaces an earlier one.
        kinds[QFileInfo(tip.fileName).completeBaseName().toUpper()] = tip.kind;
        if (tip.kind == "HTM") {
            // An HTM tip needs its page in tips/, and a lookup of every picture on that page by
            // base name must not throw.
            EXPECT_TRUE(QFile::exists(SampleFolder() + "tips/" + tip.fileName)) << tip.fileName.toStdString();
            const QStringList pictures = SampleSources::pagePictures(SampleFolder() + "tips/" + tip.fileName);
            for (const QString& picture : pictures)
                EXPECT_NO_THROW(Artwork::TipPicture(QFileInfo(picture).completeBaseName())) << picture.toStdString();
        } else if (tip.kind == "JPG") {
            EXPECT_NO_THROW(Artwork::TipPicture(QFileInfo(tip.fileName).completeBaseName()));
        } else {
            // Any kind other than HTM and JPG must be KVX. KVX tips are checked here only for
            // having a record.
            EXPECT_EQ(tip.kind, "KVX") << tip.fileName.toStdString();
        }
    }
    QSet<QString> kindsInTree;
    for (const TreeLeaf& leaf : Leaves("tips.tree")) {
        // For a leaf without a record, kinds.value gives an empty string, which lands in
        // kindsInTree and also breaks the set comparison below.
        EXPECT_TRUE(kinds.contains(leaf.text.toUpper())) << leaf.text.toStdString() << " has no record";
        kindsInTree.insert(kinds.value(leaf.text.toUpper()));
    }
    // The tips tree must reach all three kinds, and nothing else.
    EXPECT_EQ(kindsInTree, (QSet<QString>{"KVX", "JPG", "HTM"}));
}

TEST(SampleSources, APageShowsAPictureAndLinksToAnotherPage)
{
    // Captures the target of an <a href="..."> whose target ends in ".htm" and has no '#' anchor;
    // single-quoted attributes are not matched.
    const QRegularExpression link(R"re(<a\s+href="([^"#]+\.htm)")re");
    bool found = false;
    for (const auto& tip : SampleSources::readTips(SampleFolder() + "tips.tsv")) {
        if (tip.kind != "HTM")
            continue;
        const QString page = SampleFolder() + "tips/" + tip.fileName;
        QFile file(page);
        // ASSERT ends the whole test at the first page that cannot be opened.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << tip.fileName.toStdString();
        const auto match = link.match(QString::fromUtf8(file.readAll()));
        // Only a page that both links to a page and shows a picture counts, and its link must name
        // a file beside it in tips/. At least one such page must exist.
        if (match.hasMatch() && !SampleSources::pagePictures(page).isEmpty()) {
            EXPECT_TRUE(QFile::exists(SampleFolder() + "tips/" + match.captured(1))) << match.captured(1).toStdString();
            found = true;
        }
    }
    EXPECT_TRUE(found);
}
