/*
 * Tests for CategoryTree, each on a tree file written to a scratch folder. They cover loading
 * levels from indentation, a bad level jump, a missing file, image indexes, filtering by word and
 * depth-first walking. describe turns a tree into indented text, one node a line, so a whole tree
 * is checked with one string compare. loaded builds a fresh tree from given bytes and catches
 * AppError, so the nodes loaded before a failure can still be checked.
 */
#include "TempFolder.h"

#include "platform/AppError.h"
#include "sections/CategoryTree.h"

#include <gtest/gtest.h>

namespace {
// The tree as text: one node a line, two blanks a level; entries marked "*".
QString describe(const CategoryTree& tree)
{
    QStringList lines;
    // std::function, not auto, so the lambda can call itself for each child.
    std::function<void(QTreeWidgetItem*, int)> visit = [&](QTreeWidgetItem* node, int depth) {
        lines << QString(depth * 2, ' ') + node->text(0) + (CategoryTree::isEntry(node) ? "*" : "");
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i), depth + 1);
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        visit(tree.topLevelItem(i), 0);
    return lines.join('\n');
}

QString loaded(const TempFolder& folder, const QByteArray& file, QString* error = nullptr)
{
    // A new tree for each call, so no nodes carry over from an earlier case.
    CategoryTree tree("trvFiles", TreeEntryKind::Word, nullptr);
    const QString path = folder.write("tree.dat", file);
    try {
        tree.LoadTreeFile(path);
    } catch (const AppError& e) {
        if (error)
            *error = e.message();
    }
    return describe(tree);
}
}

TEST(CategoryTree, LoadsLevelsFromTabsAndBlanksAlike)
{
    TempFolder folder;
    struct Case { QByteArray file; QString tree; };
    // Each tab or blank counts as one level, so " \t" is level 2. Lines may end in \n, \r\n or a
    // lone \r. Indenting the first line still gives a top-level node. A second empty line at the
    // end adds an empty entry, and trailing blanks are kept.
    const Case cases[] = {
        {"A\r\n\ta1\r\n\ta2\r\nB\r\n", "A\n  a1*\n  a2*\nB*"},
        {"A\n a1\n\t\tdeep\nB", "A\n  a1\n    deep*\nB*"},
        {"\tfirst\nsecond\n", "first*\nsecond*"},
        {"A\r\ta1\r \tx\n  y\rB\r\n\r\n", "A\n  a1\n    x*\n    y*\nB*\n*"},
        {"A\n\tb\n\t\tc\nd", "A\n  b\n    c*\nd*"},
        {"keep trailing  \n", "keep trailing  *"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loaded(folder, c.file), c.tree) << c.file.toStdString();
}

TEST(CategoryTree, LevelJumpStopsTheLoadAndKeepsTheNodesBefore)
{
    TempFolder folder;
    QString error;
    // B is at level 0 and x at level 2, so loading stops at x. A, a and B stay, and C is never
    // read.
    EXPECT_EQ(loaded(folder, "A\n\ta\nB\n\t\tx\nC\n", &error), "A\n  a*\nB*");
    EXPECT_EQ(error, "Invalid level (2) for item \"x\"");
}

TEST(CategoryTree, MissingFileKeepsTheTree)
{
    TempFolder folder;
    CategoryTree tree("trvFiles", TreeEntryKind::Word, nullptr);
    tree.LoadTreeFile(folder.write("tree.dat", "A\n\tcat\n"));
    // A file that cannot be opened throws, and the nodes from the earlier load stay as they were.
    EXPECT_THROW(tree.LoadTreeFile(folder.path() + "missing.dat"), AppError);
    EXPECT_EQ(describe(tree), "A\n  cat*");
}

TEST(CategoryTree, ImageIndexFollowsChildrenAndTreeKind)
{
    TempFolder folder;
    const QString path = folder.write("tree.dat", "Cat\n\tentry\n");
    // The entry image is 2 for a word tree and 4 for a tip tree. The category gets it once its
    // only child is deleted, so the index follows the present children.
    for (auto [kind, entryImage] : {std::pair{TreeEntryKind::Word, 2}, std::pair{TreeEntryKind::Tip, 4}}) {
        CategoryTree tree("t", kind, nullptr);
        tree.LoadTreeFile(path);
        QTreeWidgetItem* category = tree.topLevelItem(0);
        EXPECT_EQ(tree.imageIndex(category), 0);
        EXPECT_EQ(tree.imageIndex(category->child(0)), entryImage);
        delete category->child(0);
        EXPECT_EQ(tree.imageIndex(category), entryImage);
    }
}

TEST(CategoryTree, FilterKeepsMatchingWordsWithClipsAndTheirCategories)
{
    TempFolder folder;
    // Only these entries have a clip in data/. "none" has none, and "Bird.kvd" differs in capitals
    // from the entry "bird".
    for (const char* clip : {"cat .kvd", "hat.kvd", "attic.kvd", "at.kvd", "abc.kvd", "cab.kvd", "Bird.kvd"})
        folder.write(QString("data/") + clip, "x");
    const QByteArray file =
        "Animals\n\tcat \n\tcat\n\tBirds\n\t\tbird\n\t\tdove\nWords\n\that\n\tattic\n\tat\n\tabc\n\tcab\ncat\n\tnone\n";
    const QString path = folder.write("tree.dat", file);

    struct Case { const char* word; TreeMatchMode mode; QString tree; };
    const Case cases[] = {
        // "cat " has its clip, "cat" has none; the category named cat goes with its entries.
        {"CAT", TreeMatchMode::EntireWordsOnly, "Animals\n  cat *"},
        {"at", TreeMatchMode::WordsEndWith, "Words\n  hat*\n  at*"},
        {"ab", TreeMatchMode::WordsBeginWith, "Words\n  abc*"},
        {"BIRD", TreeMatchMode::WordsBeginWith, "Animals\n  Birds\n    bird*"},
        {"cat ", TreeMatchMode::EntireWordsOnly, ""},
        {"cat ", TreeMatchMode::WordsBeginWith, ""},
        {"attics", TreeMatchMode::WordsEndWith, ""},
    };
    for (const Case& c : cases) {
        // Filtering removes nodes, so each case loads the tree again.
        CategoryTree tree("trvFiles", TreeEntryKind::Word, nullptr);
        tree.LoadTreeFile(path);
        tree.FilterTreeByWord(c.word, c.mode);
        EXPECT_EQ(describe(tree), c.tree) << c.word;
    }
}

TEST(CategoryTree, NextInTreeOrderWalksDepthFirstThroughCollapsedBranches)
{
    TempFolder folder;
    CategoryTree tree("trvFiles", TreeEntryKind::Word, nullptr);
    tree.LoadTreeFile(folder.write("tree.dat", "A\n\ta1\n\tB\n\t\tb1\nC\n"));
    // Collapsed first, to show that the walk does not depend on which branches are expanded.
    tree.collapseAllNodes();
    QStringList order;
    // The walk ends when nextInTreeOrder returns null after the last node, C.
    for (QTreeWidgetItem* node = tree.topLevelItem(0); node; node = CategoryTree::nextInTreeOrder(node))
        order << node->text(0);
    EXPECT_EQ(order, QStringList({"A", "a1", "B", "b1", "C"}));
}
