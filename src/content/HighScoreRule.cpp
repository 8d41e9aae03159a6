/*
 * Applies the high-score rule to a list of score records held in memory. decide compares a result
 * with every stored entry of its category. newRecord or overwrite then fills in the records that
 * the caller writes back.
 */
#include "content/HighScoreRule.h"

#include "content/TextHelpers.h"

HighScoreDecision HighScoreRule::decide(const QList<ScoreRecord>& table, const TestResult& result)
{
    HighScoreDecision decision;
    if (table.isEmpty()) {
        // The test is strictly greater, so a result of exactly 80 % leaves an empty table empty.
        if (result.percentage > kFirstEntryMinimum)
            decision.kind = HighScoreDecision::Kind::FirstEntry;
        return decision;
    }

    const QString category = upperCaseAscii(result.category);
    bool categoryFound = false;
    for (int i = 0; i < table.size(); ++i) {
        const ScoreRecord& entry = table[i];
        // Both sides are upper-cased, so stored categories of any case match. Every entry of the
        // category is checked, so duplicate entries can each be beaten.
        if (upperCaseAscii(entry.category) != category)
            continue;
        categoryFound = true;
        // An entry of 90 % in 50 s is beaten by 90 % in 45 s but not by 95 % in 50 s, because the
        // time must be strictly fewer seconds.
        if (result.percentage >= entry.percentage && result.seconds < entry.time)
            decision.beatenRecords.append(i);
    }
    if (!decision.beatenRecords.isEmpty())
        decision.kind = HighScoreDecision::Kind::BeatsEntries;
    else if (!categoryFound)
        decision.kind = HighScoreDecision::Kind::FirstEntry;
    return decision;
}

ScoreRecord HighScoreRule::newRecord(const TestResult& result, const QString& name, const QDate& today)
{
    ScoreRecord record;
    record.category = upperCaseAscii(result.category);
    overwrite(record, result, name, today);
    return record;
}

void HighScoreRule::overwrite(ScoreRecord& entry, const TestResult& result, const QString& name, const QDate& today)
{
    entry.name = name;
    entry.percentage = result.percentage;
    entry.mark = result.mark;
    entry.time = result.seconds;
    entry.date = today;
}
