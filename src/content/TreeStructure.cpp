#include "content/TreeStructure.h"

#include "platform/Windows1252.h"
#include "platform/AppError.h"

namespace {
struct LevelError {
    QString message;
    int line = 0;
};

// Places every line; returns the error instead of throwing it, so that both
// entry points share the rules.
LevelError placeLines(const QStringList& lines, const TreeNodeCallback& addNode)
{
    QList<int> depths;   // depth of every node placed so far
    QList<int> parents;  // parent of every node placed so far
    int last = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        int level = 0;
        while (level < line.size() && (line[level] == '\t' || line[level] == ' '))
            ++level;
        TreeNode node;
        node.level = level;
        node.text = line.mid(level);
        if (last < 0) {
            node.parent = -1;
        } else if (level == depths[last]) {
            node.parent = parents[last];
        } else if (level == depths[last] + 1) {
            node.parent = last;
        } else if (level < depths[last]) {
            int ancestor = parents[last];
            while (depths[ancestor] > level)
                ancestor = parents[ancestor];
            node.parent = parents[ancestor];
        } else {
            return {QStringLiteral("Invalid level (%1) for item \"%2\"").arg(level).arg(node.text), i + 1};
        }
        node.depth = node.parent < 0 ? 0 : depths[node.parent] + 1;
        depths.append(node.depth);
        parents.append(node.parent);
        last = int(depths.size()) - 1;
        addNode(last, node);
    }
    return {};
}
}

QStringList splitTreeLines(const QByteArray& bytes)
{
    const QString text = decodeWindows1252(bytes);
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == '\r' || c == '\n') {
            lines.append(text.mid(start, i - start));
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

void parseTreeStructure(const QByteArray& bytes, const TreeNodeCallback& addNode)
{
    const LevelError error = placeLines(splitTreeLines(bytes), addNode);
    if (error.line > 0)
        throw AppError(error.message, ErrorKind::Corrupted);
}

TreeParseResult readTreeStructure(const QByteArray& bytes)
{
    TreeParseResult result;
    const LevelError error = placeLines(splitTreeLines(bytes), [&result](int, const TreeNode& node) {
        result.nodes.append(node);
    });
    result.error = error.message;
    result.errorLine = error.line;
    return result;
}
