/*
 * Checks the reading of a tree structure file. splitTreeLines turns bytes into lines, and
 * readTreeStructure and parseTreeStructure turn those lines into nodes. A node's depth comes from
 * its leading indentation, and its parent is the index of an earlier node, or -1 at the top.
 * readTreeStructure returns any error with its line number and the nodes made so far, while
 * parseTreeStructure passes each node to a callback and throws on the same error.
 */
#include "QtPrinters.h"

#include "content/TreeStructure.h"
#include "platform/AppError.h"

#include <gtest/gtest.h>

namespace {
// Renders nodes as "depth:parent:text" for compact comparisons.
QStringList render(const QList<TreeNode>& nodes)
{
    QStringList out;
    for (const TreeNode& n : nodes)
        out << QStringLiteral("%1:%2:%3").arg(n.depth).arg(n.parent).arg(n.text);
    return out;
}
}

TEST(TreeStructure, SplitsLinesAtEveryKindOfLineEnd)
{
    struct Case { QByteArray bytes; QStringList lines; };
    // Each of \r\n, \n and \r ends a line, and a final line end adds no empty line, so '\r\r\n' is
    // one line end followed by an empty line. Bytes are read as Windows-1252, and trailing blanks
    // are kept.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
        {"caf\xe9 \x80 \r\n", {QString::fromUtf8("café € ")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitTreeLines(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST(TreeStructure, PlacesLinesByTheirLevel)
{
    struct Case { const char* name; QByteArray bytes; QStringList nodes; };
    // An indented first line still goes to depth 0. Going up several levels, E at depth 1 takes A,
    // index 0, as its parent. Indentation is removed from the text but trailing blanks stay, and a
    // line of only two tabs gives an empty node at depth 2.
    const Case cases[] = {
        {"two categories", "A\r\n\ta1\r\n\ta2\r\nB\r\n", {"0:-1:A", "1:0:a1", "1:0:a2", "0:-1:B"}},
        {"indented first line", "\tA\r\nB\r\n", {"0:-1:A", "0:-1:B"}},
        {"blank counts as tab", "A\r\n b\r\n", {"0:-1:A", "1:0:b"}},
        {"up several levels", "A\n\tB\n\t\tC\n\t\t\tD\n\tE\nF\n", {"0:-1:A", "1:0:B", "2:1:C", "3:2:D", "1:0:E", "0:-1:F"}},
        {"text kept as written", "A\n\tx y  \n\t\t\n", {"0:-1:A", "1:0:x y  ", "2:1:"}},
    };
    for (const Case& c : cases) {
        const TreeParseResult result = readTreeStructure(c.bytes);
        EXPECT_TRUE(result.error.isEmpty()) << c.name;
        EXPECT_EQ(render(result.nodes), c.nodes) << c.name;
    }
}

TEST(TreeStructure, LevelJumpStopsAfterTheNodesBeforeIt)
{
    const QByteArray bytes = "A\r\n\ta\r\nB\r\n\t\tx\r\nC\r\n";
    const TreeParseResult result = readTreeStructure(bytes);
    EXPECT_EQ(result.error, "Invalid level (2) for item \"x\"");
    EXPECT_EQ(result.errorLine, 4);
    EXPECT_EQ(render(result.nodes), QStringList({"0:-1:A", "1:0:a", "0:-1:B"}));

    QStringList seen;
    try {
        parseTreeStructure(bytes, [&seen](int index, const TreeNode& node) {
            seen << QStringLiteral("%1 %2").arg(index).arg(node.text);
        });
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "Invalid level (2) for item \"x\"");
    }
    EXPECT_EQ(seen, QStringList({"0 A", "1 a", "2 B"}));
}
