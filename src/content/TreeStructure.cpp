#include "content/TreeStructure.h"

#include "platform/Windows1252.h"
#include "platform/AppError.h"

namespace {
struct LevelError {
    QString message;
    int line = 0;
};

// Calls `take` with every line of `text` as a view into it.
template <typename Take>
void forEachLine(const QString& text, Take take)
{
    const QChar* const begin = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = begin[i];
        if (c != '\r' && c != '\n')
            continue;
        take(QStringView(begin + start, i - start));
        if (c == '\r' && i + 1 < size && begin[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        take(QStringView(begin + start, size - start));
}

// Places every line; returns the error instead of throwing it, so that both
// entry points share the rules. Lines are views into the decoded text: the
// node's text is the one copy made per line.
LevelError placeLines(const QString& text, const TreeNodeCallback& addNode)
{
    QList<int> depths;   // depth of every node placed so far
    QList<int> parents;  // parent of every node placed so far
    int last = -1;
    int lineNumber = 0;
    LevelError error;
    TreeNode node;
    forEachLine(text, [&](QStringView line) {
        ++lineNumber;
        if (error.line > 0)
            return;
        int level = 0;
        while (level < line.size() && (line[level] == '\t' || line[level] == ' '))
            ++level;
        node.level = level;
        node.text = line.mid(level).toString();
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
            error = {QStringLiteral("Invalid level (%1) for item \"%2\"").arg(level).arg(node.text), lineNumber};
            return;
        }
        node.depth = node.parent < 0 ? 0 : depths[node.parent] + 1;
        depths.append(node.depth);
        parents.append(node.parent);
        last = int(depths.size()) - 1;
        addNode(last, node);
    });
    return error;
}
}

QStringList splitTreeLines(const QByteArray& bytes)
{
    QStringList lines;
    forEachLine(decodeWindows1252(bytes), [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

void parseTreeStructure(const QByteArray& bytes, const TreeNodeCallback& addNode)
{
    const LevelError error = placeLines(decodeWindows1252(bytes), addNode);
    if (error.line > 0)
        throw AppError(error.message, ErrorKind::Corrupted);
}

TreeParseResult readTreeStructure(const QByteArray& bytes)
{
    TreeParseResult result;
    const LevelError error = placeLines(decodeWindows1252(bytes), [&result](int, const TreeNode& node) {
        result.nodes.append(node);
    });
    result.error = error.message;
    result.errorLine = error.line;
    return result;
}
