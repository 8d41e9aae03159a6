/*
 * Google Test cases showing that changing settings on a shown page reformats or repaints it in
 * place: pictures, fonts, char set, colours, visited count and margins. Each check confirms the
 * page is not read again, counting its meta and sound events with PageEvents, and that the scroll
 * place, the section at the top and the selection survive. Pixels are read from the paint panel
 * after mapping document points through the margins and scroll offsets.
 */
#include "HtmlViewTestAccess.h"
#include "PageFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QColor panelPixel(THtmlView& view, QPoint at)
{
    return HtmlViewTestAccess::paintPanel(view)->grab().toImage().pixelColor(at);
}

// Maps a document point onto the paint panel by adding the margins and subtracting the scroll
// offsets.
QPoint surfacePoint(THtmlView& view, QPoint documentPoint)
{
    return documentPoint + QPoint(view.MarginWidth() - view.hScrollBarPosition(), view.MarginHeight() - view.vScrollBarPosition());
}

// Counts the page's own events, which only reading a page may fire.
struct PageEvents {
    // Counts OnMeta calls.
    int meta = 0;
    int sounds = 0;
    explicit PageEvents(THtmlView& view)
    {
        view.OnMeta = [this](const QString&, const QString&, const QString&) { ++meta; };
        // Requests with an empty source are stop requests and are not counted.
        view.OnSoundRequest = [this](const QString& src, int, bool) { sounds += src.isEmpty() ? 0 : 1; };
    }
};

}

TEST(HtmlViewSettings, ViewImagesSwapsPicturesAndFramesOnTheShownPageKeepingItsPlace)
{
    PageFolder folder;
    folder.writePicture("red.png", 40, 30);
    // The replace puts a picture just before the Middle anchor, so scrolling to the anchor brings
    // the picture to the top of the view.
    const QString page = folder.write("page.htm", longPage(300, "<meta name=a content=b><p><img src=\"red.png\"></p>")
                                                      .replace("<p><a name=\"Middle\">", "<p><img src=\"red.png\"> <a name=\"Middle\">"));
    THtmlView view;
    view.resize(400, 300);
    view.show();
    PageEvents events(view);
    view.LoadDocumentFile(page + "#Middle");
    const int top = view.vScrollBarPosition();
    ASSERT_GT(top, 1000);
    const int meta = events.meta;
    // Document x 20 and 15 below the top of the view fall inside the 40 x 30 picture drawn there.
    const QPoint picture = surfacePoint(view, {20, view.vScrollBarPosition() + 15});
    ASSERT_EQ(panelPixel(view, picture), QColor(200, 30, 30));

    view.setViewImages(false);
    // The swap finishes before the call returns, leaving no busy flag set.
    EXPECT_FALSE(view.processing());
    EXPECT_NE(panelPixel(view, picture), QColor(200, 30, 30)) << "a frame in place of the picture";
    EXPECT_EQ(view.vScrollBarPosition(), top);
    view.setViewImages(true);
    EXPECT_EQ(panelPixel(view, picture), QColor(200, 30, 30));
    EXPECT_EQ(view.vScrollBarPosition(), top);
    EXPECT_EQ(events.meta, meta) << "the page is not read again";
}

TEST(HtmlViewSettings, FontSettingsReformatKeepingPlaceAndSelectionWithoutPageEvents)
{
    PageFolder folder;
    const QString page = folder.write("page.htm",
        longPage(300, "<meta http-equiv=x content=y><bgsound src=\"tune.wav\">"
                      "<p style=\"white-space: pre\">Wide body text, Wide body text, Wide body text</p>"
                      "<pre>iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii</pre>"));
    THtmlView view;
    view.resize(400, 300);
    view.show();
    PageEvents events(view);
    view.setDefFontName("DejaVu Serif");
    view.setDefPreFontName("DejaVu Sans Mono");
    view.LoadDocumentFile(page + "#Middle");
    // Selects characters 100 to 140, to check the selection survives reformatting.
    HtmlViewTestAccess::viewState(view).setSelection(100, 140);
    const QString selected = view.selText();
    // The upper 16 bits of position() name the section at the top of the view.
    const quint32 section = view.position() >> 16;
    const int height = view.documentHeight();
    const int monoWidth = view.documentWidth();  // the PRE line is the widest
    ASSERT_EQ(events.meta, 1);
    ASSERT_EQ(events.sounds, 1);

    // A larger font lays the page out taller.
    view.setDefFontSize(20);
    EXPECT_EQ(view.DefFontSize(), 20);
    EXPECT_GT(view.documentHeight(), height);
    view.setDefFontSize(12);
    // A proportional font draws a row of "i" far narrower than a fixed-pitch one.
    view.setDefPreFontName("DejaVu Sans");
    EXPECT_EQ(view.DefPreFontName(), "DejaVu Sans");
    EXPECT_LT(view.documentWidth(), monoWidth) << "preformatted text takes the new font";
    const int serifWidth = view.documentWidth();  // now the body line is the widest
    view.setDefFontName("DejaVu Sans Mono");
    EXPECT_EQ(view.DefFontName(), "DejaVu Sans Mono");
    EXPECT_GT(view.documentWidth(), serifWidth) << "body text takes the new font";
    // Setting the char set reformats too, and must likewise not reread the page.
    view.setCharSet(0);
    EXPECT_EQ(view.CharSet(), 0);
    EXPECT_EQ(events.meta, 1);
    EXPECT_EQ(events.sounds, 1) << "the background sound is not restarted";
    EXPECT_EQ(view.selText(), selected);
    EXPECT_EQ(view.position() >> 16, section) << "the same section stays at the top";
    EXPECT_EQ(view.vScrollBarPosition(), HtmlViewTestAccess::documentRoot(view).anchorY("MIDDLE"));
}

