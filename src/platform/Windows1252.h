#pragma once
// Windows-1252, the 8-bit code page of every content text, in both
// directions. Written out here because Qt's own converters do not offer it
// on every build.

#include <QByteArray>
#include <QString>

// Every byte maps to one character. The five bytes that the code page leaves
// undefined (81, 8D, 8F, 90, 9D) map to the control characters of the same
// value, so that decoding and encoding give the bytes back.
QString decodeWindows1252(const QByteArray& bytes);
QString decodeWindows1252(const char* bytes, int length);

// Characters outside the code page become "?".
QByteArray encodeWindows1252(const QString& text);

// UTF-8 when the bytes are valid UTF-8, else Windows-1252: how text of
// unknown origin (an old page, an escaped file name) is read.
QString decodeUtf8OrWindows1252(const QByteArray& bytes);

// Decodes every "%" followed by two hexadecimal digits; each run of escapes
// is read by decodeUtf8OrWindows1252. Any other "%" stays.
QString decodePercentEscapes(const QString& text);

// True when every character of `text` has a byte in the code page.
bool isWindows1252(const QString& text);
