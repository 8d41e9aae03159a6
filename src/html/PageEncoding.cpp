/*
 * Turns page bytes into text by trying, in order, an encoding Qt finds marked in the data itself,
 * then, for HTML only, the charset a META element names, and last the UTF-8-or-Windows-1252
 * fallback. The META lookup is a regular expression over the page's first bytes, not a parse.
 */
#include "PageEncoding.h"

#include "platform/Windows1252.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// A META charset is looked for this far into the page, as browsers do.
constexpr qsizetype kMetaScanBytes = 4096;

bool isSingleByteWestern(const QByteArray& name)
{
    const QByteArray n = name.toLower();
    return n == "windows-1252" || n == "cp1252" || n == "iso-8859-1" || n == "latin1" || n == "iso_8859-1"
        || n == "us-ascii" || n == "ascii" || n == "x-cp1252";
}

// The charset that a META element near the start of the page names, or empty.
QByteArray metaCharset(const QByteArray& bytes)
{
    static const QRegularExpression meta(
        QStringLiteral("<meta\\b[^>]*?charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_.:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps each byte to one character, so the expression sees the raw bytes whatever the
    // page's real encoding is.
    const QString head = QString::fromLatin1(bytes.left(kMetaScanBytes));
    const QRegularExpressionMatch match = meta.match(head);
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

}

QString decodePage(const QByteArray& bytes, PageKind kind)
{
    if (const auto marked = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*marked, QStringConverter::Flag::Stateless).decode(bytes);
    if (kind == PageKind::Html) {
        const QByteArray named = metaCharset(bytes);
        // Pages labelled Latin-1 or ASCII are read with the Windows-1252 decoder too.
        if (isSingleByteWestern(named))
            return decodeWindows1252(bytes);
        if (!named.isEmpty()) {
            // A name Qt does not know gives an invalid decoder, and the page then goes to the
            // fallback below.
            QStringDecoder decoder(named.constData(), QStringConverter::Flag::Stateless);
            if (decoder.isValid())
                return decoder.decode(bytes);
        }
    }
    return decodeUtf8OrWindows1252(bytes);
}
