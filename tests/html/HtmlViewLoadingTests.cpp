/*
 * Google Test cases that drive a THtmlView through loading files, following links, scroll bars,
 * clamped setters, borders, resizing, meta tags, text documents, style sheets and file names
 * holding "#". Each test writes its pages into its own PageFolder, builds a fresh view, loads a
 * page, then compares what it can observe: current file, title, scroll position, visited list,
 * event records or painted pixels. HtmlViewTestAccess reaches past the public API to the document
 * root, the view state, the scroll bars and the panels, so layout and marking can be checked
 * directly.
 */
#include "HtmlViewTestAccess.h"
#include "PageFolder.h"

#include "platform/AppError.h"

#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>
#include <gtest/gtest.h>

TEST(HtmlViewLoading, AnchorInTheNameScrollsToItIgnoringCase)
{
    PageFolder folder;
    const QString page = folder.write("page.htm", longPage(400, "<h2 id=\"top\">Top</h2>"));
    THtmlView view;
    view.resize(300, 200);
    // The fragment after "#" is split off before the file is read: currentFile holds the bare
    // path, while the visited list keeps the full name with its fragment.
    view.LoadDocumentFile(page + "#middle");
    EXPECT_EQ(view.currentFile(), page);
    EXPECT_EQ(view.documentTitle(), "Long");
    // The anchor is looked up in capitals, so the match must ignore case for both the load and
    // this lookup.
    const int anchorY = HtmlViewTestAccess::documentRoot(view).anchorY("MIDDLE");
    // Over 1000 pixels down, a scroll that merely stayed at the top could not pass by accident.
    ASSERT_GT(anchorY, 1000);
    EXPECT_EQ(view.vScrollBarPosition(), anchorY);
    EXPECT_TRUE(view.VisitedList().contains(page + "#middle"));
    EXPECT_TRUE(view.ScrollToAnchor("#MiDdLe"));
    EXPECT_TRUE(view.ScrollToAnchor("#Top")) << "an element's ID names an anchor too";
    // "nowhere" names no anchor on the page, so false is expected and the place should not matter.
    EXPECT_FALSE(view.ScrollToAnchor("nowhere"));
}

TEST(HtmlViewLoading, MissingAnchorStartsANewFileAtTheTopAndKeepsTheSameFilesPlace)
{
    PageFolder folder;
    const QString first = folder.write("first.htm", longPage(400));
    const QString second = folder.write("second.htm", longPage(400));
    THtmlView view;
    view.resize(300, 200);
    view.LoadDocumentFile(first);
    // A known place away from the top, so keeping it and resetting it to 0 can be told apart.
    view.setVScrollBarPosition(900);
    ASSERT_EQ(view.vScrollBarPosition(), 900);

    // An anchor that is not found leaves the scroll position alone when the file is the one
    // already shown, and a plain reload of that file does the same.
    view.LoadDocumentFile(first + "#absent");
    EXPECT_EQ(view.vScrollBarPosition(), 900) << "same file keeps its place";
    view.LoadDocumentFile(first);
    EXPECT_EQ(view.vScrollBarPosition(), 900);

    // A different file with an unknown anchor starts at 0 instead.
    view.LoadDocumentFile(second + "#absent");
    EXPECT_EQ(view.vScrollBarPosition(), 0) << "a new file starts at the top";
}

TEST(HtmlViewLoading, MissingFileRaisesAndKeepsTheOldDocument)
{
    PageFolder folder;
    const QString page = folder.write("page.htm", "<title>Old</title><p>kept</p>");
    THtmlView view;
    std::vector<bool> processing;
    // OnProcessing records each change of the busy flag; a good load gives exactly true then
    // false.
    view.OnProcessing = [&](bool on) { processing.push_back(on); };
    view.LoadDocumentFile(page);
    EXPECT_EQ(processing, std::vector<bool>({true, false}));

    const QString missing = folder.path("missing.htm");
    try {
        // The error message names the bare path, so the fragment is stripped before the existence
        // check.
        view.LoadDocumentFile(missing + "#Name");
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Can't locate file: " + missing);
        EXPECT_EQ(error.kind(), ErrorKind::InputOutput);
    }
    // The busy flag is cleared even though the load threw, and the old page stays intact.
    EXPECT_FALSE(view.processing());
    EXPECT_EQ(view.currentFile(), page);
    EXPECT_EQ(view.documentTitle(), "Old");
    EXPECT_TRUE(HtmlViewTestAccess::documentRoot(view).plainText().contains("kept"));
    // folder.path("") names the folder itself, which must be refused like a missing file.
    EXPECT_THROW(view.LoadDocumentFile(folder.path("")), AppError) << "a folder is no file";
}

