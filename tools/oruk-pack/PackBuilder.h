#pragma once
// `oruk-pack build SOURCE APPFOLDER`: turns the editable sources into the
// enciphered files of an application folder.
//
//   words.tree  -> treestruct(E).dat      tips.tree  -> treestructt(E).dat
//   words.tsv   -> vdata(e).dat           ranges.tsv -> vranges(e).dat
//   tips.tsv    -> vtips(E).dat
//   images/NAME.jpg   -> images/NAME(e).jpg
//   clips/WORD.mpg    -> data/word.kvd    (A-Z lower-cased)
//   tips/FILE listed in tips.tsv -> Tips/name.kvd | .jpg | .mhe by its kind
//   any other file under tips/   -> Tips/ under its own name
//
// Every source is read and checked before anything is written; only
// enciphered files are written, each whole before it replaces an older one.
// The same sources always give the same bytes.

#include <QString>
#include <QStringList>

struct BuildSummary {
    QStringList written;  // names relative to the application folder, in order
};

// Throws AppError (with "FILE:LINE: reason" for a bad source line).
BuildSummary buildContent(const QString& sourceFolder, const QString& appFolder, const QString& passphrase);
