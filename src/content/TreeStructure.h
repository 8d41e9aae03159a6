#pragma once
// The structure of a tree-structure file: one node per line, the node's
// level given by the line's leading run of tabs and blanks (one level each),
// its text the rest of the line, unchanged. Text is Windows-1252; CR LF, LF
// and CR each end a line, and a final line break adds no line.
//
// Placing a line of level L, with P the node placed last and P's depth its
// distance from the top (0 for a top-level node):
//   - the first line becomes a top-level node, whatever its level;
//   - L equal to P's depth: a sibling of P (after it);
//   - L equal to P's depth + 1: the last child of P;
//   - L less than P's depth: the last child of the parent of P's ancestor at
//     depth L (a top-level node when L is 0);
//   - deeper: the error "Invalid level (L) for item "TEXT"".
// The file's first line may be indented; it still starts at depth 0.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct TreeNode {
    int level = 0;    // the line's indentation
    int depth = 0;    // the node's distance from the top
    int parent = -1;  // index of the parent node, -1 for a top-level node
    QString text;
};

// The lines of a tree-structure file.
QStringList splitTreeLines(const QByteArray& bytes);

// Called for every node in file order; `index` counts from 0, and the parent
// (node.parent) has always been passed before.
using TreeNodeCallback = std::function<void(int index, const TreeNode& node)>;

// Passes every node to `addNode`. At a level jump of more than one, throws
// AppError "Invalid level (%d) for item "%s"" after the nodes before it were
// passed, so that a caller that fills a view keeps them.
void parseTreeStructure(const QByteArray& bytes, const TreeNodeCallback& addNode);

struct TreeParseResult {
    QList<TreeNode> nodes;  // the nodes before the error, or all of them
    QString error;          // empty when the whole file was read
    int errorLine = 0;      // 1-based line of the error, 0 when none
};

// The same without throwing: the nodes up to the error, and the error.
TreeParseResult readTreeStructure(const QByteArray& bytes);
