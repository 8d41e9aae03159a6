/*
 * Reads and writes record fields in place at a pointer the caller gives. The caller must supply a
 * field of the full width, since nothing here checks bounds.
 */
#include "content/RecordFields.h"

#include "platform/Windows1252.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
const QDate kDayZero(1899, 12, 30);
}

QString readShortString(const char* field, int capacity)
{
    // A length byte of 200 in a field of capacity 30 reads only 30 characters.
    const int length = std::min(int(quint8(field[0])), capacity);
    return decodeWindows1252(field + 1, length);
}

void writeShortString(char* field, int capacity, const QString& text)
{
    // The text is cut by characters before encoding, and the length byte stores the count of
    // encoded bytes.
    const QByteArray bytes = encodeWindows1252(text.left(capacity));
    std::memset(field, 0, capacity + 1);
    field[0] = char(bytes.size());
    std::memcpy(field + 1, bytes.constData(), bytes.size());
}

qint32 readInt32(const char* field)
{
    return qFromLittleEndian<qint32>(field);
}

void writeInt32(char* field, qint32 value)
{
    qToLittleEndian(value, field);
}

double readDouble(const char* field)
{
    const quint64 bits = qFromLittleEndian<quint64>(field);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void writeDouble(char* field, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, field);
}

QDate dateFromDays(double days)
{
    // Values that are not finite, or are beyond 1e8 days, give a null QDate and are never passed
    // to addDays.
    if (!std::isfinite(days) || std::fabs(days) > 1e8)
        return {};
    // trunc rounds toward zero: 2.75 gives 1 January 1900, and -0.5 gives 30 December 1899 itself.
    return kDayZero.addDays(qint64(std::trunc(days)));
}

double daysFromDate(const QDate& date)
{
    return double(kDayZero.daysTo(date));
}