TEST(HtmlViewLoading, LinkClicksLoadPagesShowPicturesAndIgnoreOtherFiles)
{
    PageFolder folder;
    const QString start = folder.write("start.htm",
        "<p><a href=\"other.htm\">other</a></p><p><a href=\"pics/pic.png\">picture</a></p>"
        "<p><a href=\"doc.pdf\">document</a></p><p><a href=\"gone.htm\">gone</a></p>");
    folder.write("other.htm", "<title>Other</title><p>other page</p>");
    folder.writePicture("pics/pic.png", 40, 30);
    folder.write("doc.pdf", "%PDF-1.4");
    THtmlView view;
    view.resize(400, 300);
    view.show();
    QStringList clicked;
    // OnHotSpotClick sees every clicked link, including ones that end up doing nothing, with src
    // exactly as written in the href.
    view.OnHotSpotClick = [&](const QString& src, bool&) { clicked << src; };

    view.LoadDocumentFile(start);
    // Link 2 is the .pdf, which is neither a page nor a picture.
    clickAt(view, linkPoint(view, 2));
    EXPECT_EQ(view.currentFile(), start) << "a .pdf does nothing";
    clickAt(view, linkPoint(view, 0));
    EXPECT_EQ(view.currentFile(), folder.path("other.htm"));
    EXPECT_EQ(view.documentTitle(), "Other");
    // start.htm was visited before other.htm, so index 0 holding other.htm shows the newest visit
    // sits at the front.
    EXPECT_EQ(view.VisitedList().value(0), folder.path("other.htm"));

    view.LoadDocumentFile(start);
    // isVisited takes the link's index on the shown page; link 0 points to the visited other.htm.
    EXPECT_TRUE(HtmlViewTestAccess::viewState(view).isVisited(0)) << "links to visited pages are marked";
    EXPECT_FALSE(HtmlViewTestAccess::viewState(view).isVisited(1));
    clickAt(view, linkPoint(view, 1));
    EXPECT_EQ(view.currentFile(), folder.path("pics/pic.png"));
    EXPECT_EQ(view.currentFileType(), THtmlFileType::ImgType);
    // A picture shown as a document is as wide as the picture plus a margin on each side: 40 + 2 *
    // MarginWidth.
    EXPECT_EQ(view.documentWidth(), 40 + 2 * view.MarginWidth());
    // The "gone.htm" link is never clicked, so three sources are recorded, in click order.
    EXPECT_EQ(clicked, QStringList({"doc.pdf", "other.htm", "pics/pic.png"}));

    view.LoadDocumentFile(start);
    // Setting handled to true suppresses the default navigation.
    view.OnHotSpotClick = [&](const QString&, bool& handled) { handled = true; };
    clickAt(view, linkPoint(view, 0));
    EXPECT_EQ(view.currentFile(), start) << "a handled click has no default action";
}

