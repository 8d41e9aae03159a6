#include "PageEncoding.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Code points of the bytes 0x80..0x9F; the rest match Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A META charset is looked for this far into the page, as browsers do.
constexpr qsizetype kMetaScanBytes = 4096;

bool isSingleByteWestern(const QByteArray& name)
{
    const QByteArray n = name.toLower();
    return n == "windows-1252" || n == "cp1252" || n == "iso-8859-1" || n == "latin1" || n == "iso_8859-1"
        || n == "us-ascii" || n == "ascii" || n == "x-cp1252";
}

}

QString decodePageAsWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray metaCharset(const QByteArray& bytes)
{
    static const QRegularExpression meta(
        QStringLiteral("<meta\\b[^>]*?charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(bytes.left(kMetaScanBytes));
    const QRegularExpressionMatch match = meta.match(head);
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

QString decodePage(const QByteArray& bytes, PageKind kind)
{
    if (const auto marked = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*marked, QStringConverter::Flag::Stateless).decode(bytes);
    if (kind == PageKind::Html) {
        const QByteArray named = metaCharset(bytes);
        if (isSingleByteWestern(named))
            return decodePageAsWindows1252(bytes);
        if (!named.isEmpty()) {
            QStringDecoder decoder(named.constData(), QStringConverter::Flag::Stateless);
            if (decoder.isValid())
                return decoder.decode(bytes);
        }
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodePageAsWindows1252(bytes) : text;
}
