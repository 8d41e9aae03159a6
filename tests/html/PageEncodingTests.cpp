/*
 * Checks which encoding decodePage chooses for page bytes, and that a page loaded from disk shows
 * the same text. Bytes that are not valid UTF-8 are read as Windows-1252 unless a byte-order mark
 * or a META charset says otherwise. A META charset counts only in HTML, and one naming ISO-8859-1
 * is also read as Windows-1252.
 */
#include "HtmlViewTestAccess.h"
#include "PageFolder.h"

#include "html/PageEncoding.h"

#include <gtest/gtest.h>

TEST(PageEncoding, ReadsBytesThatAreNotUtf8AsWindows1252UnlessThePageSaysOtherwise)
{
    const QString cafe = QStringLiteral("Caf\u00e9 \u201cquoted\u201d \u2013 \u20ac5");
    struct Case {
        const char* what;
        QByteArray bytes;
        PageKind kind;
        QString expected;
    };
    // The split literal stops "\x80" from swallowing the "5" into its hex escape.
    const QByteArray cp1252 = "Caf\xe9 \x93quoted\x94 \x96 \x80" "5";
    const Case cases[] = {
        {"no mark, no META, not UTF-8", cp1252, PageKind::Html, cafe},
        {"plain text, not UTF-8", cp1252, PageKind::PlainText, cafe},
        {"valid UTF-8", cafe.toUtf8(), PageKind::Html, cafe},
        {"UTF-8 byte-order mark", "\xef\xbb\xbf" + cafe.toUtf8(), PageKind::Html, cafe},
        {"META charset UTF-8 wins over the bytes", "<meta charset=\"utf-8\">Caf\xe9", PageKind::Html,
         QStringLiteral("<meta charset=\"utf-8\">Caf\ufffd")},
        {"META http-equiv names ISO-8859-1 (read as Windows-1252)",
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">\x93", PageKind::Html,
         QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">\u201c")},
        {"META charset in plain text is text", "<meta charset=utf-8>\xe9", PageKind::PlainText,
         QStringLiteral("<meta charset=utf-8>\u00e9")},
    };
    // Each case is named by its what text when it fails.
    for (const Case& c : cases)
        EXPECT_EQ(decodePage(c.bytes, c.kind), c.expected) << c.what;
}

TEST(PageEncoding, OldPageShowsItsAccentsAndQuotes)
{
    PageFolder folder;
    // This page has no META and no mark, so the view must fall back the same way decodePage does.
    const QString page = folder.write("old.htm", "<html><body><p>Caf\xe9 \x93quoted\x94</p></body></html>");
    THtmlView view;
    view.LoadDocumentFile(page);
    EXPECT_EQ(HtmlViewTestAccess::documentRoot(view).plainText().trimmed(), QStringLiteral("Caf\u00e9 \u201cquoted\u201d"));
}
