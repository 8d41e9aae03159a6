/*
 * Checks the fixed-size binary records used for content tables: Windows-1252 text conversion,
 * length-prefixed short strings, day-count dates, the byte offset of each field in the four record
 * layouts, and reading and writing whole files. The layout checks prefill buffers with 0xff, so
 * any gap or unused tail that toBytes leaves unwritten shows up. The file checks write records
 * with writeRecords and read them back with readRecords. A file is just records packed end to end,
 * with nothing else.
 */
#include "TempFolder.h"

#include "content/RecordFields.h"
#include "content/RecordFile.h"
#include "content/Records.h"
#include "platform/Windows1252.h"
#include "platform/AppError.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <cstring>

TEST(Windows1252, MapsEveryByteBothWays)
{
    // All 256 byte values, so encoding the decoded text must give back every byte, with none lost
    // or merged.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString text = decodeWindows1252(all);
    EXPECT_EQ(encodeWindows1252(text), all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));  // euro sign
    EXPECT_EQ(text[0x8C], QChar(0x0152));  // OE ligature
    EXPECT_EQ(text[0x93], QChar(0x201C));  // left double quotation mark
    EXPECT_EQ(text[0xE9], QChar(0x00E9));  // e acute, as in Latin-1
    // A character outside the code page becomes '?' instead of being dropped, so the length stays
    // the same.
    EXPECT_EQ(encodeWindows1252(QString::fromUtf8("a\u4e2db")), QByteArray("a?b"));
    EXPECT_FALSE(isWindows1252(QString::fromUtf8("\u4e2d")));
    EXPECT_TRUE(isWindows1252(QString::fromUtf8("Café €")));
}

TEST(RecordFields, ShortStringsAreCutAndReadOnlyToTheirLength)
{
    char field[8];
    std::memset(field, 'x', sizeof field);
    // Capacity 5: the first byte holds the length and at most 5 characters follow, so this
    // 9-character text is cut to 5. The euro sign becomes the single byte 0x80, and bytes 6 and 7
    // keep their 'x'.
    writeShortString(field, 5, QString::fromUtf8("€uro-zone"));
    EXPECT_EQ(QByteArray(field, 8), QByteArray("\x05\x80uro-", 6) + QByteArray("xx"));
    EXPECT_EQ(readShortString(field, 5), QString::fromUtf8("€uro-"));

    // A shorter text pads the rest of the field with zeros, so 'ab' leaves bytes 3 to 5 as 0.
    writeShortString(field, 5, "ab");
    EXPECT_EQ(QByteArray(field, 6), QByteArray("\x02" "ab\0\0\0", 6));
    field[3] = 'Z';  // bytes after the text are not read
    EXPECT_EQ(readShortString(field, 5), "ab");

    // A length byte beyond the field reads the field only, never past it.
    const char corrupt[7] = {char(200), 'a', 'b', 'c', 'd', 'e', 'Q'};
    // The length byte 200 is clamped to the capacity 5, so the 'Q' at byte 6 is never read.
    EXPECT_EQ(readShortString(corrupt, 5), "abcde");
}

