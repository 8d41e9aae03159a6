/*
 * Tests THtmlParser::parseHtml on its own: the ParsedPage fields it fills from head, body, link
 * and picture tags, the host callbacks it makes for meta, sound, script and server-side include
 * tags, and how it passes broken input through. The markup mixes tag case, single, double and
 * missing quotes, and hides links inside script text and a comment to show that only real tags are
 * collected. decodeHtmlEntities is checked on the same footing at the end.
 */
#include "PageFolder.h"

#include "html/HtmlEntities.h"
#include "html/HtmlParser.h"

#include <gtest/gtest.h>

TEST(HtmlParser, ReadsTitleBaseLinksColoursAndPictures)
{
    THtmlParser parser;
    const ParsedPage page = parser.parseHtml(
        "<HTML><head><Title> A &amp; B\n page </title><base href='file:///site/' target=main></head>"
        "<body bgcolor=ffffff background=\"bg.gif\" link=#123456>"
        "<a href=\"x.htm\" target=\"_top\">x</a><a href=y.htm>y</a><a name=here></a>"
        "<img src='a&amp;b.gif'><img alt=none>"
        "<script>if (a < b) document.write('<a href=fake.htm target=t>')</script>"
        "<!-- <a href=commented.htm target=c> --></body>");
    // The title is entity-decoded and trimmed, and its line break with the spaces around it
    // becomes one space.
    EXPECT_EQ(page.title, "A & B page");
    EXPECT_EQ(page.base, "file:///site/");
    EXPECT_EQ(page.baseTarget, "main");
    // Colour values are stored as written, with or without the #, not converted.
    EXPECT_EQ(page.bodyColor, "ffffff");
    EXPECT_EQ(page.bodyBackground, "bg.gif");
    EXPECT_EQ(page.bodyLink, "#123456");
    // linkTargets has an entry for every href; y.htm has no target attribute but is still a key.
    EXPECT_EQ(page.linkTargets.value("x.htm"), "_top");
    EXPECT_TRUE(page.linkTargets.contains("y.htm"));
    // A link written inside script text or a comment is not collected.
    EXPECT_FALSE(page.linkTargets.contains("fake.htm"));
    EXPECT_FALSE(page.linkTargets.contains("commented.htm"));
    // Pictures are listed in document order with entities decoded; the body background counts, and
    // an img without src adds nothing.
    EXPECT_EQ(page.pictureSources, QStringList({"bg.gif", "a&b.gif"}));
}

TEST(HtmlParser, CallsMetaSoundScriptAndIncludeHandlers)
{
    struct Recorder : HtmlDocumentHost {
        QStringList calls;
        void meta(const QString& h, const QString& n, const QString& c) override { calls << "meta:" + h + "|" + n + "|" + c; }
        void sound(const QString& src, int loop, bool terminate) override
        {
            calls << QString("sound:%1|%2|%3").arg(src).arg(loop).arg(terminate ? "true" : "false");
        }
        void script(const QString& n, const QString& l, const QString& s) override { calls << "script:" + n + "|" + l + "|" + s; }
        void include(const QString& command, const QStringList& params, QString& text) override
        {
            calls << "include:" + command + "|" + params.join(',');
            text = "<b>included</b>";
        }
    } host;
    THtmlParser parser;
    const ParsedPage page = parser.parseHtml(
        "<meta http-equiv=\"Refresh\" content=\"5; URL=next.htm\"><meta name=author content='Me'>"
        "<bgsound src=tune.wav loop=3><script language=JavaScript name=s1>x=1</script>"
        "before <!--#date format=\"%d %m\" zone=utc--> after", host);
    // Calls come in document order. The Refresh meta passes its http-equiv with an empty name, the
    // author meta the reverse; loop=3 arrives as 3 with terminate false; the include comment is
    // split into the command date and its parameters with the quotes removed.
    EXPECT_EQ(host.calls, QStringList({"meta:Refresh||5; URL=next.htm", "meta:|author|Me", "sound:tune.wav|3|false",
                                  "script:s1|JavaScript|x=1", "include:date|format=%d %m,zone=utc"}));
    // The text the include handler writes back replaces the whole include comment in the page's
    // html.
    EXPECT_TRUE(page.html.endsWith("before <b>included</b> after"));
}

TEST(HtmlParser, SurvivesBrokenMarkup)
{
    THtmlParser parser;
    const char* broken[] = {
        "<", "<a", "<a href=\"unterminated", "<title>never closed", "<!-- open comment", "<script>",
        "<a href=x.htm target=\"t\" =junk ==>", "&#99999999; &#xD800; &; &amp", "<<<>>><a/href=b.htm>",
    };
    // Each fragment, however broken, comes back unchanged in html.
    for (const char* text : broken) {
        const ParsedPage page = parser.parseHtml(text);
        EXPECT_EQ(page.html, QString(text)) << text;
    }
    // Decimal, hex and named entities are decoded; an unknown name and the code point 0 stay as
    // written.
    EXPECT_EQ(decodeHtmlEntities("&#65;&#x42;&lt;&bogus;&#0;"), "AB<&bogus;&#0;");
}
