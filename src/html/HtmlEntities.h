#pragma once
// Character references of a page ("&amp;", "&#233;", "&#xE9;"): the ones an
// attribute value or a title may hold. A reference that is unknown or names
// no character stays as written.

#include <QString>

QString decodeHtmlEntities(const QString& text);
