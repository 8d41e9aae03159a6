// Loading a tree-structure file of 10,000 lines into a tree view, and
// pruning it with a search, as the Tutor does. Prints medians of several runs.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_tree

#include "platform/ApplicationFolder.h"
#include "sections/CategoryTree.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kLines = 10000;
constexpr int kRuns = 15;

// 40 categories of 5 sub-categories, each of 49 words; every third word has
// a clip file.
QByteArray makeTree(const QString& dataFolder)
{
    QByteArray tree;
    int lines = 0;
    for (int c = 0; lines < kLines; ++c) {
        tree += "Category " + QByteArray::number(c) + "\r\n";
        ++lines;
        for (int s = 0; s < 5 && lines < kLines; ++s) {
            tree += "\tGroup " + QByteArray::number(c) + "." + QByteArray::number(s) + "\r\n";
            ++lines;
            for (int w = 0; w < 49 && lines < kLines; ++w) {
                const QByteArray word = "word" + QByteArray::number(lines);
                tree += "\t\t" + word + "\r\n";
                ++lines;
                if (lines % 3 == 0)
                    QFile(dataFolder + QString::fromLatin1(word) + ".kvd").open(QIODevice::WriteOnly);
            }
        }
    }
    return tree;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    setApplicationFolder(folder.path());
    QDir(folder.path()).mkpath("data");
    const QString treeFile = folder.path() + "/treestruct.dat";
    QFile file(treeFile);
    file.open(QIODevice::WriteOnly);
    file.write(makeTree(folder.path() + "/data/"));
    file.close();

    CategoryTree tree("trvFiles", TreeEntryKind::Word, nullptr);
    tree.resize(250, 312);
    tree.show();
    std::vector<double> loads;
    std::vector<double> filters;
    int survivors = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        tree.LoadTreeFile(treeFile);
        loads.push_back(clock.nsecsElapsed() / 1e6);
        QApplication::processEvents();

        clock.restart();
        tree.FilterTreeByWord("word1", TreeMatchMode::WordsBeginWith);
        filters.push_back(clock.nsecsElapsed() / 1e6);
        QApplication::processEvents();
        survivors = tree.topLevelItemCount();
    }
    std::printf("tree of %d lines, %d runs\n", kLines, kRuns);
    const double load = median(loads);
    const double filter = median(filters);
    std::printf("LoadTreeFile      median %.2f ms  target <= 5 ms: %s\n", load, load <= 5 ? "met" : "NOT met");
    // Half a frame at 60 Hz: the search answers within the frame it was asked in.
    std::printf("FilterTreeByWord  median %.2f ms  target <= 8 ms: %s (%d top-level categories kept)\n", filter,
                filter <= 8 ? "met" : "NOT met", survivors);
    return 0;
}
