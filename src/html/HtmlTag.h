#pragma once
// Reading one tag of a page: its lower-case name and its attributes, with
// character references decoded. Shared by the pre-parser and the form
// reader.

#include <QHash>
#include <QLatin1String>
#include <QString>

struct HtmlTag {
    QString name;  // lower case; "/name" for an end tag
    QHash<QString, QString> attributes;  // lower-case names, decoded values
    qsizetype end = 0;                   // index just past ">"

    QString value(const char* key) const { return attributes.value(QLatin1String(key)); }
    bool has(const char* key) const { return attributes.contains(QLatin1String(key)); }
};

bool isHtmlSpace(QChar c);
bool isTagNameChar(QChar c);

// Reads the tag that starts at `start` ("<"). Attribute values may hold ">"
// inside quotes; an unterminated tag ends the text.
HtmlTag readHtmlTag(const QString& s, qsizetype start, bool wantAttributes);

// The index of `endTag` (for example "</title") from `from` on, found
// without regard to case, or the end of the text.
qsizetype findEndTag(const QString& s, qsizetype from, QLatin1String endTag);
