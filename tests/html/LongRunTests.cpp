/*
 * Tests that long runs of text get break opportunities so they can wrap, and that those breaks
 * never reach the document's text or its selection. The first test works on strings:
 * insertBreakOpportunities adds kInsertedBreak into runs longer than kLongRun, one every
 * kBreakEvery, while markup, raw text and character references stay whole. The second test loads a
 * 20000-character run into a shown THtmlView. Through HtmlViewTestAccess it checks the plain text,
 * a selection and a double click.
 */
#include "HtmlViewTestAccess.h"
#include "PageFolder.h"

#include "html/LongRunBreaker.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
QString without(QString text)
{
    // Removing every inserted break must give back the input exactly, so the breaker may only add
    // characters.
    return text.remove(kInsertedBreak);
}
}

TEST(LongRunBreaker, BreaksOnlyLongRunsOfText)
{
    const QString run(1000, QLatin1Char('x'));
    const QString shortWords = QStringLiteral("<p>" ) + QString(kLongRun, QLatin1Char('y')) + QStringLiteral(" words</p>");
    // Exactly kLongRun characters followed by a space is at the limit, so nothing changes.
    EXPECT_EQ(insertBreakOpportunities(shortWords, TextKind::Html), shortWords) << "a run up to the limit is left alone";

    const QString broken = insertBreakOpportunities(QStringLiteral("<p>") + run + QStringLiteral("</p>"), TextKind::Html);
    EXPECT_EQ(without(broken), QStringLiteral("<p>") + run + QStringLiteral("</p>"));
    // Breaks start only after the first kLongRun characters and then come every kBreakEvery, so
    // 1000 characters give (1000 - kLongRun) / kBreakEvery of them.
    EXPECT_EQ(broken.count(kInsertedBreak), (1000 - kLongRun) / kBreakEvery);
    // No piece may exceed the limit plus one step, plus 3 for the "<p>" in front of the run.
    for (const QString& piece : broken.split(kInsertedBreak))
        EXPECT_LE(piece.size(), kLongRun + 3 + kBreakEvery);

    // Markup, character references and raw text stay whole.
    const QString longTag = QStringLiteral("<a href=\"") + run + QStringLiteral("\">a</a>");
    const QString script = QStringLiteral("<script>") + run + QStringLiteral("</script><style>") + run + QStringLiteral("</style>");
    const QString comment = QStringLiteral("<!--") + run + QStringLiteral("-->");
    for (const QString& markup : {longTag, script, comment})
        EXPECT_EQ(insertBreakOpportunities(markup, TextKind::Html), markup);
    // Turning each of kLongRun + 5 * kBreakEvery ampersands into "&amp;" makes a run that needs
    // breaks. Every piece ending in ";" shows that breaks fall only between references.
    const QString references = QString(kLongRun + 5 * kBreakEvery, QLatin1Char('&')).replace(QLatin1String("&"), QLatin1String("&amp;"));
    for (const QString& piece : insertBreakOpportunities(references, TextKind::Html).split(kInsertedBreak))
        EXPECT_TRUE(piece.endsWith(QLatin1String(";"))) << "no break inside a reference";
    EXPECT_EQ(without(insertBreakOpportunities(run, TextKind::PlainText)), run);
    // In plain text "<b>" is ordinary text, so the run after it is still broken.
    EXPECT_NE(insertBreakOpportunities(QStringLiteral("<b>") + run, TextKind::PlainText).count(kInsertedBreak), 0)
        << "plain text has no markup";
}

TEST(LongRunBreaker, BreaksNeverShowInTextOrSelectionPositions)
{
    PageFolder folder;
    QString run;
    // The run cycles through hex digits, so it has no space to wrap at.
    for (int i = 0; i < 20000; ++i)
        run += QLatin1Char("0123456789abcdef"[i % 16]);
    const QString page = folder.write("blob.htm", ("<p>before</p><p>" + run + "</p><p>after the blob</p>").toLatin1());
    THtmlView view;
    view.resize(400, 300);
    view.show();
    view.LoadDocumentFile(page);
    TDocumentRoot& root = HtmlViewTestAccess::documentRoot(view);
    EXPECT_EQ(root.plainText(), QStringLiteral("before\n") + run + QStringLiteral("\nafter the blob"));
    // The bound works out to 3330 pixels.
    EXPECT_GT(view.documentHeight(), 20000 / 60 * 10) << "the run wraps into many lines";

    // Selecting the last word gives the text positions of the page's text.
    const int after = root.plainText().indexOf(QLatin1String("after"));
    const QString text = root.plainText();
    HtmlViewTestAccess::viewState(view).setSelection(0, root.plainText().size() + 1000);  // beyond: clamped by the document
    // Paragraph ends come back as U+2029 in selText and as "\n" in plainText. Dropping both makes
    // the two comparable, and any break left in would make them differ.
    EXPECT_EQ(view.selText().remove(QChar(0x2029)), QString(text).remove(QLatin1Char('\n')));

    // A double click in the run selects it whole, without breaks.
    const QPoint inRun(view.MarginWidth() + 50, view.MarginHeight() + 40);
    // A double click inside the run must select from just after "before\n" for run.size()
    // characters, the text positions without any breaks.
    QTest::mouseDClick(HtmlViewTestAccess::paintPanel(view), Qt::LeftButton, Qt::NoModifier, inRun);
    EXPECT_EQ(view.selText(), run);
    EXPECT_EQ(view.selStart(), int(QStringLiteral("before\n").size()));
    EXPECT_EQ(view.selLength(), run.size());
    // The run ends one character, the "\n", before "after", so a break counted in the selection
    // would shift this.
    EXPECT_EQ(after, view.selStart() + view.selLength() + 1);
}
