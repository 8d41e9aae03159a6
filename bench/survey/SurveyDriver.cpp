/*
 * Surveys every content file under an application folder by running this program again as a worker
 * with "--worker", the folder, the file and a starting case index. A worker writes "begin i", "end
 * i verdict detail" or "error" lines. When a worker dies or stays silent for 10 s, its current
 * case is recorded as a crash or hang, and a new worker resumes at the following case. The results
 * are then printed as a table by file kind and damage, followed by the failing cases and the
 * distinct clear errors. The exit code is 0 with no failures, 1 with any, and 2 when no content
 * file is found.
 */
#include "SurveyDriver.h"

#include "ContentLoaders.h"
#include "Damage.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <utility>

namespace {
// Counted from the last "begin" line, not from the worker's start.
constexpr int kHangMilliseconds = 10000;

// The order matters: verdicts index each count row and the names array, and the table's columns
// follow it; kVerdictCount must match.
enum class Verdict { ClearError, Usable, Crash, Hang, Unexpected };
constexpr int kVerdictCount = 5;

struct CaseResult {
    QString file;
    DamageCase damage;
    Verdict verdict;
    QString detail;
};

// Sorted relative paths keep the run order and the report stable between runs.
QStringList contentFiles(const QString& appFolder)
{
    QStringList names;
    QDirIterator it(appFolder, QDir::Files, QDirIterator::Subdirectories);
    const QDir root(appFolder);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        if (ContentKindOf(relative) != ContentKind::Unknown)
            names.append(relative);
    }
    names.sort();
    return names;
}

// Any other word from a worker counts as unexpected.
Verdict verdictOf(const QString& word)
{
    if (word == QLatin1String("clear-error"))
        return Verdict::ClearError;
    if (word == QLatin1String("usable"))
        return Verdict::Usable;
    return Verdict::Unexpected;
}

// Runs workers over one file until every case has a result.
QList<CaseResult> surveyFile(const QString& program, const QString& appFolder, const QString& relative)
{
    const QList<DamageCase> cases = PlanDamage(relative, QFileInfo(appFolder + QLatin1Char('/') + relative).size());
    QList<CaseResult> results;
    int next = 0;
    while (next < cases.size()) {
        QProcess worker;
        // A new worker starts at `next`, so after a crash it skips the cases already answered.
        worker.start(program, {QStringLiteral("--worker"), appFolder, relative, QString::number(next)});
        // The case under way; until the worker begins one, its start-up is
        // timed as part of the next case.
        int current = next;
        QElapsedTimer sinceBegin;
        sinceBegin.start();
        for (;;) {
            while (worker.canReadLine()) {
                const QString line = QString::fromUtf8(worker.readLine()).trimmed();
                const QStringList words = line.split(QLatin1Char(' '));
                if (words.value(0) == QLatin1String("begin")) {
                    current = words.value(1).toInt();
                    sinceBegin.restart();
                } else if (words.value(0) == QLatin1String("end")) {
                    const int index = words.value(1).toInt();
                    // The detail is everything after the third word; results follow the indexes
                    // the worker reports.
                    results.append({relative, cases[index], verdictOf(words.value(2)), line.section(QLatin1Char(' '), 3)});
                    next = index + 1;
                    current = next;
                } else if (words.value(0) == QLatin1String("error")) {
                    std::fprintf(stderr, "survey: %s\n", qPrintable(line));
                    worker.kill();
                    worker.waitForFinished();
                    return results;
                }
            }
            // Checked before the exit test, so a worker that ends after its last "end" is not
            // taken for a crash.
            if (next >= cases.size())
                break;
            // Blames `current`: a worker that dies after "begin 7" gives case 7 a crash, and the
            // next worker starts at 8.
            if (worker.state() == QProcess::NotRunning) {
                const QString tail = QString::fromLocal8Bit(worker.readAllStandardError().right(300)).simplified();
                results.append({relative, cases[current], Verdict::Crash,
                                QStringLiteral("worker ended, exit %1: %2").arg(worker.exitCode()).arg(tail)});
                next = current + 1;
                break;
            }
            const int left = kHangMilliseconds - int(sinceBegin.elapsed());
            if (left <= 0) {
                worker.kill();
                worker.waitForFinished();
                results.append({relative, cases[current], Verdict::Hang, QStringLiteral("no answer within 10 s")});
                next = current + 1;
                break;
            }
            // Waits at most 200 ms at a time, so a dead worker is noticed quickly.
            worker.waitForReadyRead(std::min(left, 200));
        }
        worker.waitForFinished(5000);
    }
    return results;
}

