/*
 * Converts each record type to and from its fixed byte layout through the field readers and
 * writers of RecordFields.h, at the offsets below. toBytes zeroes the whole record before writing
 * the same fields that fromBytes reads, so gaps and unread spans come out as zeros.
 */
#include "content/Records.h"

#include "content/RecordFields.h"

#include <cstring>

namespace {
namespace RangeAt {
// A text field takes its length plus one byte: the name spans 8 to 8 + 55 + 1 = 64, the record
// size.
constexpr int First = 0, Last = 4, Name = 8;
}
namespace WordAt {
// Note 4 + 51 = 55, category 55 + 51 = 106, word 106 + 58 = 164, the record size.
constexpr int Number = 0, Note = 4, Category = 55, Word = 106;
}
namespace TipAt {
// Bytes 0 to 201 are only zeroed; 202 + 101 = 303, 303 + 256 = 559, 559 + 11 = 570.
constexpr int FileName = 202, Description = 303, Kind = 559;
}
namespace ScoreAt {
// Texts end at 51, 102 and 123, so bytes 102 to 103 and 123 to 127 lie before the doubles and are
// only zeroed.
constexpr int Name = 0, Category = 51, Percentage = 104, Mark = 112, Time = 128, Date = 136;
}
}

RangeRecord RangeRecord::fromBytes(const char* bytes)
{
    RangeRecord r;
    r.first = readInt32(bytes + RangeAt::First);
    r.last = readInt32(bytes + RangeAt::Last);
    r.name = readShortString(bytes + RangeAt::Name, NameLength);
    return r;
}

void RangeRecord::toBytes(char* bytes) const
{
    // Without this, the gaps and any unread bytes would keep whatever the caller's buffer held.
    std::memset(bytes, 0, Size);
    writeInt32(bytes + RangeAt::First, first);
    writeInt32(bytes + RangeAt::Last, last);
    writeShortString(bytes + RangeAt::Name, NameLength, name);
}

WordRecord WordRecord::fromBytes(const char* bytes)
{
    WordRecord r;
    r.number = readInt32(bytes + WordAt::Number);
    r.note = readShortString(bytes + WordAt::Note, NoteLength);
    r.category = readShortString(bytes + WordAt::Category, CategoryLength);
    r.word = readShortString(bytes + WordAt::Word, WordLength);
    return r;
}

void WordRecord::toBytes(char* bytes) const
{
    std::memset(bytes, 0, Size);
    writeInt32(bytes + WordAt::Number, number);
    writeShortString(bytes + WordAt::Note, NoteLength, note);
    writeShortString(bytes + WordAt::Category, CategoryLength, category);
    writeShortString(bytes + WordAt::Word, WordLength, word);
}

TipRecord TipRecord::fromBytes(const char* bytes)
{
    TipRecord r;
    r.fileName = readShortString(bytes + TipAt::FileName, FileNameLength);
    r.description = readShortString(bytes + TipAt::Description, DescriptionLength);
    r.kind = readShortString(bytes + TipAt::Kind, KindLength);
    return r;
}

void TipRecord::toBytes(char* bytes) const
{
    std::memset(bytes, 0, Size);
    writeShortString(bytes + TipAt::FileName, FileNameLength, fileName);
    writeShortString(bytes + TipAt::Description, DescriptionLength, description);
    writeShortString(bytes + TipAt::Kind, KindLength, kind);
}

ScoreRecord ScoreRecord::fromBytes(const char* bytes)
{
    ScoreRecord r;
    r.name = readShortString(bytes + ScoreAt::Name, NameLength);
    r.category = readShortString(bytes + ScoreAt::Category, CategoryLength);
    r.percentage = readDouble(bytes + ScoreAt::Percentage);
    r.mark = readShortString(bytes + ScoreAt::Mark, MarkLength);
    r.time = readDouble(bytes + ScoreAt::Time);
    // The date travels as a day count in a double, through dateFromDays here and daysFromDate in
    // toBytes.
    r.date = dateFromDays(readDouble(bytes + ScoreAt::Date));
    return r;
}

void ScoreRecord::toBytes(char* bytes) const
{
    std::memset(bytes, 0, Size);
    writeShortString(bytes + ScoreAt::Name, NameLength, name);
    writeShortString(bytes + ScoreAt::Category, CategoryLength, category);
    writeDouble(bytes + ScoreAt::Percentage, percentage);
    writeShortString(bytes + ScoreAt::Mark, MarkLength, mark);
    writeDouble(bytes + ScoreAt::Time, time);
    writeDouble(bytes + ScoreAt::Date, daysFromDate(date));
}
