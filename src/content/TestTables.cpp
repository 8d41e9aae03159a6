/*
 * Loads the range and word tables whole and finds records by linear search, returning a pointer
 * into the list, or null when none matches.
 */
#include "content/TestTables.h"

#include "content/RecordFile.h"
#include "content/TextHelpers.h"

#include <algorithm>

namespace {
const QString kAllCategories = QStringLiteral("ALL CATEGORIES");
}

QList<RangeRecord> TestTables::readRanges(const QString& path)
{
    return readRecords<RangeRecord>(path);
}

QList<WordRecord> TestTables::readWords(const QString& path)
{
    return readRecords<WordRecord>(path);
}

const RangeRecord* TestTables::findCategory(const QList<RangeRecord>& ranges, const QString& name)
{
    const QString wanted = upperCaseAscii(name);
    const auto found = std::find_if(ranges.begin(), ranges.end(), [&](const RangeRecord& range) {
        // "All Categories" upper-cases to the special name but then matches only a range named
        // exactly "ALL CATEGORIES"; any other name is compared ASCII-upper-cased on both sides.
        return wanted == kAllCategories ? range.name == kAllCategories : upperCaseAscii(range.name) == wanted;
    });
    return found == ranges.end() ? nullptr : &*found;
}

const WordRecord* TestTables::firstWord(const QList<WordRecord>& words, qint32 number)
{
    const auto found = std::find_if(words.begin(), words.end(), [&](const WordRecord& w) { return w.number == number; });
    return found == words.end() ? nullptr : &*found;
}

const WordRecord* TestTables::lastWord(const QList<WordRecord>& words, qint32 number)
{
    // Searching from the end gives the last of several words sharing a number; &*found is that
    // element itself.
    const auto found = std::find_if(words.rbegin(), words.rend(), [&](const WordRecord& w) { return w.number == number; });
    return found == words.rend() ? nullptr : &*found;
}
