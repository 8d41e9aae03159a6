#pragma once
// Fields of the fixed-size record files: little-endian signed 32-bit
// integers, IEEE 754 doubles, dates as days since 30 December 1899, and
// short texts stored as one length byte followed by the characters
// (Windows-1252) in a field of fixed width.

#include <QDate>
#include <QString>

// A short text field of `capacity` characters occupies capacity + 1 bytes.
// Reading takes the length byte (at most `capacity`: a larger one is taken
// as `capacity`, so that no byte past the field is read) and ignores the
// bytes after the text.
QString readShortString(const char* field, int capacity);

// Writes `text` cut to `capacity` characters and zero-fills the rest.
void writeShortString(char* field, int capacity, const QString& text);

qint32 readInt32(const char* field);
void writeInt32(char* field, qint32 value);
double readDouble(const char* field);
void writeDouble(char* field, double value);

// The day part of a stored date (fractions of a day are times).
QDate dateFromDays(double days);
// Days since 30 December 1899, with no time part.
double daysFromDate(const QDate& date);
