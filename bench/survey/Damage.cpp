/*
 * Describes, plans and applies the damage cases. Truncations of both kinds keep a number of tenths
 * of the bytes, and a bit flip changes one bit of one byte.
 */
#include "Damage.h"

#include <QHash>

#include <random>

namespace {
constexpr quint32 kSurveySeed = 20261212;
constexpr int kCasesOfEachKind = 10;
}

QString DamageCase::describe() const
{
    if (kind == Kind::Truncated)
        return QStringLiteral("cut to %1/10").arg(offset);
    if (kind == Kind::PlainTruncated)
        return QStringLiteral("plain copy cut to %1/10").arg(offset);
    return QStringLiteral("bit %1 of byte %2 flipped").arg(bit).arg(offset);
}

QByteArray DamageCase::apply(const QByteArray& intact) const
{
    // Both truncation kinds keep size * offset / 10 bytes: 1,000 bytes at offset 3 keep 300, and
    // offset 0 keeps none.
    if (kind != Kind::BitFlipped)
        return intact.left(intact.size() * offset / kCasesOfEachKind);
    QByteArray damaged = intact;
    // An offset past the end leaves the copy intact.
    if (offset < damaged.size())
        damaged[offset] = char(quint8(damaged[offset]) ^ (1u << bit));
    return damaged;
}

QList<DamageCase> PlanDamage(const QString& fileName, qsizetype fileSize)
{
    QList<DamageCase> cases;
    for (int i = 0; i < kCasesOfEachKind; ++i)
        cases.append({DamageCase::Kind::Truncated, i, 0});

    // Seeding with the file name's hash gives the same offsets for a file in every process.
    std::mt19937 random(kSurveySeed ^ quint32(qHash(fileName, 0)));
    // An empty file gets no flips, so it has only twenty cases.
    for (int i = 0; i < kCasesOfEachKind && fileSize > 0; ++i) {
        const auto offset = qsizetype(random() % quint64(fileSize));
        cases.append({DamageCase::Kind::BitFlipped, offset, int(random() % 8)});
    }
    for (int i = 0; i < kCasesOfEachKind; ++i)
        cases.append({DamageCase::Kind::PlainTruncated, i, 0});
    return cases;
}

QString DamageKindName(DamageCase::Kind kind)
{
    switch (kind) {
    case DamageCase::Kind::Truncated: return QStringLiteral("truncated");
    case DamageCase::Kind::BitFlipped: return QStringLiteral("bit flipped");
    case DamageCase::Kind::PlainTruncated: break;
    }
    return QStringLiteral("plain cut");
}