TEST(HtmlViewLoading, VerticalStyleShowsOnlyTheVerticalBarAndOnlyWhenNeeded)
{
    PageFolder folder;
    const QString shortPage = folder.write("short.htm", "<p>short</p>");
    // A 2000-character PRE line forces the document wider than the view, yet the vertical-only
    // style still keeps the horizontal bar hidden.
    const QString tallPage = folder.write("long.htm", longPage(200, "<pre>" + QByteArray(2000, 'w') + "</pre>"));
    THtmlView view;
    view.setScrollBars(TScrollStyle::ssVertical);
    view.resize(300, 200);
    view.show();
    view.LoadDocumentFile(shortPage);
    EXPECT_FALSE(HtmlViewTestAccess::vScrollBar(view)->isVisible());
    EXPECT_FALSE(HtmlViewTestAccess::hScrollBar(view)->isVisible());
    // With no bar shown, the paint panel fills the 300 x 200 view inside a 1-pixel border: 298 x
    // 198 at (1, 1).
    EXPECT_EQ(HtmlViewTestAccess::paintPanel(view)->geometry(), QRect(1, 1, 298, 198));
    view.LoadDocumentFile(tallPage);
    EXPECT_TRUE(HtmlViewTestAccess::vScrollBar(view)->isVisible());
    EXPECT_FALSE(HtmlViewTestAccess::hScrollBar(view)->isVisible());
    EXPECT_GT(view.documentWidth(), 300);

    // Switching to ssBoth shows the horizontal bar for the wide document at once, without a
    // reload.
    view.setScrollBars(TScrollStyle::ssBoth);
    EXPECT_TRUE(HtmlViewTestAccess::hScrollBar(view)->isVisible());
    view.ClearDocument();
    EXPECT_FALSE(HtmlViewTestAccess::vScrollBar(view)->isVisible());
    EXPECT_FALSE(HtmlViewTestAccess::hScrollBar(view)->isVisible());
}

TEST(HtmlViewLoading, SettersClampTheirValues)
{
    THtmlView view;
    // A new view starts at 150 x 150.
    EXPECT_EQ(view.width(), 150);
    EXPECT_EQ(view.height(), 150);
    // Each setter clamps: font size to at least 6, cache count to 0..20, margin width to at most
    // 200, visited count to at least 0, font name to 32 characters; a negative margin height is
    // ignored, keeping the default 5.
    view.setDefFontSize(3);
    EXPECT_EQ(view.DefFontSize(), 6);
    view.setImageCacheCount(50);
    EXPECT_EQ(view.ImageCacheCount(), 20);
    view.setImageCacheCount(-3);
    EXPECT_EQ(view.ImageCacheCount(), 0);
    view.setMarginWidth(500);
    EXPECT_EQ(view.MarginWidth(), 200);
    view.setMarginHeight(-1);
    EXPECT_EQ(view.MarginHeight(), 5) << "negative margins are ignored";
    view.setVisitedMaxCount(-5);
    EXPECT_EQ(view.VisitedMaxCount(), 0);
    view.setDefFontName(QString(40, 'F'));
    EXPECT_EQ(view.DefFontName().size(), 32);
    // A trailing slash is dropped from the server root, and ExpandLinkFileName puts the root
    // before a link that starts with "/".
    view.setServerRoot("/site/");
    EXPECT_EQ(view.ServerRoot(), "/site");
    EXPECT_EQ(view.ExpandLinkFileName("/tips/a.htm"), "/site/tips/a.htm");
}

TEST(HtmlViewLoading, FrameFollowsBorderStyleAndFocus)
{
    THtmlView view;
    view.show();
    // The default style draws the frame only while the view has focus; without focus the paint
    // panel still sits 1 pixel in, keeping the frame's room.
    view.clearFocus();
    EXPECT_EQ(HtmlViewTestAccess::borderPanel(view)->frameStyle(), int(QFrame::NoFrame)) << "htFocused without focus";
    EXPECT_EQ(HtmlViewTestAccess::paintPanel(view)->pos(), QPoint(1, 1));
    view.setBorderStyle(THTMLBorderStyle::htSingle);
    EXPECT_NE(HtmlViewTestAccess::borderPanel(view)->frameStyle(), int(QFrame::NoFrame));
    // htNone hides the border panel and moves the paint panel to the origin.
    view.setBorderStyle(THTMLBorderStyle::htNone);
    EXPECT_FALSE(HtmlViewTestAccess::borderPanel(view)->isVisible());
    EXPECT_EQ(HtmlViewTestAccess::paintPanel(view)->pos(), QPoint(0, 0));
}

