#pragma once
// `oruk-pack dump` and `oruk-pack tree`: a table or a tree-structure file as
// text. The kind of table and whether the file is enciphered follow from its
// name ("vdata(e).dat" is an enciphered word table, "scores.dat" a plain
// score table) unless given.

#include <QByteArray>
#include <QString>

enum class TableKind { Unknown, Ranges, Words, Tips, Scores };

// From a file name: "vranges", "vdata", "vtips" or "scores" in it, without
// regard to case.
TableKind tableKindFromName(const QString& fileName);
TableKind tableKindFromText(const QString& text);  // "vranges", "vdata", "vtips", "scores"

// True when the name marks an enciphered file: "(e)" in any case.
bool isEncipheredName(const QString& fileName);

// One record a line, tab-separated, in the column order of the source
// tables (scores: name, category, percentage, mark, time, date).
// Throws AppError for bytes that are not whole records.
QString dumpTable(const QByteArray& plainBytes, TableKind kind, const QString& name);

// Every node on its own line, two blanks of indent a level deeper, "+ " in
// front of a category and "- " in front of an entry. A level error is left
// in `error` after the nodes before it.
QString printTree(const QByteArray& plainBytes, QString* error);
