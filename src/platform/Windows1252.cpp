/*
 * Converts between bytes and text by table. Bytes 80 to 9F look up the 32-entry table, every other
 * byte is its own code point, and encoding searches the same table in reverse.
 * decodeUtf8OrWindows1252 tries strict UTF-8 first, and decodePercentEscapes gathers consecutive
 * %XX bytes and decodes each run that way.
 */
#include "platform/Windows1252.h"

#include <QStringDecoder>

#include <array>

namespace {
// Characters of bytes 80 to 9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int byteOf(char16_t c)
{
    // Any other character, from 0x80 to 0x9F or above 0xFF, has a byte only when it appears in the
    // table: the index plus 0x80, so index 3 gives 0x83.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c)
            return 0x80 + i;
    }
    // -1 marks a character with no byte: encodeWindows1252 writes "?" for it and isWindows1252
    // returns false.
    return -1;
}
}

QString decodeWindows1252(const char* bytes, int length)
{
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < length; ++i) {
        const quint8 b = quint8(bytes[i]);
        // One character per byte, so the text has exactly `length` characters.
        out[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

QString decodeWindows1252(const QByteArray& bytes)
{
    return decodeWindows1252(bytes.constData(), int(bytes.size()));
}

QByteArray encodeWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each UTF-16 unit is mapped alone, so a character outside the basic plane becomes two "?"
        // bytes.
        const int b = byteOf(text[i].unicode());
        bytes[i] = char(b < 0 ? '?' : b);
    }
    return bytes;
}

bool isWindows1252(const QString& text)
{
    for (QChar c : text) {
        if (byteOf(c.unicode()) < 0)
            return false;
    }
    return true;
}

QString decodeUtf8OrWindows1252(const QByteArray& bytes)
{
    // The stateless decoder checks the whole array at once. Any invalid sequence sets hasError,
    // and the bytes are then decoded again with the code page.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeWindows1252(bytes) : text;
}

QString decodePercentEscapes(const QString& text)
{
    const auto hex = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= '0' && u <= '9' ? u - '0' : u >= 'a' && u <= 'f' ? u - 'a' + 10 : u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
    };
    QString out;
    QByteArray run;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An escape needs two more characters after "%", so a trailing "%4" or a "%zz" is copied
        // as it stands.
        if (text.at(i) == QLatin1Char('%') && i + 2 < text.size() && hex(text.at(i + 1)) >= 0 && hex(text.at(i + 2)) >= 0) {
            run.append(char(hex(text.at(i + 1)) * 16 + hex(text.at(i + 2))));
            i += 2;
            continue;
        }
        if (!run.isEmpty()) {
            // A run is decoded as a unit, so two escapes that form one UTF-8 sequence give one
            // character.
            out += decodeUtf8OrWindows1252(run);
            run.clear();
        }
        out += text.at(i);
    }
    // A run still open at the end of the text is decoded here; an empty run adds nothing.
    return out + decodeUtf8OrWindows1252(run);
}
