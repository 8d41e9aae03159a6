/*
 * Google Test cases for how a THtmlView gets, caches, draws and reports pictures: placeholders for
 * missing or broken files, the shared ImageCache and its ageing, pictures supplied through
 * OnImageRequest, animation while visible, tiled backgrounds, and pictures opened as documents.
 * Most checks grab the paint panel and read pixels, after mapping document coordinates onto the
 * panel through the margins and scroll offsets. The singleton cache is cleared at the start of the
 * test that counts its decodes.
 */
#include "HtmlViewTestAccess.h"
#include "PageFolder.h"

#include "html/ImageCache.h"

#include <QApplication>
#include <QBuffer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two 8 x 8 frames, red then blue, 50 ms each.
const QByteArray kAnimatedGif(
    "\x47\x49\x46\x38\x39\x61\x08\x00\x08\x00\xf0\x00\x00\xff\x00\x00\x00\x00\x00\x21\xf9\x04\x00\x05\x00\x00"
    "\x00\x21\xff\x0b\x4e\x45\x54\x53\x43\x41\x50\x45\x32\x2e\x30\x03\x01\x00\x00\x00\x2c\x00\x00\x00\x00\x08"
    "\x00\x08\x00\x00\x02\x07\x84\x8f\xa9\xcb\xed\x5d\x00\x00\x21\xf9\x04\x00\x05\x00\x00\x00\x2c\x00\x00\x00"
    "\x00\x08\x00\x08\x00\x80\x00\x00\xff\x00\x00\x00\x02\x07\x84\x8f\xa9\xcb\xed\x5d\x00\x00\x3b", 101);

// Grabs the paint panel afresh on every call, so the pixel reflects what is painted now.
QColor panelPixel(THtmlView& view, QPoint at)
{
    return HtmlViewTestAccess::paintPanel(view)->grab().toImage().pixelColor(at);
}

// Maps the centre of a document rectangle onto the paint panel by adding the margins and
// subtracting the scroll offsets: with margins of 10 and no scroll, a centre at (15, 10) lands on
// (25, 20).
QPoint panelPoint(THtmlView& view, const QRect& documentRect)
{
    return documentRect.center() + QPoint(view.MarginWidth() - view.hScrollBarPosition(), view.MarginHeight() - view.vScrollBarPosition());
}

}

TEST(HtmlViewPictures, MissingAndBrokenPicturesBecomePlaceholders)
{
    PageFolder folder;
    folder.write("broken.png", "\x89PNG\r\n\x1a\n not really");
    folder.writePicture("good.png", 30, 20);
    const QString page = folder.write("page.htm",
        "<p>a <img src=\"missing.png\"> b <img src=\"broken.png\"> c <img src=\"good.png\"> d</p>");
    THtmlView view;
    view.resize(400, 200);
    view.show();
    std::vector<THtmlImage> clicked;
    view.OnImageClick = [&](const THtmlImage& image, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { clicked.push_back(image); };
    view.LoadDocumentFile(page);
    EXPECT_TRUE(HtmlViewTestAccess::documentRoot(view).plainText().contains("d"));

    TDocumentRoot& root = HtmlViewTestAccess::documentRoot(view);
    const QString text = root.plainText();
    std::vector<THtmlImage> images;
    // Each inline picture stands in the text as an object replacement character; for each one, a
    // 380 x 40 grid of document points is searched with imageAt until a hit at that text position,
    // and setting x and y to 1000 ends both inner loops.
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QChar::ObjectReplacementCharacter)
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 380; ++x) {
                    const THtmlImage image = root.imageAt(QPointF(x, y));
                    if (image.position == i) {
                        images.push_back(image);
                        x = 1000;
                        y = 1000;
                    }
                }
    ASSERT_EQ(images.size(), 3u);
    // A missing or broken picture becomes a 20 x 20 placeholder.
    EXPECT_EQ(images[0].rect.size(), QSize(20, 20)) << "placeholder";
    EXPECT_EQ(images[1].rect.size(), QSize(20, 20)) << "placeholder";
    EXPECT_EQ(images[2].rect.size(), QSize(30, 20));
    // fileName holds the resolved full path, while source, checked below, is the src as written.
    EXPECT_EQ(images[2].fileName, folder.path("good.png"));

    clickAt(view, panelPoint(view, images[2].rect));
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].source, "good.png");
    EXPECT_EQ(panelPixel(view, panelPoint(view, images[2].rect)), QColor(200, 30, 30));
}

TEST(HtmlViewPictures, CacheSharesDecodedPicturesAndAgesThem)
{
    // The cache is a single shared instance; clearing it keeps earlier tests from changing the
    // counts.
    ImageCache& cache = ImageCache::instance();
    cache.clear();
    PageFolder folder;
    const QString picture = folder.writePicture("shared.png", 16, 16);
    const QString first = folder.write("first.htm", "<img src=\"shared.png\">");
    const QString second = folder.write("second.htm", "<p><img src=\"shared.png\"></p>");
    const QString plain = folder.write("plain.htm", "<p>no pictures</p>");
    THtmlView view;
    view.LoadDocumentFile(first);
    // Decodes so far, after the first page's one picture.
    const int decoded = cache.decodeCount();
    view.LoadDocumentFile(second);
    view.LoadDocumentFile(first);
    EXPECT_EQ(cache.decodeCount(), decoded) << "decoded once for both pages";

    // With a count of 1, a picture unused by one load survives, and is dropped once more loads go
    // by without it.
    view.setImageCacheCount(1);
    view.LoadDocumentFile(plain);
    EXPECT_TRUE(cache.contains(picture)) << "unused for one pass";
    view.LoadDocumentFile(plain);
    EXPECT_FALSE(cache.contains(picture)) << "unused for more than ImageCacheCount passes";
}

