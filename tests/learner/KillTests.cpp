// A review session killed with SIGKILL at an arbitrary moment keeps every
// rating it had reported, and the store passes its integrity check.

#include "learner/LearnerStore.h"
#include "learner/SqliteDatabase.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LearnerStoreKill, EveryReportedRatingSurvivesSigkill)
{
    QTemporaryDir root;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const QString folder = root.path() + QStringLiteral("/run%1").arg(round);
        QProcess child;
        child.start(QStringLiteral(RATING_CHILD), {folder});
        ASSERT_TRUE(child.waitForStarted());
        // Let it rate a varying number of cards, then kill it mid-stream.
        QByteArray output;
        const int wanted = 40 + 70 * round;
        while (output.count('\n') < wanted && child.waitForReadyRead(30'000))
            output += child.readAllStandardOutput();
        child.kill();
        child.waitForFinished();
        output += child.readAllStandardOutput();
        ASSERT_GE(output.count('\n'), wanted) << child.readAllStandardError().toStdString();

        int reported = 0;
        for (const QByteArray& line : output.split('\n')) {
            if (line.startsWith("rated "))
                reported = std::max(reported, line.mid(6).toInt() + 1);
        }

        LearnerStore store(folder);
        EXPECT_FALSE(store.takeOpenNotice());
        EXPECT_EQ(store.database().queryText("PRAGMA integrity_check"), QStringLiteral("ok"));
        for (int i = 0; i < reported; ++i) {
            const Direction direction = i % 2 ? Direction::WordToSign : Direction::SignToWord;
            const auto card = store.card(QStringLiteral("word %1").arg(i), direction);
            ASSERT_TRUE(card) << "rating " << i << " of " << reported << " lost";
            EXPECT_GE(card->schedule.reps, 1);
        }
        // At most the rating on screen (committed, not yet reported) is beyond them.
        EXPECT_GE(store.logRowCount(), reported);
        EXPECT_LE(store.logRowCount(), reported + 1);
    }
}