QString verdictName(Verdict verdict)
{
    // Indexed by int(verdict), so it must follow the enum's order.
    static const char* const names[] = {"clear error", "still usable", "crash", "hang", "unexpected error"};
    return QString::fromLatin1(names[int(verdict)]);
}
}

int RunSurveyDriver(const QString& program, const QString& givenFolder)
{
    QTextStream out(stdout);
    const QString appFolder = QDir(givenFolder).absolutePath();
    const QStringList files = contentFiles(appFolder);
    if (files.isEmpty()) {
        out << "survey: no content files under " << appFolder << Qt::endl;
        return 2;
    }

    QElapsedTimer clock;
    clock.start();
    QList<CaseResult> all;
    qsizetype planned = 0;
    for (const QString& file : files) {
        // The planned count comes from the same PlanDamage call the workers rely on, so cases that
        // never reported show up as the difference.
        planned += PlanDamage(file, QFileInfo(appFolder + QLatin1Char('/') + file).size()).size();
        all += surveyFile(program, appFolder, file);
    }

    // Counts by file kind and damage, kinds in the order of the table.
    QMap<QPair<int, int>, std::array<int, kVerdictCount>> counts;
    QMap<int, QSet<QString>> filesOfKind;
    for (const CaseResult& r : all) {
        const int kind = int(ContentKindOf(r.file));
        filesOfKind[kind].insert(r.file);
        // The key (kind, damage kind) sorts by enum values, so rows come out in enum order.
        auto& row = counts[{kind, int(r.damage.kind)}];
        row[int(r.verdict)] += 1;
    }

    out << QStringLiteral("Corruption survey of %1: %2 files, %3 damaged copies, %4 s\n\n")
               .arg(appFolder).arg(files.size()).arg(all.size()).arg(clock.elapsed() / 1000.0, 0, 'f', 1);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
               .arg(QStringLiteral("file kind"), -13).arg(QStringLiteral("files"), 6).arg(QStringLiteral("damage"), -12)
               .arg(QStringLiteral("clear error"), 12).arg(QStringLiteral("still usable"), 13).arg(QStringLiteral("crash"), 6)
               .arg(QStringLiteral("hang"), 5).arg(QStringLiteral("unexpected"), 11);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const auto& row = it.value();
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                   .arg(ContentKindName(ContentKind(it.key().first)), -13)
                   .arg(filesOfKind[it.key().first].size(), 6)
                   .arg(DamageKindName(DamageCase::Kind(it.key().second)), -12)
                   .arg(row[0], 12).arg(row[1], 13).arg(row[2], 6).arg(row[3], 5).arg(row[4], 11);
    }

    // Cases that never ran (a worker that could not start) count as failures.
    qsizetype failures = planned - all.size();
    bool listed = false;
    for (const CaseResult& r : all) {
        if (r.verdict == Verdict::ClearError || r.verdict == Verdict::Usable)
            continue;
        // std::exchange returns the old value, so the heading is printed only before the first
        // failure.
        if (!std::exchange(listed, true))
            out << "\nCases that crashed, hung or threw a foreign error:\n";
        ++failures;
        out << "  " << r.file << ", " << r.damage.describe() << ": " << verdictName(r.verdict) << " (" << r.detail << ")\n";
    }

    // The distinct clear errors, with the file names taken out.
    QMap<QString, int> messages;
    for (const CaseResult& r : all) {
        if (r.verdict != Verdict::ClearError)
            continue;
        QString message = r.detail;
        // Taking out the file name and the "plain.ext" copy name lets one message from many files
        // collapse into one counted key.
        message.replace(QFileInfo(r.file).fileName(), QStringLiteral("FILE"));
        message.replace(QRegularExpression(QStringLiteral("plain\\.[a-z]+")), QStringLiteral("PLAIN"));
        messages[ContentKindName(ContentKindOf(r.file)) + QStringLiteral(": ") + message] += 1;
    }
    out << "\nClear errors seen (kind: message, count):\n";
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        out << "  " << it.key() << "  x" << it.value() << '\n';
    out << (failures == 0 ? "\nNo crash, no hang.\n" : "\nFAILED: see the cases above.\n");
    out.flush();
    // Any crash, hang, unexpected error or missing case makes the exit code 1.
    return failures == 0 ? 0 : 1;
}