TEST(HtmlViewPictures, ImageRequestHandlerSuppliesPictures)
{
    // Encodes a 12 x 9 green PNG in memory for the handler to hand over.
    QImage image(12, 9, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    THtmlView view;
    QStringList asked;
    // Fills the stream only for its own name.
    view.OnImageRequest = [&](const QString& src, std::optional<QByteArray>& stream) {
        asked << src;
        if (src == "memory:green")
            stream = png;
    };
    view.ParseDocumentText("<img src=\"memory:green\">", false);
    // The width of 12 plus both margins shows the handed bytes were decoded and laid out.
    EXPECT_EQ(view.documentWidth(), 12 + 2 * view.MarginWidth());
    EXPECT_EQ(asked, QStringList({"memory:green"}));
}

TEST(HtmlViewPictures, AnimatedPicturesStepWhileVisible)
{
    PageFolder folder;
    folder.write("anim.gif", kAnimatedGif);
    THtmlView view;
    view.resize(200, 100);
    view.show();
    // Frames step only while the picture is visible, so the window must be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.LoadDocumentFile(folder.write("page.htm", "<img src=\"anim.gif\" width=40 height=40>"));
    const QPoint centre(view.MarginWidth() + 20, view.MarginHeight() + 20);
    QSet<QRgb> seen;
    // Polls for up to 5000 ms, collecting the centre colour, until both red and blue have been
    // seen.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        seen.insert(panelPixel(view, centre).rgb());
        return seen.contains(QColor(Qt::red).rgb()) && seen.contains(QColor(Qt::blue).rgb());
    }, 5000));
    view.hide();
    // Gives the animation 200 ms after hiding to notice and stop.
    QTest::qWait(200);
    EXPECT_FALSE(HtmlViewTestAccess::documentRoot(view).pictures().animating()) << "a hidden picture stops stepping";
}

TEST(HtmlViewPictures, BackgroundPictureIsTiledToTheScrollOffsets)
{
    PageFolder folder;
    // A 10-pixel tile: rows 0 to 4 green, rows 5 to 9 blue.
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(QColor(0, 255, 0));
    for (int y = 5; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            tile.setPixelColor(x, y, QColor(0, 0, 255));
    tile.save(folder.path("tile.png"));
    const QString page = folder.write("page.htm", longPage(100).replace("<body>", "<body background=\"tile.png\" bgcolor=red>"));
    THtmlView view;
    view.resize(300, 200);
    view.show();
    view.LoadDocumentFile(page);
    const QPoint leftMargin(2, 0);  // the margin holds no text
    // At scroll 0, panel row 2 falls in the green half and row 7 in the blue.
    EXPECT_EQ(panelPixel(view, leftMargin + QPoint(0, 2)), QColor(0, 255, 0));
    EXPECT_EQ(panelPixel(view, leftMargin + QPoint(0, 7)), QColor(0, 0, 255));
    // Scrolling by 3 shifts the tile up: panel row 1 shows tile row 4, still green, and row 2
    // shows tile row 5, the first blue one.
    view.setVScrollBarPosition(3);
    QApplication::processEvents();
    EXPECT_EQ(panelPixel(view, leftMargin + QPoint(0, 1)), QColor(0, 255, 0));
    EXPECT_EQ(panelPixel(view, leftMargin + QPoint(0, 2)), QColor(0, 0, 255));

    // Without pictures, the page's bgcolor of red shows instead of the tile.
    view.setViewImages(false);
    EXPECT_EQ(panelPixel(view, leftMargin + QPoint(0, 2)), QColor(Qt::red)) << "only the page colour";
}

TEST(HtmlViewPictures, ALoadAsksOnlyForTheNewPagesPictures)
{
    PageFolder folder;
    folder.writePicture("old.png", 10, 10);
    folder.writePicture("new.png", 10, 10);
    const QString first = folder.write("first.htm", "<p><img src=\"old.png\"></p>");
    const QString second = folder.write("second.htm", "<p><img src=\"new.png\"></p>");
    THtmlView view;
    QStringList asked;
    // Records each request without supplying bytes.
    view.OnImageRequest = [&](const QString& src, std::optional<QByteArray>&) { asked << src; };
    view.LoadDocumentFile(first);
    EXPECT_EQ(asked, QStringList({"old.png"}));
    asked.clear();
    view.LoadDocumentFile(second);
    EXPECT_EQ(asked, QStringList({"new.png"})) << "the previous page's pictures are not fetched again";
}

TEST(HtmlViewPictures, APictureDocumentHandsItsFileNameAsTheSource)
{
    PageFolder folder;
    // The name reads as it stands: no escapes, no server root, "#" kept.
    const QString picture = folder.writePicture("tips #2/my %41 pic.png", 30, 20);
    THtmlView view;
    view.resize(300, 200);
    view.show();
    // A server root that would change any name it were applied to.
    view.setServerRoot("/nowhere");
    QStringList asked;
    view.OnImageRequest = [&](const QString& src, std::optional<QByteArray>&) { asked << src; };
    std::vector<THtmlImage> clicked;
    view.OnImageClick = [&](const THtmlImage& image, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { clicked.push_back(image); };
    view.LoadPictureFile(picture);
    EXPECT_EQ(view.currentFile(), picture);
    // The handler is asked with the full path as it stands.
    EXPECT_EQ(asked, QStringList({picture}));
    // The centre of the 30 x 20 picture, past the margins.
    const QPoint centre(view.MarginWidth() + 15, view.MarginHeight() + 10);
    EXPECT_EQ(panelPixel(view, centre), QColor(200, 30, 30));
    clickAt(view, centre);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].source, picture);
    EXPECT_EQ(clicked[0].fileName, picture);
}
