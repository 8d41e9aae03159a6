#pragma once
// The indented tree texts of the content tool (words.tree, tips.tree): UTF-8,
// one node per line, each leading tab or blank one level. Empty lines are
// skipped and trailing blanks dropped. The result is the tree-structure file:
// Windows-1252, one tab per level, CR LF line ends.

#include <QByteArray>
#include <QString>

// Throws AppError "FILE:LINE: reason" for a level jump of more than one, a
// character outside Windows-1252, or a file that cannot be read.
QByteArray buildTreeFile(const QString& path);
