// The scheduler against the reference table made by make_fsrs_table.js
// (ts-fsrs 5.4.2, fuzz off): every review of every sequence must give the
// same state, step and due time, and the same stability and difficulty to
// the 8 decimals both round them to.

#include "learner/FsrsScheduler.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

struct TableRow {
    int sequence;
    double retention;
    qint64 time;
    int rating;
    int state;
    int step;
    double stability;
    double difficulty;
    qint64 due;
};

QList<TableRow> readTable()
{
    QFile file(QStringLiteral(FSRS_REFERENCE_TABLE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TableRow> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 9)
            continue;
        rows.append({f[0].toInt(), f[1].toDouble(), f[2].toLongLong(), f[3].toInt(), f[4].toInt(), f[5].toInt(),
                     f[6].toDouble(), f[7].toDouble(), f[8].toLongLong()});
    }
    return rows;
}

} // namespace

TEST(FsrsScheduler, AgreesWithTheReferenceTableOnEveryReview)
{
    const QList<TableRow> rows = readTable();
    ASSERT_GT(rows.size(), 1000) << "the reference table is missing or short";

    CardSchedule card;
    int sequence = -1;
    int mismatches = 0;
    for (const TableRow& row : rows) {
        if (row.sequence != sequence) {
            sequence = row.sequence;
            card = CardSchedule{};
        }
        const FsrsScheduler scheduler(row.retention, IntervalFuzz::Off);
        card = scheduler.next(card, row.time, Rating(row.rating));
        const bool same = int(card.state) == row.state && card.step == row.step
            && std::abs(card.stability - row.stability) < 1e-9 && std::abs(card.difficulty - row.difficulty) < 1e-9
            && card.due == row.due;
        EXPECT_TRUE(same) << "sequence " << row.sequence << " at " << row.time << " rating " << row.rating
                          << ": got state " << int(card.state) << " step " << card.step << " S " << card.stability
                          << " D " << card.difficulty << " due " << card.due << "; expected state " << row.state
                          << " step " << row.step << " S " << row.stability << " D " << row.difficulty << " due "
                          << row.due;
        if (!same) {
            if (++mismatches >= 10)
                FAIL() << "stopping after 10 differences";
            // Carry on from the reference's card so one difference does not hide the next.
            card.state = CardState(row.state);
            card.step = row.step;
            card.stability = row.stability;
            card.difficulty = row.difficulty;
            card.due = row.due;
        }
    }
}
