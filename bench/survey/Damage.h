#pragma once
// The damage that the corruption survey does to one content file: the file
// cut short at ten points, ten copies with one bit flipped each, and (since
// a cut enciphered file mostly fails the cipher's own framing check) the
// deciphered copy cut short at the same ten points, so that the loaders meet
// cut-short content too. The bit places come from a fixed seed and the
// file's name, so that every run (and every worker process) damages a file
// the same way.

#include <QByteArray>
#include <QList>
#include <QString>

struct DamageCase {
    enum class Kind { Truncated, BitFlipped, PlainTruncated };
    Kind kind;
    qsizetype offset;  // tenths of the length kept, or the byte whose bit is flipped
    int bit = 0;

    // Whether the damage applies to the deciphered copy instead.
    bool onPlainCopy() const { return kind == Kind::PlainTruncated; }

    QString describe() const;
    QByteArray apply(const QByteArray& intact) const;
};

// Thirty cases: ten truncations at 0/10 .. 9/10 of the length, ten
// single-bit flips at random places, ten truncations of the plain copy.
QList<DamageCase> PlanDamage(const QString& fileName, qsizetype fileSize);

QString DamageKindName(DamageCase::Kind kind);
