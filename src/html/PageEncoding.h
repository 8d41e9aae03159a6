#pragma once
// How the bytes of a page become text. A byte-order mark wins, then (for
// HTML) a META charset; a page that names neither is read as UTF-8 when its
// bytes are valid UTF-8, and as Windows-1252 (the code page of old pages)
// when they are not. Qt's own guess answers UTF-8 for any such page, so it
// is not asked.

#include <QByteArray>
#include <QString>

enum class PageKind { Html, PlainText };

QString decodePage(const QByteArray& bytes, PageKind kind);
