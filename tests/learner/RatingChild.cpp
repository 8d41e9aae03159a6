// A review session that never ends, for the kill test: rates word 0, 1, 2,
// ... in the store of the folder given, printing "rated N" after each
// rating has been committed, until it is killed.

#include "learner/LearnerStore.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    LearnerStore store(QString::fromLocal8Bit(argv[1]));
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < 1'000'000; ++i) {
        const Direction direction = i % 2 ? Direction::WordToSign : Direction::SignToWord;
        store.rate(QStringLiteral("word %1").arg(i), direction, Rating(1 + i % 4), start + i);
        std::printf("rated %d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
