#pragma once
// Small text helpers shared by every subsystem.

#include <QString>

// True when `text`, with leading and trailing characters of code 32 or below
// removed, is not empty.
bool IsNonBlank(const QString& text);

// `fileName` without its extension: the part from the last "." that follows
// the last "\", "/" or ":". A name without one is returned unchanged.
QString StripExtension(const QString& fileName);

// `text` with leading and trailing characters of code 32 or below removed.
QString trimControlAndBlank(const QString& text);

// Upper-cases the letters a to z only; every other character stays.
QString upperCaseAscii(const QString& text);

// Lower-cases the letters A to Z only; every other character stays.
QString lowerCaseAscii(const QString& text);
