#pragma once
// The tips of a small enciphered application folder: the tips table, the
// tips tree, and on request the tips' clips, pictures and pages.

#include "content/Records.h"

#include <QList>
#include <QString>

class TempFolder;

// "vtips(E).dat" with `records` and "treestructt(E).dat" with `treeText`
// (lines separated by "\n", levels by tabs).
void WriteTipTables(const TempFolder& folder, const QString& treeText, const QList<TipRecord>& records);

// A tips tree with one tip of each kind: "Welcome" (a page linking to
// "Second Page"), "Hand shapes" (a picture) and "Wave" (a clip), under two
// categories; with its records.
QString SmallTipTree();
QList<TipRecord> SmallTipRecords();

// The files of the small tips: the clip, the picture, the two pages and the
// page's pictures, a plain "red.png" and an enciphered "green(e).png".
void WriteSmallTipContent(const TempFolder& folder);
