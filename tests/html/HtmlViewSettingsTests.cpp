#include "PageFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QColor panelPixel(THtmlView& view, QPoint at)
{
    return view.paintPanel()->grab().toImage().pixelColor(at);
}

QPoint surfacePoint(THtmlView& view, QPoint documentPoint)
{
    return documentPoint + QPoint(view.MarginWidth() - view.hScrollBarPosition(), view.MarginHeight() - view.vScrollBarPosition());
}

// Counts the page's own events, which only reading a page may fire.
struct PageEvents {
    int meta = 0;
    int sounds = 0;
    explicit PageEvents(THtmlView& view)
    {
        view.OnMeta = [this](const QString&, const QString&, const QString&) { ++meta; };
        view.OnSoundRequest = [this](const QString& src, int, bool) { sounds += src.isEmpty() ? 0 : 1; };
    }
};

}

TEST(HtmlViewSettings, ViewImagesSwapsPicturesAndFramesOnTheShownPageKeepingItsPlace)
{
    PageFolder folder;
    folder.writePicture("red.png", 40, 30);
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
    const QPoint picture = surfacePoint(view, {20, view.vScrollBarPosition() + 15});
    ASSERT_EQ(panelPixel(view, picture), QColor(200, 30, 30));

    view.setViewImages(false);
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
        longPage(300, "<meta http-equiv=x content=y><bgsound src=\"tune.wav\"><pre>fixed</pre>"));
    THtmlView view;
    view.resize(400, 300);
    view.show();
    PageEvents events(view);
    view.LoadDocumentFile(page + "#Middle");
    view.documentRoot().setSelection(100, 140);
    const QString selected = view.selText();
    const quint32 section = view.position() >> 16;
    const int height = view.documentHeight();
    ASSERT_EQ(events.meta, 1);
    ASSERT_EQ(events.sounds, 1);

    view.setDefFontSize(20);
    EXPECT_GT(view.documentHeight(), height);
    view.setDefFontName("DejaVu Sans");
    view.setDefPreFontName("DejaVu Sans Mono");
    view.setCharSet(0);
    EXPECT_EQ(events.meta, 1);
    EXPECT_EQ(events.sounds, 1) << "the background sound is not restarted";
    EXPECT_EQ(view.selText(), selected);
    EXPECT_EQ(view.position() >> 16, section) << "the same section stays at the top";
    EXPECT_EQ(view.vScrollBarPosition(), view.documentRoot().anchorY("MIDDLE"));
}

TEST(HtmlViewSettings, ColourSettingsRepaintOnly)
{
    PageFolder folder;
    const QString page = folder.write("page.htm", "<meta name=a content=b><p><a href=\"x.htm\">WWWWWWWWWW</a></p>");
    THtmlView view;
    view.resize(400, 200);
    view.show();
    view.sethtOptions(THtmlViewOption::htNoLinkUnderline);
    PageEvents events(view);
    view.LoadDocumentFile(page);
    const int meta = events.meta;
    const QRect link = view.documentRoot().linkRect(0);
    auto linkHas = [&](QColor colour) {
        const QImage shot = view.paintPanel()->grab().toImage();
        const QRect r = link.translated(view.MarginWidth(), view.MarginHeight());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    ASSERT_TRUE(linkHas(QColor(0, 0, 255)));

    view.setDefHotSpotColor(QColor(0, 160, 0));
    EXPECT_TRUE(linkHas(QColor(0, 160, 0)));
    EXPECT_FALSE(linkHas(QColor(0, 0, 255)));
    view.setDefFontColor(Qt::darkRed);
    view.setDefBackground(Qt::yellow);
    view.setDefVisitedLinkColor(Qt::cyan);
    EXPECT_EQ(panelPixel(view, {2, 2}), QColor(Qt::yellow));
    EXPECT_EQ(events.meta, meta) << "the page is not read again";
}