TEST(RecordFields, DatesCountDaysSinceTheEndOf1899)
{
    // Day 0 is the first case's date. The fractional part is dropped toward zero: 45292.75 gives
    // the same day as 45292, and -1.5 gives day -1, one day before day 0, not day -2.
    struct Case { double days; QDate date; };
    const Case cases[] = {
        {0, QDate(1899, 12, 30)}, {2, QDate(1900, 1, 1)}, {45292, QDate(2024, 1, 1)},
        {45292.75, QDate(2024, 1, 1)}, {-1.5, QDate(1899, 12, 29)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateFromDays(c.days), c.date) << c.days;
    EXPECT_EQ(daysFromDate(QDate(2024, 1, 1)), 45292.0);
}

TEST(Records, LayoutsPutEachFieldAtItsOffset)
{
    // RangeRecord::Size is 64, as the tail check shows. It holds two little-endian int32 values at
    // 0 and 4, a length-prefixed text at 8, then zeros up to the end.
    QByteArray bytes(RangeRecord::Size, '\xff');
    RangeRecord range{-3, 70000, "ALL CATEGORIES"};
    range.toBytes(bytes.data());
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData()), -3);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 4), 70000);
    EXPECT_EQ(bytes.mid(8, 15), QByteArray("\x0e" "ALL CATEGORIES"));
    EXPECT_EQ(bytes.mid(23), QByteArray(64 - 23, '\0'));

    bytes = QByteArray(WordRecord::Size, '\xff');
    WordRecord word{42, "n", "Animals", "cat"};
    word.toBytes(bytes.data());
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData()), 42);
    // Text fields sit at fixed offsets whatever their length: a one-character text at 4 does not
    // move the category from 55 or the word from 106.
    EXPECT_EQ(bytes.mid(4, 2), QByteArray("\x01n"));
    EXPECT_EQ(bytes.mid(55, 8), QByteArray("\x07" "Animals"));
    EXPECT_EQ(bytes.mid(106, 4), QByteArray("\x03" "cat"));

    bytes = QByteArray(TipRecord::Size, '\xff');
    TipRecord tip{"Welcome.htm", "Start here", "HTM"};
    tip.toBytes(bytes.data());
    // Nothing given here fills the first 202 bytes, and they come out as zeros, not the 0xff
    // prefill.
    EXPECT_EQ(bytes.left(202), QByteArray(202, '\0'));
    EXPECT_EQ(bytes.mid(202, 12), QByteArray("\x0b" "Welcome.htm"));
    EXPECT_EQ(bytes.mid(303, 11), QByteArray("\x0a" "Start here"));
    EXPECT_EQ(bytes.mid(559, 4), QByteArray("\x03" "HTM"));

    bytes = QByteArray(ScoreRecord::Size, '\xff');
    ScoreRecord score{"Ann", "ANIMALS", 83.33, "5 / 6", 42, QDate(2024, 1, 1)};
    score.toBytes(bytes.data());
    EXPECT_EQ(bytes.mid(0, 4), QByteArray("\x03" "Ann"));
    EXPECT_EQ(bytes.mid(51, 8), QByteArray("\x07" "ANIMALS"));
    // Bytes 102 and 103, between the category field and the double at 104, must be zero, as must
    // bytes 123 to 127 before the time at 128.
    EXPECT_EQ(bytes.mid(102, 2), QByteArray(2, '\0'));
    EXPECT_EQ(readDouble(bytes.constData() + 104), 83.33);
    EXPECT_EQ(bytes.mid(112, 6), QByteArray("\x05" "5 / 6"));
    EXPECT_EQ(bytes.mid(123, 5), QByteArray(5, '\0'));
    EXPECT_EQ(readDouble(bytes.constData() + 128), 42.0);
    // The date is stored as a double day count, 45292 as in the date check above.
    EXPECT_EQ(readDouble(bytes.constData() + 136), 45292.0);
}

TEST(RecordFile, TablesRoundTripWithCuttingAndWindows1252)
{
    TempFolder folder;
    const QString longName = QString(60, QChar('n'));
    const QList<ScoreRecord> scores = {
        {QString::fromUtf8("Zoë “Z”"), longName, 100, "6 / 6", 7, QDate(2023, 5, 17)},
        {"Bob", "COLOURS", 66.67, "2 / 3", 125, QDate(1999, 12, 31)},
    };
    writeRecords(folder.path() + "scores.dat", scores);
    // The file holds only the records, Size bytes each, with no header.
    EXPECT_EQ(folder.read("scores.dat").size(), 2 * ScoreRecord::Size);
    const QList<ScoreRecord> back = readRecords<ScoreRecord>(folder.path() + "scores.dat");
    ASSERT_EQ(back.size(), 2);
    // Non-ASCII characters that exist in Windows-1252, such as ë and curly quotes, survive the
    // round trip.
    EXPECT_EQ(back[0].name, QString::fromUtf8("Zoë “Z”"));
    // A 60-character category is cut to the 50 its field allows.
    EXPECT_EQ(back[0].category, longName.left(50));
    EXPECT_EQ(back[0].date, QDate(2023, 5, 17));
    EXPECT_EQ(back[1].percentage, 66.67);
    EXPECT_EQ(back[1].time, 125.0);
    EXPECT_EQ(back[1].mark, "2 / 3");

    const QList<WordRecord> words = {{1, "", "British Finger Spelling", "A"}, {2, "note", QString::fromUtf8("Café"), QString(70, 'w')}};
    writeRecords(folder.path() + "vdata.dat", words);
    const QList<WordRecord> wordsBack = readRecords<WordRecord>(folder.path() + "vdata.dat");
    ASSERT_EQ(wordsBack.size(), 2);
    EXPECT_EQ(wordsBack[1].category, QString::fromUtf8("Café"));
    // The word field keeps at most 57 of the 70 characters written.
    EXPECT_EQ(wordsBack[1].word, QString(57, 'w'));
    EXPECT_EQ(wordsBack[0].category, "British Finger Spelling");
}

TEST(RecordFile, MissingAndTruncatedFilesAreErrors)
{
    TempFolder folder;
    try {
        readRecords<RangeRecord>(folder.path() + "vranges.dat");
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "Cannot open file \"" + folder.path() + "vranges.dat\". No such file or directory");
    }
    // A length that is not a whole number of records is rejected instead of being read short.
    folder.write("vranges.dat", QByteArray(RangeRecord::Size + 10, '\0'));
    EXPECT_THROW(readRecords<RangeRecord>(folder.path() + "vranges.dat"), AppError);
    folder.write("empty.dat", {});
    // An empty file is zero records, not an error.
    EXPECT_TRUE(readRecords<RangeRecord>(folder.path() + "empty.dat").isEmpty());
}