TEST(HtmlViewLoading, ResizeKeepsTheContentInView)
{
    PageFolder folder;
    const QString page = folder.write("page.htm", longPage(400));
    THtmlView view;
    view.resize(400, 300);
    view.show();
    view.LoadDocumentFile(page + "#Middle");
    // position() packs the section shown at the top into its upper 16 bits.
    const quint32 before = view.position();
    // A narrower view rewraps the text, yet the same position and the anchor's top are kept.
    view.resize(250, 300);
    EXPECT_EQ(view.position(), before);
    EXPECT_EQ(view.vScrollBarPosition(), HtmlViewTestAccess::documentRoot(view).anchorY("MIDDLE"));
    view.setPosition(0);
    EXPECT_EQ(view.vScrollBarPosition(), 0);
    view.setPosition(before);
    EXPECT_EQ(view.position(), before);
    // 0xFFFF0000 names section 65535 in the upper half, beyond this document, so the call is
    // ignored.
    view.setPosition(0xFFFF0000u);
    EXPECT_EQ(view.position(), before) << "a section beyond the document is ignored";
}

TEST(HtmlViewLoading, MetaTagsReachTheirEvents)
{
    PageFolder folder;
    // Both meta tags reach OnMeta; the keywords tag has no http-equiv, so its record starts with
    // an empty field.
    const QString page = folder.write("page.htm",
        "<meta name=keywords content=signs><meta http-equiv=REFRESH content=\"0; url=next.htm\"><p>x</p>");
    const QString bad = folder.write("bad.htm", "<meta http-equiv=refresh content=\"soon\"><p>x</p>");
    THtmlView view;
    QStringList metas;
    QList<QPair<int, QString>> refreshes;
    view.OnMeta = [&](const QString& h, const QString& n, const QString& c) { metas << h + "|" + n + "|" + c; };
    view.LoadDocumentFile(page);
    EXPECT_EQ(metas.size(), 2);
    EXPECT_EQ(metas.first(), "|keywords|signs");
    // OnMetaRefresh is set only before the second load; "REFRESH" matches in capitals, while
    // "soon" holds no delay, so bad.htm raises no refresh.
    view.OnMetaRefresh = [&](int delay, const QString& url) { refreshes.append({delay, url}); };
    view.LoadDocumentFile(page);
    view.LoadDocumentFile(bad);
    ASSERT_EQ(refreshes.size(), 1);
    EXPECT_EQ(refreshes.first().first, 1) << "a delay of 0 is raised to 1";
    EXPECT_EQ(refreshes.first().second, "next.htm");
}

TEST(HtmlViewLoading, TextAndPlainTextDocuments)
{
    PageFolder folder;
    const QString text = folder.write("notes.txt", "first line <b>not bold</b>\nsecond line\n");
    THtmlView view;
    QList<QPair<QString, bool>> sounds;
    // Records each sound request's source and whether it asks to stop.
    view.OnSoundRequest = [&](const QString& src, int, bool terminate) { sounds.append({src, terminate}); };
    // A text file is shown as text: its markup appears literally rather than being parsed.
    view.loadTextFile(text);
    EXPECT_EQ(view.currentFileType(), THtmlFileType::TextType);
    EXPECT_TRUE(HtmlViewTestAccess::documentRoot(view).plainText().contains("<b>not bold</b>"));
    view.ParseDocumentText("<bgsound src=a.wav><p>from a string</p>", false);
    EXPECT_EQ(HtmlViewTestAccess::documentRoot(view).plainText().trimmed(), "from a string");
    view.ClearDocument();
    EXPECT_TRUE(HtmlViewTestAccess::documentRoot(view).isEmpty());
    // The text load, the string parse and the clear each first send a stop with an empty source;
    // between them the parsed bgsound starts a.wav.
    const QList<QPair<QString, bool>> expected = {{"", true}, {"", true}, {"a.wav", false}, {"", true}};
    EXPECT_EQ(sounds, expected);
}