TEST(HtmlViewSettings, ColourSettingsRepaintOnly)
{
    PageFolder folder;
    const QString page = folder.write("page.htm",
        "<meta name=a content=b><p><a href=\"#here\">WWWWWWWWWW</a></p><p><a name=here>WWWWWWWWWW</a></p>");
    THtmlView view;
    view.resize(400, 200);
    view.show();
    // Without underlines, colour checks over the link see only its glyphs.
    view.sethtOptions(THtmlViewOption::htNoLinkUnderline);
    PageEvents events(view);
    view.LoadDocumentFile(page);
    const int meta = events.meta;
    // Looks for a colour inside a document rectangle, shifted by the margins only, as this short
    // page does not scroll.
    auto has = [&](QRect documentRect, QColor colour) {
        const QImage shot = HtmlViewTestAccess::paintPanel(view)->grab().toImage();
        const QRect r = documentRect.translated(view.MarginWidth(), view.MarginHeight());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    const QRect link = HtmlViewTestAccess::documentRoot(view).linkRect(0);
    // One link height plus 4 below the link falls over the second paragraph's plain anchor text.
    const QRect text = link.translated(0, link.height() + 4);
    // Links start out blue.
    ASSERT_TRUE(has(link, QColor(0, 0, 255)));

    view.setDefHotSpotColor(QColor(0, 160, 0));
    EXPECT_TRUE(has(link, QColor(0, 160, 0)));
    EXPECT_FALSE(has(link, QColor(0, 0, 255)));
    view.setDefFontColor(QColor(140, 0, 0));
    EXPECT_TRUE(has(text, QColor(140, 0, 0))) << "body text in the font colour";
    view.setDefBackground(Qt::yellow);
    EXPECT_EQ(panelPixel(view, {2, 2}), QColor(Qt::yellow));

    // The link points to "#here" on the same page, so clicking it adds the page with that fragment
    // to the visited list.
    clickAt(view, linkPoint(view, 0));  // visits the anchor
    ASSERT_TRUE(view.VisitedList().contains(page + "#here"));
    view.setDefVisitedLinkColor(QColor(0, 150, 150));
    EXPECT_TRUE(has(link, QColor(0, 150, 150))) << "the visited link in the visited colour";
    EXPECT_EQ(events.meta, meta) << "the page is not read again";
}

TEST(HtmlViewSettings, VisitedMaxCountZeroUnmarksTheShownPage)
{
    PageFolder folder;
    const QString page = folder.write("page.htm", "<p><a href=\"#here\">to here</a></p><p><a name=here>here</a></p>");
    THtmlView view;
    view.resize(400, 200);
    view.show();
    view.LoadDocumentFile(page);
    clickAt(view, linkPoint(view, 0));
    ASSERT_TRUE(HtmlViewTestAccess::viewState(view).isVisited(0));
    // A limit of 0 empties the list and clears the marks on the shown page at once.
    view.setVisitedMaxCount(0);
    EXPECT_TRUE(view.VisitedList().isEmpty());
    EXPECT_FALSE(HtmlViewTestAccess::viewState(view).isVisited(0));
    // With room for no entries, a new click is not recorded either.
    clickAt(view, linkPoint(view, 0));
    EXPECT_FALSE(HtmlViewTestAccess::viewState(view).isVisited(0)) << "a list of no entries marks nothing";
}

TEST(HtmlViewSettings, MarginsMoveTheShownPageKeepingItsPlace)
{
    PageFolder folder;
    const QString page = folder.write("page.htm", longPage(300));
    THtmlView view;
    view.resize(400, 300);
    view.show();
    // A white background makes the first non-white column the left edge of the ink.
    view.setDefBackground(Qt::white);
    view.LoadDocumentFile(page + "#Middle");
    // Scans columns left to right and returns the first x holding a non-white pixel, or -1.
    const auto firstInk = [&] {
        const QImage shot = HtmlViewTestAccess::paintPanel(view)->grab().toImage();
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (shot.pixelColor(x, y) != QColor(Qt::white))
                    return x;
        return -1;
    };
    const int before = firstInk();
    const quint32 place = view.position();
    view.setMarginWidth(60);
    EXPECT_EQ(view.MarginWidth(), 60);
    // The ink moving by exactly 50 shows the default margin width is 10.
    EXPECT_EQ(firstInk(), before + 50);
    EXPECT_EQ(view.position(), place);
    view.setMarginHeight(40);
    EXPECT_EQ(view.MarginHeight(), 40);
    // A taller top margin shifts the layout, yet the same section stays at the top.
    EXPECT_EQ(view.position() >> 16, place >> 16);
    EXPECT_FALSE(view.processing());
}
