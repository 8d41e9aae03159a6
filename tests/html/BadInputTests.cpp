/*
 * Loads broken, binary, deeply nested and very large pages into one THtmlView, then real pages
 * found on the machine. Each page must load, stay the current file, show its text and paint
 * something. hasInk compares every pixel with the top-left one, so a page counts as drawn when any
 * pixel differs from that corner. The pages go in order through the same view, so each load
 * replaces the previous document.
 */
#include "HtmlViewTestAccess.h"
#include "PageFolder.h"

#include "platform/AppError.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {
// True when the picture holds more than its background colour: something was
// drawn on it.
bool hasInk(const QImage& picture)
{
    const QRgb background = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background)
                return true;
    return false;
}
}

TEST(HtmlViewBadInput, ShowsWhatItCanOfBrokenPages)
{
    PageFolder folder;
    QByteArray binary(200000, '\0');
    // A fixed seed gives the same 200000 bytes on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char& c : binary)
        c = char(random.bounded(256));
    // 400 nested tables, then 3000 repeats of seven opening tags, which makes 21000 unclosed
    // elements, with the text to find at the very end.
    const QByteArray nested = QByteArray("<table><tr><td>").repeated(400) + "deep tables"
        + QByteArray("<div><ul><li><blockquote><font size=2><b><span>").repeated(3000) + "deep blocks";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* shows;
    } pages[] = {
        {"binary.htm", binary, nullptr},
        {"nested.htm", nested, "deep blocks"},
        {"malformed.htm", "<html><body><p>open <b><i>tags</b></i> <a href=\"x.htm\"<<>> text <table><td>cell<tr></html><p>after", "after"},
        {"unclosed.htm", "<p>start <!-- comment never closed", "start"},
        {"pictures.htm", "<img src=\"\"><img><img src=\"../../../../../../no/such.gif\"><img src=\"\x01\x02.png\">words", "words"},
        {"form.htm", "<form action=send.cgi><input name=who value=Ana><select><option>One</select>"
                     "<textarea>typed</textarea><input type=submit value=Send></form><p>After the form</p>", "After the form"},
        {"huge.htm", "<p>" + QByteArray("many words in one long paragraph ").repeated(60000), "many words"},
    };
    THtmlView view;
    view.resize(400, 300);
    view.show();
    for (const auto& p : pages) {
        // Every page, even the binary one with no expected text, must load and become the current
        // file.
        view.LoadDocumentFile(folder.write(p.name, p.bytes));
        EXPECT_EQ(view.currentFile(), folder.path(p.name)) << p.name;
        if (p.shows) {
            EXPECT_TRUE(HtmlViewTestAccess::documentRoot(view).plainText().contains(p.shows)) << p.name;
        }
        if (p.shows) {
            EXPECT_TRUE(hasInk(HtmlViewTestAccess::paintPanel(view)->grab().toImage())) << p.name << ": nothing drawn";
        }
    }
    // A NUL inside the file name is an error, not a cut-off name.
    EXPECT_THROW(view.LoadDocumentFile(folder.path("nul") + QChar(0) + "name.htm"), AppError);
    // Loading binary bytes as text and as a picture must not throw, and the picture load still
    // sets the picture type.
    view.loadTextFile(folder.path("binary.htm"));
    view.LoadPictureFile(folder.path("binary.htm"));
    EXPECT_EQ(view.currentFileType(), THtmlFileType::ImgType);
}

TEST(HtmlViewBadInput, CopesWithRealPagesOnThisMachine)
{
    QStringList pages;
    // Takes at most 12 pages larger than 2000 bytes, so each has real content; a machine without
    // any skips the test.
    QDirIterator it("/usr/share/doc", {"*.html", "*.htm"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext() && pages.size() < 12) {
        const QString path = it.next();
        if (QFileInfo(path).size() > 2000)
            pages << path;
    }
    if (pages.isEmpty())
        GTEST_SKIP() << "no HTML pages under /usr/share/doc";
    THtmlView view;
    view.resize(640, 480);
    view.show();
    for (const QString& page : pages) {
        view.LoadDocumentFile(page);
        // A document taller than the top margin shows that something was laid out.
        EXPECT_GT(view.documentHeight(), view.MarginHeight()) << qPrintable(page);
        EXPECT_FALSE(HtmlViewTestAccess::documentRoot(view).plainText().trimmed().isEmpty()) << qPrintable(page);
        // Resolving up to three links per page must not throw; the result is not checked.
        for (int i = 0; i < HtmlViewTestAccess::documentRoot(view).links().size() && i < 3; ++i)
            view.ExpandLinkFileName(HtmlViewTestAccess::documentRoot(view).links().at(i).href);
        EXPECT_TRUE(hasInk(HtmlViewTestAccess::paintPanel(view)->grab().toImage())) << qPrintable(page) << ": nothing drawn";
    }
}
