/*
 * Turns table and tree files back into text. A table's kind is recognised from a name by the stems
 * of the catalogue's file names; its bytes are parsed into records of that kind and printed as one
 * tab-joined line each. printTree shows a node as a category when some other node names it as
 * parent.
 */
#include "TableDump.h"

#include "content/ContentCatalog.h"
#include "content/RecordFile.h"
#include "content/Records.h"
#include "content/TextHelpers.h"
#include "content/TreeStructure.h"
#include "platform/AppError.h"

#include <QSet>
#include <QStringList>

namespace {
// Fifteen significant digits print a stored 0.1 as "0.1", without the trailing digits that full
// precision shows.
QString number(double value)
{
    return QString::number(value, 'g', 15);
}
}

TableKind tableKindFromText(const QString& text)
{
    // A table is told by the stem of its plain name ("vdata" in "vdata(e).dat").
    const struct {
        ContentTable table;
        TableKind kind;
    } kinds[] = {
        {ContentCatalog::testRanges(), TableKind::Ranges},
        {ContentCatalog::testWords(), TableKind::Words},
        {ContentCatalog::tipsTable(), TableKind::Tips},
        {ContentCatalog::scoreTable(), TableKind::Scores},
    };
    // The first entry in array order whose stem appears anywhere in the text wins, ignoring case.
    for (const auto& [table, kind] : kinds) {
        if (text.contains(StripExtension(table.plain), Qt::CaseInsensitive))
            return kind;
    }
    return TableKind::Unknown;
}

TableKind tableKindFromName(const QString& fileName)
{
    // Without a slash lastIndexOf gives -1, so the whole name is used.
    const qsizetype slash = fileName.lastIndexOf('/');
    return tableKindFromText(fileName.mid(slash + 1));
}

bool isEncipheredName(const QString& fileName)
{
    return fileName.mid(fileName.lastIndexOf('/') + 1).contains(ContentCatalog::encipheredMark(), Qt::CaseInsensitive);
}

QString dumpTable(const QByteArray& plainBytes, TableKind kind, const QString& name)
{
    QStringList lines;
    switch (kind) {
    case TableKind::Ranges:
        for (const RangeRecord& r : parseRecords<RangeRecord>(plainBytes, name))
            lines << QStringLiteral("%1\t%2\t%3").arg(r.first).arg(r.last).arg(r.name);
        break;
    case TableKind::Words:
        for (const WordRecord& r : parseRecords<WordRecord>(plainBytes, name))
            lines << QStringList{QString::number(r.number), r.note, r.category, r.word}.join('\t');
        break;
    case TableKind::Tips:
        for (const TipRecord& r : parseRecords<TipRecord>(plainBytes, name))
            lines << QStringList{r.fileName, r.kind, r.description}.join('\t');
        break;
    case TableKind::Scores:
        for (const ScoreRecord& r : parseRecords<ScoreRecord>(plainBytes, name)) {
            lines << QStringList{r.name, r.category, number(r.percentage), r.mark, number(r.time),
                                 r.date.toString(Qt::ISODate)}.join('\t');
        }
        break;
    case TableKind::Unknown:
        throw AppError(QStringLiteral("%1: not a known table").arg(name), ErrorKind::General);
    }
    // An empty table gives an empty string; otherwise every line, the last one too, ends with
    // "\n".
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

QString printTree(const QByteArray& plainBytes, QString* error)
{
    const TreeParseResult tree = readTreeStructure(plainBytes);
    // A node is a category exactly when its index is some node's parent.
    QSet<int> parents;
    for (const TreeNode& node : tree.nodes)
        parents.insert(node.parent);
    QString out;
    for (int i = 0; i < tree.nodes.size(); ++i) {
        const TreeNode& node = tree.nodes[i];
        // Depth 2 gives four blanks before the mark.
        out += QString(2 * node.depth, ' ') + (parents.contains(i) ? QStringLiteral("+ ") : QStringLiteral("- "))
               + node.text + '\n';
    }
    // On success the error is cleared, so the caller can test it for emptiness.
    if (error)
        *error = tree.errorLine > 0 ? QStringLiteral("line %1: %2").arg(tree.errorLine).arg(tree.error) : QString();
    return out;
}
