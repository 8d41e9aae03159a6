#pragma once
// The high-score rule: whether a finished test enters the table of high
// scores, and the records it writes. One entry per category; the very first
// entry of the table needs more than 80 %, an entry of a category met for the
// first time needs nothing, and a stored entry is beaten by at least its
// percentage in fewer seconds. Knows nothing of files or dialogs.

#include "content/Records.h"

#include <QDate>
#include <QList>
#include <QString>

// What a finished test hands to the rule.
struct TestResult {
    QString category;   // as the test showed it
    double percentage = 0;
    QString mark;       // "correct / asked"
    double seconds = 0;
};

struct HighScoreDecision {
    enum class Kind {
        Nothing,       // the table stays as it is
        FirstEntry,    // append a record: the table's first, or its category's first
        BeatsEntries,  // overwrite the records listed in beatenRecords
    };
    Kind kind = Kind::Nothing;
    QList<int> beatenRecords;  // indexes into the table, in file order
};

class HighScoreRule {
public:
    static HighScoreDecision decide(const QList<ScoreRecord>& table, const TestResult& result);

    // A new entry; the category is stored upper-cased.
    static ScoreRecord newRecord(const TestResult& result, const QString& name, const QDate& today);

    // Puts the result into a beaten entry, which keeps its stored category.
    static void overwrite(ScoreRecord& entry, const TestResult& result, const QString& name, const QDate& today);

    // More than this is needed for the first entry of an empty table.
    static constexpr double kFirstEntryMinimum = 80.0;
};