TEST(HtmlViewLoading, LocalStyleSheetsApplyAndNothingIsFetched)
{
    PageFolder folder;
    folder.write("css/style.css", "p.note { color: #00a000; font-weight: bold }\n.wide { font-size: 30pt }");
    // Where a remote name would land if it were taken as a relative file
    // name: reading it would be fetching the remote sheet.
    folder.write("http:/127.0.0.1:9/remote.css", "p { color: #a00000 }");
    // Like the http name above, read only if an ftp link were taken as a relative file.
    folder.write("ftp:/host/remote.css", "p { color: #a00000 }");
    const QString page = folder.write("page.htm",
        "<html><head><link rel=\"stylesheet\" href=\"css/style.css\">"
        "<link rel=\"stylesheet\" href=\"http://127.0.0.1:9/remote.css\">"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"ftp://host/remote.css\"></head>"
        "<body><p class=\"note\">noted</p><p>plain</p></body></html>");
    THtmlView view;
    view.LoadDocumentFile(page);
    // textDocument hands out a const pointer; the cursor is used only to read formats.
    QTextCursor cursor(const_cast<QTextDocument*>(HtmlViewTestAccess::documentRoot(view).textDocument()));
    // Position 2 lies inside "noted", the paragraph of class "note".
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 160, 0));
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    // The length of "noted\npl" lands inside "plain", the paragraph the local sheet doesn't style.
    cursor.setPosition(int(QStringLiteral("noted\npl").size()));
    EXPECT_NE(cursor.charFormat().foreground().color(), QColor(0, 160, 0));
    // Red would mean a sheet named by a remote link had been read from the folder.
    EXPECT_NE(cursor.charFormat().foreground().color(), QColor(160, 0, 0)) << "no remote sheet is read";
}

TEST(HtmlViewLoading, AHashInAFolderNameIsPartOfTheName)
{
    PageFolder folder;
    // The folder name itself holds "#", which must not be taken as a fragment.
    folder.writePicture("tmp #1/red.png", 40, 30);
    folder.write("tmp #1/other.htm", "<title>Other</title><p>other</p>");
    const QString page = folder.write("tmp #1/page.htm",
        longPage(300, "<p><img src=\"red.png\"> <a href=\"other.htm\">other</a></p>"));
    const QString hashed = folder.write("tmp #1/a#b.htm", "<title>Hashed</title><p>whole name</p>");
    THtmlView view;
    view.resize(300, 200);
    view.show();
    view.LoadDocumentFile(page);
    EXPECT_EQ(view.currentFile(), page);
    EXPECT_EQ(view.documentTitle(), "Long");
    // A point 20, 15 into the 40 x 30 picture, past the margins, shows the picture's colour, so
    // the image was found next to the page in the hashed folder.
    EXPECT_EQ(HtmlViewTestAccess::paintPanel(view)->grab().toImage().pixelColor(view.MarginWidth() + 20, view.MarginHeight() + 15),
              QColor(200, 30, 30));
    clickAt(view, linkPoint(view, 0));
    EXPECT_EQ(view.currentFile(), folder.path("tmp #1/other.htm"));

    // Only the fragment after the file name is split off; "tmp #1" stays part of the path.
    view.LoadDocumentFile(page + "#Middle");
    EXPECT_EQ(view.currentFile(), page);
    EXPECT_GT(view.vScrollBarPosition(), 1000);
    // A name like "a#b.htm" is read whole when the file by that name exists.
    view.LoadDocumentFile(hashed);
    EXPECT_EQ(view.documentTitle(), "Hashed") << "a file whose own name holds a \"#\"";
}

TEST(HtmlViewLoading, LinkExtensionsAreCutToFiveCharacters)
{
    PageFolder folder;
    const QString start = folder.write("start.htm",
        "<p><a href=\"next.htmlx\">page</a></p><p><a href=\"pic.jpegz\">picture</a></p>");
    folder.write("next.htmlx", "<title>Next</title><p>next</p>");
    // The file holds PNG data though its name ends in ".jpegz".
    folder.writePicture("pic.jpegz", 10, 10, "PNG");
    THtmlView view;
    view.resize(300, 200);
    view.show();
    view.LoadDocumentFile(start);
    // Cut to five characters, ".htmlx" reads as ".html" and ".jpegz" as ".jpeg", so one opens as a
    // page and the other as a picture.
    clickAt(view, linkPoint(view, 0));
    EXPECT_EQ(view.documentTitle(), "Next");
    view.LoadDocumentFile(start);
    clickAt(view, linkPoint(view, 1));
    EXPECT_EQ(view.currentFile(), folder.path("pic.jpegz"));
    EXPECT_EQ(view.currentFileType(), THtmlFileType::ImgType);
}
