#include "content/Records.h"

#include "content/RecordFields.h"

#include <cstring>

namespace {
namespace RangeAt {
constexpr int First = 0, Last = 4, Name = 8;
}
namespace WordAt {
constexpr int Number = 0, Note = 4, Category = 55, Word = 106;
}
namespace TipAt {
constexpr int FileName = 202, Description = 303, Kind = 559;
}
namespace ScoreAt {
constexpr int Name = 0, Category = 51, Percentage = 104, Mark = 112, Time = 128, Date = 136;
}
}

RangeRecord RangeRecord::FromBytes(const char* bytes)
{
    RangeRecord r;
    r.first = ReadInt32(bytes + RangeAt::First);
    r.last = ReadInt32(bytes + RangeAt::Last);
    r.name = ReadShortString(bytes + RangeAt::Name, NameLength);
    return r;
}

void RangeRecord::ToBytes(char* bytes) const
{
    std::memset(bytes, 0, Size);
    WriteInt32(bytes + RangeAt::First, first);
    WriteInt32(bytes + RangeAt::Last, last);
    WriteShortString(bytes + RangeAt::Name, NameLength, name);
}

WordRecord WordRecord::FromBytes(const char* bytes)
{
    WordRecord r;
    r.number = ReadInt32(bytes + WordAt::Number);
    r.note = ReadShortString(bytes + WordAt::Note, NoteLength);
    r.category = ReadShortString(bytes + WordAt::Category, CategoryLength);
    r.word = ReadShortString(bytes + WordAt::Word, WordLength);
    return r;
}

void WordRecord::ToBytes(char* bytes) const
{
    std::memset(bytes, 0, Size);
    WriteInt32(bytes + WordAt::Number, number);
    WriteShortString(bytes + WordAt::Note, NoteLength, note);
    WriteShortString(bytes + WordAt::Category, CategoryLength, category);
    WriteShortString(bytes + WordAt::Word, WordLength, word);
}

TipRecord TipRecord::FromBytes(const char* bytes)
{
    TipRecord r;
    r.fileName = ReadShortString(bytes + TipAt::FileName, FileNameLength);
    r.description = ReadShortString(bytes + TipAt::Description, DescriptionLength);
    r.kind = ReadShortString(bytes + TipAt::Kind, KindLength);
    return r;
}

void TipRecord::ToBytes(char* bytes) const
{
    std::memset(bytes, 0, Size);
    WriteShortString(bytes + TipAt::FileName, FileNameLength, fileName);
    WriteShortString(bytes + TipAt::Description, DescriptionLength, description);
    WriteShortString(bytes + TipAt::Kind, KindLength, kind);
}

ScoreRecord ScoreRecord::FromBytes(const char* bytes)
{
    ScoreRecord r;
    r.name = ReadShortString(bytes + ScoreAt::Name, NameLength);
    r.category = ReadShortString(bytes + ScoreAt::Category, CategoryLength);
    r.percentage = ReadDouble(bytes + ScoreAt::Percentage);
    r.mark = ReadShortString(bytes + ScoreAt::Mark, MarkLength);
    r.time = ReadDouble(bytes + ScoreAt::Time);
    r.date = DateFromDays(ReadDouble(bytes + ScoreAt::Date));
    return r;
}

void ScoreRecord::ToBytes(char* bytes) const
{
    std::memset(bytes, 0, Size);
    WriteShortString(bytes + ScoreAt::Name, NameLength, name);
    WriteShortString(bytes + ScoreAt::Category, CategoryLength, category);
    WriteDouble(bytes + ScoreAt::Percentage, percentage);
    WriteShortString(bytes + ScoreAt::Mark, MarkLength, mark);
    WriteDouble(bytes + ScoreAt::Time, time);
    WriteDouble(bytes + ScoreAt::Date, DaysFromDate(date));
}
