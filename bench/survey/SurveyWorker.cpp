/*
 * Damages one content file case by case and loads each damaged copy in this process, so that the
 * driver, reading standard output, can pair every "begin N" with its "end N". Each case overwrites
 * one copy in a single scratch folder and hands that copy to LoadContentFile. When a case acts on
 * the plain copy, the intact bytes are written and the damage travels to the loader as the
 * plainDamage callback instead.
 */
#include "SurveyWorker.h"

#include "ContentLoaders.h"
#include "Damage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {
void report(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    // Flushing after each line means a crash or a kill cannot swallow a "begin" line, so the
    // driver knows which case was running.
    std::fflush(stdout);
}

QString resultWord(LoadOutcome::Result result)
{
    switch (result) {
    case LoadOutcome::Result::ClearError: return QStringLiteral("clear-error");
    case LoadOutcome::Result::Usable: return QStringLiteral("usable");
    // UnexpectedError, and any value not listed here, is reported as "unexpected".
    case LoadOutcome::Result::UnexpectedError: break;
    }
    return QStringLiteral("unexpected");
}
}

int RunSurveyWorker(const QString& appFolder, const QString& relativeName, int firstCase)
{
    QFile source(QDir(appFolder).filePath(relativeName));
    if (!source.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("error cannot read %1").arg(source.fileName()));
        // Exit code 2 follows an "error" line; 0 means every case from firstCase on reported its
        // end.
        return 2;
    }
    const QByteArray intact = source.readAll();
    const QList<DamageCase> cases = PlanDamage(relativeName, intact.size());
    const ContentKind kind = ContentKindOf(relativeName);

    QTemporaryDir scratch;
    const QString damagedPath = scratch.filePath(QFileInfo(relativeName).fileName());
    // Starting from firstCase lets a fresh worker go on after the case that killed the previous
    // one.
    for (int i = firstCase; i < cases.size(); ++i) {
        report(QStringLiteral("begin %1").arg(i));
        QFile damaged(damagedPath);
        if (!damaged.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            report(QStringLiteral("error cannot write %1").arg(damagedPath));
            return 2;
        }
        const DamageCase& damage = cases[i];
        // For a plain-copy case the file on disk stays intact, and the damage reaches the loader
        // only through plainDamage.
        damaged.write(damage.onPlainCopy() ? intact : damage.apply(intact));
        damaged.close();

        PlainDamage plainDamage;
        if (damage.onPlainCopy())
            plainDamage = [&damage](const QByteArray& plain) { return damage.apply(plain); };
        const LoadOutcome outcome = LoadContentFile(kind, damagedPath, scratch.path(), plainDamage);
        QString detail = outcome.detail;
        // Removing the scratch folder prefix and the newlines keeps each outcome on one line,
        // naming only the file itself.
        detail.replace(scratch.path() + QLatin1Char('/'), QString());
        detail.replace(QLatin1Char('\n'), QLatin1Char(' '));
        report(QStringLiteral("end %1 %2 %3").arg(i).arg(resultWord(outcome.result), detail));
    }
    return 0;
}
