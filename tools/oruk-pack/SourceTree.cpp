/*
 * Normalises an indented tree text into the tree-structure file and checks the built bytes with
 * the parser that reads that file. Skipped blank lines make the written and source numbering
 * differ, so each written line keeps its source line number for the error message.
 */
#include "SourceTree.h"

#include "SourceText.h"
#include "content/TreeStructure.h"
#include "platform/Windows1252.h"

#include <QList>

QByteArray buildTreeFile(const QString& path)
{
    QByteArray bytes;
    QList<int> sourceLines;  // the source line of every written line
    for (const SourceLine& line : readSourceLines(path)) {
        QString text = line.text;
        int level = 0;
        // Tabs and blanks count alike: "\t  x" is level 3.
        while (level < text.size() && (text[level] == '\t' || text[level] == ' '))
            ++level;
        text = text.mid(level);
        while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
            text.chop(1);
        if (text.isEmpty())
            continue;
        if (!isWindows1252(text))
            throw SourceError(path, line.number, QStringLiteral("\"%1\" has a character outside Windows-1252").arg(text));
        bytes += QByteArray(level, '\t') + encodeWindows1252(text) + "\r\n";
        sourceLines.append(line.number);
    }
    const TreeParseResult result = readTreeStructure(bytes);
    if (result.errorLine > 0)
        throw SourceError(path, sourceLines[result.errorLine - 1], result.error);
    return bytes;
}
