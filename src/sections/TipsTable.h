#pragma once
// Looks a tip up in the plain tips table "VTips.dat": the records are read in
// file order and the first whose file name, without its extension, equals
// the tip's name without regard to case wins; later records are not read.

#include "content/ContentCatalog.h"
#include "content/Records.h"

#include <QString>

#include <optional>

// The first record for `tipName`, or none. A missing or unreadable table
// raises the open or read error; a table cut short raises an error when the
// cut record is reached before a match.
std::optional<TipRecord> FindTipRecord(const QString& tableFile, const QString& tipName);
