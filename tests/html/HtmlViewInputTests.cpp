/*
 * Drives a shown THtmlView with simulated keys, wheel turns, scroll-bar actions, mouse gestures
 * and drag events, and checks scroll positions, selection, cursor shapes, painted pixels and the
 * host callbacks that follow. ShownPage writes one page into a temporary folder, shows the view,
 * waits until it is exposed and loads the page, so each test starts with a laid-out document.
 * Events go either to the view or to its paint panel, which the tests reach, like the document
 * root and scroll bars, through HtmlViewTestAccess. In these tests one small step is 16 pixels
 * down and 15 across.
 */
#include "HtmlViewTestAccess.h"
#include "PageFolder.h"

#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so the view goes before the folder that holds its page.
struct ShownPage {
    PageFolder folder;
    THtmlView view;
    explicit ShownPage(const QByteArray& html, QSize size = QSize(300, 200))
    {
        view.resize(size);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.LoadDocumentFile(folder.write("page.htm", html));
        // Pending events are handled before the test starts reading positions or pixels.
        QApplication::processEvents();
    }
    void key(Qt::Key k) { QTest::keyClick(&view, k); }
};

}

TEST(HtmlViewInput, KeysMoveWithinTheDocument)
{
    ShownPage p(longPage(200, "<pre>" + QByteArray(300, 'w') + "</pre>"));
    THtmlView& v = p.view;
    // visible is the height of the paint panel, the part of the document on screen.
    const int visible = HtmlViewTestAccess::paintPanel(v)->height();
    p.key(Qt::Key_Up);
    EXPECT_EQ(v.vScrollBarPosition(), 0) << "Up at the top stays";
    p.key(Qt::Key_Down);
    // Down moves one small step of 16 pixels.
    EXPECT_EQ(v.vScrollBarPosition(), 16);
    p.key(Qt::Key_PageDown);
    // Page Down moves a visible height less one small step of overlap: from 16 to 16 + visible -
    // 16.
    EXPECT_EQ(v.vScrollBarPosition(), 16 + visible - 16);
    p.key(Qt::Key_End);
    // End goes to the last position, the document height less the visible height.
    EXPECT_EQ(v.vScrollBarPosition(), v.documentHeight() - visible);
    p.key(Qt::Key_Down);
    EXPECT_EQ(v.vScrollBarPosition(), v.documentHeight() - visible) << "nothing beyond the end";
    p.key(Qt::Key_Home);
    EXPECT_EQ(v.vScrollBarPosition(), 0);
    p.key(Qt::Key_Right);
    // The 300-character pre line makes the page wider than the view, so Right can move 15 pixels.
    EXPECT_EQ(v.hScrollBarPosition(), 15);
    p.key(Qt::Key_Left);
    p.key(Qt::Key_Left);
    // Two Left presses from 15 stop at 0.
    EXPECT_EQ(v.hScrollBarPosition(), 0);

    // One notch downward, sent to the view itself rather than to the panel.
    QWheelEvent wheel(QPointF(10, 10), v.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&v, &wheel);
    EXPECT_EQ(v.vScrollBarPosition(), 60) << "half the wheel delta";
    EXPECT_TRUE(wheel.isAccepted());
}

TEST(HtmlViewInput, OneStepScrollRepaintsOnlyTheUncoveredStrip)
{
    ShownPage p(longPage(200));
    TPaintPanel* panel = HtmlViewTestAccess::paintPanel(p.view);
    // The statistics are reset so only the repaint caused by the scroll is counted.
    panel->resetPaintStatistics();
    p.key(Qt::Key_Down);
    QApplication::processEvents();
    // One Down moves 16 pixels, so the painted area is a strip the width of the panel and 16 high.
    EXPECT_EQ(panel->paintedArea(), qint64(panel->width()) * 16);

    panel->resetPaintStatistics();
    p.key(Qt::Key_PageDown);
    QApplication::processEvents();
    // Page Down moves most of a screen, and the painted area equals the whole panel.
    EXPECT_EQ(panel->paintedArea(), qint64(panel->width()) * panel->height());
}

TEST(HtmlViewInput, DraggingSelectsAndDoubleClickSelectsAWord)
{
    ShownPage p("<p>Alpha beta-gamma \xc3\x89tude42 end</p>");
    THtmlView& v = p.view;
    QWidget* panel = HtmlViewTestAccess::paintPanel(v);
    // y lies 5 pixels into the first line, below the top margin.
    const int y = v.MarginHeight() + 5;
    sendMouse(panel, QEvent::MouseButtonPress, QPoint(v.MarginWidth() + 1, y), Qt::LeftButton, Qt::LeftButton);
    sendMouse(panel, QEvent::MouseMove, QPoint(250, y), Qt::NoButton, Qt::LeftButton);
    sendMouse(panel, QEvent::MouseButtonRelease, QPoint(250, y), Qt::LeftButton, Qt::NoButton);
    // The drag from the left margin edge to x 250 starts the selection at the first character.
    EXPECT_EQ(v.selStart(), 0);
    EXPECT_GT(v.selLength(), 10);

    int doubles = 0;
    v.OnMouseDouble = [&](Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
        EXPECT_EQ(button, Qt::LeftButton);
        ++doubles;
    };
    TDocumentRoot& root = HtmlViewTestAccess::documentRoot(v);
    const QString text = root.plainText();
    // pointAt scans document x from 0 to 289 on y 5 for the first point whose character index
    // matches, then shifts it by the margin and 2 more pixels to land inside the character; a null
    // point means no match.
    const auto pointAt = [&](int index) {
        for (int x = 0; x < 290; ++x)
            if (root.charIndexAt(QPointF(x, 5), true) == index)
                return QPoint(x + v.MarginWidth() + 2, y);
        return QPoint();
    };
    const struct {
        int index;
        const char* word;
    } cases[] = {{int(text.indexOf("gamma")) + 1, "gamma"}, {int(text.indexOf("tude42")), "\xc3\x89tude42"}, {1, "Alpha"}};
    for (const auto& c : cases) {
        const QPoint at = pointAt(c.index);
        ASSERT_FALSE(at.isNull());
        sendMouse(panel, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(v.selText(), QString::fromUtf8(c.word));
    }
    // OnMouseDouble is called once for each of the three double clicks.
    EXPECT_EQ(doubles, 3);

    // setNoSelect drops the current selection, shown by selStart -1, and a later double click
    // selects nothing.
    v.setNoSelect(true);
    EXPECT_EQ(v.selStart(), -1);
    sendMouse(panel, QEvent::MouseButtonDblClick, pointAt(1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(v.selLength(), 0);
}

TEST(HtmlViewInput, DraggingPastTheBottomScrollsTheView)
{
    ShownPage p(longPage(200));
    THtmlView& v = p.view;
    QWidget* panel = HtmlViewTestAccess::paintPanel(v);
    sendMouse(panel, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    // The pointer moves 40 pixels below the view while the button is held.
    sendMouse(panel, QEvent::MouseMove, QPoint(20, v.height() + 40), Qt::NoButton, Qt::LeftButton);
    // Far past the edge, each step moves 8 small steps.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.vScrollBarPosition() >= 2 * 8 * 16; }, 5000));
    // Each auto-scroll step is 8 small steps of 16, so the position stays a multiple of 128.
    EXPECT_EQ(v.vScrollBarPosition() % (8 * 16), 0);
    sendMouse(panel, QEvent::MouseButtonRelease, QPoint(20, v.height() + 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_GT(v.selLength(), 0);
    const int released = v.vScrollBarPosition();
    // A running auto-scroll would move the view within these 250 ms.
    QTest::qWait(250);
    EXPECT_EQ(v.vScrollBarPosition(), released) << "releasing ends auto-scroll";
}

TEST(HtmlViewInput, MiddleButtonPanMode)
{
    ShownPage p(longPage(300));
    THtmlView& v = p.view;
    QWidget* panel = HtmlViewTestAccess::paintPanel(v);
    sendMouse(panel, QEvent::MouseButtonPress, QPoint(50, 50), Qt::MiddleButton, Qt::MiddleButton);
    // A press and release at the same point, with no motion between them.
    sendMouse(panel, QEvent::MouseButtonRelease, QPoint(50, 50), Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(panel->cursor().shape(), Qt::SizeVerCursor) << "a motionless middle click keeps pan mode";
    // The pointer is now 100 pixels below where pan mode started.
    sendMouse(panel, QEvent::MouseMove, QPoint(50, 150), Qt::NoButton, Qt::NoButton);
    // More than 60 pixels below the start, each step moves 32 pixels down.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.vScrollBarPosition() >= 2 * 32; }, 5000));
    // Steps of 32 keep the position a multiple of 32.
    EXPECT_EQ(v.vScrollBarPosition() % 32, 0);
    EXPECT_EQ(panel->cursor().shape(), Qt::BitmapCursor);
    // Any key, even Shift alone, ends pan mode.
    p.key(Qt::Key_Shift);
    const int stopped = v.vScrollBarPosition();
    QTest::qWait(250);
    EXPECT_EQ(v.vScrollBarPosition(), stopped) << "a key ends pan mode";
    EXPECT_NE(panel->cursor().shape(), Qt::SizeVerCursor);
}

TEST(HtmlViewInput, HoverAndRightClickReportLinksAndWords)
{
    ShownPage p("<p>Plain words <a href=\"next.htm\" target=\"side\">the link</a></p>");
    THtmlView& v = p.view;
    QStringList covered;
    v.OnHotSpotCovered = [&](const QString& src) { covered << src; };
    const QPoint link = linkPoint(v, 0);
    QTest::mouseMove(HtmlViewTestAccess::paintPanel(v), link);
    QTest::mouseMove(HtmlViewTestAccess::paintPanel(v), link + QPoint(1, 0));
    // Two moves over the same link give one OnHotSpotCovered call; it reports a change of link,
    // not each move.
    EXPECT_EQ(covered, QStringList({"next.htm"}));
    EXPECT_EQ(HtmlViewTestAccess::paintPanel(v)->cursor().shape(), Qt::PointingHandCursor);

    std::optional<TRightClickParameters> right;
    v.OnRightClick = [&](const TRightClickParameters& params) { right = params; };
    const QRect linkRect = HtmlViewTestAccess::documentRoot(v).linkRect(0);
    // The right click lands 3 pixels into the link's first word, so ClickWord is "the".
    clickAt(v, QPoint(linkRect.left() + 3 + v.MarginWidth(), link.y()), Qt::RightButton);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->URL, "next.htm");
    EXPECT_EQ(right->Target, "side");
    EXPECT_EQ(right->ClickWord, "the");
    EXPECT_FALSE(right->Image.isValid());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(HtmlViewTestAccess::paintPanel(v), &leave);
    // After the Leave, the empty source is not reported at once but only within the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return covered.size() == 2; }, 5000));
    EXPECT_EQ(covered, QStringList({"next.htm", ""})) << "the hover timer notices the pointer left";
}

TEST(HtmlViewInput, DragsOverTheSurfaceAreForwardedWithTheControlAsSender)
{
    THtmlView view;
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(HtmlViewTestAccess::paintPanel(view)->acceptDrops()) << "the surface takes drops";
    std::vector<QEvent::Type> states;
    QObject* overSender = nullptr;
    // accept is set only at (40, 30), so the enter there is accepted and the move to (41, 30) is
    // not.
    view.OnDragOver = [&](QObject* sender, QObject*, int x, int y, QEvent::Type state, bool& accept) {
        overSender = sender;
        states.push_back(state);
        accept = x == 40 && y == 30;
    };
    QObject* dropSender = nullptr;
    QPoint dropped;
    view.OnDragDrop = [&](QObject* sender, QObject*, int x, int y) {
        dropSender = sender;
        dropped = QPoint(x, y);
    };
    QMimeData data;
    data.setText("words");
    QDragEnterEvent enter(QPoint(40, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(HtmlViewTestAccess::paintPanel(view), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(QPoint(41, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(HtmlViewTestAccess::paintPanel(view), &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(QPointF(40, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(HtmlViewTestAccess::paintPanel(view), &drop);
    EXPECT_EQ(overSender, &view);
    EXPECT_EQ(dropSender, &view);
    EXPECT_EQ(dropped, QPoint(40, 30));
    // The drop goes to OnDragDrop alone, so states holds only the enter and the move.
    EXPECT_EQ(states, std::vector<QEvent::Type>({QEvent::DragEnter, QEvent::DragMove}));
}

TEST(HtmlViewInput, DoubleClickWordsFollowTheCodePageRule)
{
    // Letters and digits by their Windows-1252 code (192 and up counts);
    // outside the code page letters and digits; never a line break or an
    // object such as a picture or a form control.
    ShownPage p("<p>end<br>next \xe2\x80\x9cquoted\xe2\x80\x9d a\xe2\x80\x93" "b 5\xe2\x82\xac 2\xc3\x97" "3 "
                "\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82<img src=\"missing.png\">tail "
                "<input type=checkbox>box \xe4\xb8\xad\xe6\x96\x87\xe3\x80\x82</p>", QSize(600, 200));
    THtmlView& v = p.view;
    const QString text = HtmlViewTestAccess::documentRoot(v).plainText();
    // Each case double-clicks the first character of clickOn: the line break ends "end", the quote
    // marks, the dash after a and the sign after 5 end words, the sign after 2 joins 2 and 3,
    // Cyrillic and Chinese letters form words ending at the full stop, and the picture and the
    // checkbox stand outside the words beside them.
    const struct {
        const char* clickOn;
        const char* word;
    } cases[] = {
        {"end", "end"}, {"next", "next"}, {"quoted", "quoted"}, {"a\xe2\x80\x93", "a"}, {"5", "5"},
        {"2\xc3\x97", "2\xc3\x97" "3"}, {"\xd0\xbf\xd1\x80", "\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82"},
        {"tail", "tail"}, {"box", "box"}, {"\xe4\xb8\xad", "\xe4\xb8\xad\xe6\x96\x87"},
    };
    for (const auto& c : cases) {
        const int index = int(text.indexOf(QString::fromUtf8(c.clickOn)));
        ASSERT_GE(index, 0) << c.clickOn;
        const QPoint at = charPoint(v, index);
        ASSERT_FALSE(at.isNull()) << c.clickOn;
        // A press and release come first, as in a real double click, so each double click follows
        // a plain click.
        sendMouse(HtmlViewTestAccess::paintPanel(v), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(HtmlViewTestAccess::paintPanel(v), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        sendMouse(HtmlViewTestAccess::paintPanel(v), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(v.selText(), QString::fromUtf8(c.word)) << c.clickOn;
    }
}

TEST(HtmlViewInput, OnlyALinkClickStopsTheDoubleClickFromSelecting)
{
    ShownPage p("<p><a href=\"#nowhere\">linked</a> plain <input type=checkbox name=c> boxed</p>", QSize(500, 200));
    THtmlView& v = p.view;
    QWidget* panel = HtmlViewTestAccess::paintPanel(v);
    int doubles = 0;
    v.OnMouseDouble = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++doubles; };
    const QString text = HtmlViewTestAccess::documentRoot(v).plainText();

    // A link click followed by the double click of the same gesture.
    const QPoint link = linkPoint(v, 0);
    // The click on the #nowhere link is a link click, so the double click of the same gesture
    // calls OnMouseDouble but selects nothing.
    clickAt(v, link);
    sendMouse(panel, QEvent::MouseButtonDblClick, link, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(v.selLength(), 0) << "a double click right after a link click selects nothing";
    EXPECT_EQ(doubles, 1);

    // A click on a form control is no link click.
    const QPoint box = HtmlViewTestAccess::documentRoot(v).formControlRect(0).center()
        + QPoint(v.MarginWidth(), v.MarginHeight());
    // formControlRect is in document coordinates, so the margins were added to reach the checkbox
    // centre on the panel.
    clickAt(v, box);
    const QPoint boxed = charPoint(v, int(text.indexOf("boxed")));
    sendMouse(panel, QEvent::MouseButtonDblClick, boxed, Qt::LeftButton, Qt::LeftButton);
    // After a click on a control the double click selects the word as usual.
    EXPECT_EQ(v.selText(), "boxed");
    EXPECT_EQ(doubles, 2);
}

TEST(HtmlViewInput, InheritedMouseAndKeyEventsReachTheHost)
{
    ShownPage p(longPage(100));
    THtmlView& v = p.view;
    QWidget* panel = HtmlViewTestAccess::paintPanel(v);
    QStringList seen;
    v.OnMouseDown = [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { seen << QString("down %1 %2,%3").arg(int(b)).arg(x).arg(y); };
    v.OnMouseMove = [&](Qt::KeyboardModifiers, int x, int y) { seen << QString("move %1,%2").arg(x).arg(y); };
    v.OnMouseUp = [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { seen << QString("up %1 %2,%3").arg(int(b)).arg(x).arg(y); };
    // OnKeyDown gets the key by reference; setting it to 0 keeps the view from acting on it.
    v.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        seen << QString("keydown %1").arg(key);
        if (key == Qt::Key_PageDown)
            key = 0;  // the host takes this one
    };
    v.OnKeyUp = [&](int& key, Qt::KeyboardModifiers) { seen << QString("keyup %1").arg(key); };
    v.OnKeyPress = [&](QChar& key) { seen << QString("press ") + key; };
    v.OnEnter = [&] { seen << "enter"; };

    v.clearFocus();
    sendMouse(panel, QEvent::MouseButtonPress, QPoint(30, 40), Qt::RightButton, Qt::RightButton);
    sendMouse(panel, QEvent::MouseMove, QPoint(31, 42), Qt::NoButton, Qt::RightButton);
    sendMouse(panel, QEvent::MouseButtonRelease, QPoint(32, 43), Qt::RightButton, Qt::NoButton);
    QTest::keyClick(&v, Qt::Key_Down);
    QTest::keyClick(&v, Qt::Key_PageDown);
    QTest::keyClick(&v, Qt::Key_A);
    // OnEnter follows the first press; a key with text gives keydown, press and keyup, while Down
    // and Page Down give no press.
    const QStringList expected = {
        "down 2 30,40", "enter", "move 31,42", "up 2 32,43",
        QString("keydown %1").arg(int(Qt::Key_Down)), QString("keyup %1").arg(int(Qt::Key_Down)),
        QString("keydown %1").arg(int(Qt::Key_PageDown)), QString("keyup %1").arg(int(Qt::Key_PageDown)),
        QString("keydown %1").arg(int(Qt::Key_A)), "press a", QString("keyup %1").arg(int(Qt::Key_A)),
    };
    EXPECT_EQ(seen, expected);
    // Only the Down moved the view, by one small step.
    EXPECT_EQ(v.vScrollBarPosition(), 16) << "the Page Down the host took does not move";

    // A middle click that keeps pan mode is no release the host sees.
    seen.clear();
    sendMouse(panel, QEvent::MouseButtonPress, QPoint(50, 50), Qt::MiddleButton, Qt::MiddleButton);
    sendMouse(panel, QEvent::MouseButtonRelease, QPoint(50, 50), Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(seen, QStringList({QString("down %1 50,50").arg(int(Qt::MiddleButton))}));
}

TEST(HtmlViewInput, PicturesUnderThePointerSetTheCursorAndReportMoves)
{
    PageFolder folder;
    // The picture is 40 by 30, so the offset of (18, 12) from a picture's character point falls
    // inside it.
    folder.writePicture("red.png", 40, 30);
    THtmlView view;
    view.resize(400, 200);
    view.show();
    view.setCursor(Qt::IBeamCursor);
    view.LoadDocumentFile(folder.write("page.htm", "<p>text <img src=\"red.png\"> <a href=\"x.htm\"><img src=\"red.png\"></a></p>"));
    const QString text = HtmlViewTestAccess::documentRoot(view).plainText();
    const auto pictureCentre = [&](int nth) {
        // The second picture is the next object replacement character after the first.
        const int index = int(text.indexOf(QChar::ObjectReplacementCharacter, nth == 0 ? 0 : text.indexOf(QChar::ObjectReplacementCharacter) + 1));
        return charPoint(view, index) + QPoint(18, 12);
    };
    QWidget* panel = HtmlViewTestAccess::paintPanel(view);
    sendMouse(panel, QEvent::MouseMove, pictureCentre(0), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(panel->cursor().shape(), Qt::IBeamCursor) << "without picture events a picture is text";

    std::vector<QPoint> over;
    view.OnImageOver = [&](const THtmlImage& image, Qt::KeyboardModifiers, int x, int y) {
        EXPECT_EQ(image.source, "red.png");
        over.push_back({x, y});
    };
    sendMouse(panel, QEvent::MouseMove, pictureCentre(0), Qt::NoButton, Qt::NoButton);
    // With OnImageOver set, an unlinked picture shows the arrow cursor.
    EXPECT_EQ(panel->cursor().shape(), Qt::ArrowCursor);
    sendMouse(panel, QEvent::MouseMove, pictureCentre(0) + QPoint(1, 0), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(over.size(), 2u) << "every move over a picture";
    // The two moves are one pixel apart, and so are the reported points.
    EXPECT_EQ(over[1] - over[0], QPoint(1, 0));
    sendMouse(panel, QEvent::MouseMove, pictureCentre(1), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor) << "a linked picture";
}

TEST(HtmlViewInput, OverLinkColourFollowsThePointerWhenActive)
{
    ShownPage p("<p><a href=\"x.htm\">WWWWWWWW</a> plain words</p>");
    THtmlView& v = p.view;
    // Underlines are off, so only the glyphs carry the link's colour inside its rectangle.
    v.sethtOptions(THtmlViewOption::htNoLinkUnderline);
    v.setDefOverLinkColor(QColor(0, 170, 0));
    const QRect link = HtmlViewTestAccess::documentRoot(v).linkRect(0).translated(v.MarginWidth(), v.MarginHeight());
    // linkHas grabs the panel and looks for an exact colour anywhere in the link rectangle,
    // translated by the margins.
    const auto linkHas = [&](QColor colour) {
        const QImage shot = HtmlViewTestAccess::paintPanel(v)->grab().toImage();
        for (int y = link.top(); y <= link.bottom(); ++y)
            for (int x = link.left(); x <= link.right(); ++x)
                if (shot.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    const QPoint away = link.bottomRight() + QPoint(0, 40);
    QTest::mouseMove(HtmlViewTestAccess::paintPanel(v), link.center());
    EXPECT_FALSE(linkHas(QColor(0, 170, 0))) << "off without htOverLinksActive";

    v.sethtOptions(THtmlViewOption::htNoLinkUnderline | THtmlViewOption::htOverLinksActive);
    QTest::mouseMove(HtmlViewTestAccess::paintPanel(v), link.center() + QPoint(1, 0));
    EXPECT_TRUE(linkHas(QColor(0, 170, 0)));
    QTest::mouseMove(HtmlViewTestAccess::paintPanel(v), away);
    EXPECT_FALSE(linkHas(QColor(0, 170, 0)));
    // Away from the link the over-colour goes and the blue link colour returns.
    EXPECT_TRUE(linkHas(QColor(0, 0, 255)));
}

TEST(HtmlViewInput, DummyCaretShowsWhereTheLastClickWent)
{
    ShownPage p("<p>Some words to click in</p>");
    THtmlView& v = p.view;
    clickAt(v, charPoint(v, 5));
    const QImage without = HtmlViewTestAccess::paintPanel(v)->grab().toImage();
    v.sethtOptions(THtmlViewOption::htShowDummyCaret);
    const QImage with = HtmlViewTestAccess::paintPanel(v)->grab().toImage();
    // With htShowDummyCaret the panel shows a caret at the place of the last click.
    EXPECT_NE(with, without);
    v.sethtOptions({});
    // Clearing the option gives back the first picture pixel for pixel.
    EXPECT_EQ(HtmlViewTestAccess::paintPanel(v)->grab().toImage(), without);
}

TEST(HtmlViewInput, ScrollBarActionsAndTheWheelStayInsideTheDocument)
{
    ShownPage p(longPage(200, "<pre>" + QByteArray(300, 'w') + "</pre>"));
    THtmlView& v = p.view;
    QScrollBar* bar = HtmlViewTestAccess::vScrollBar(v);
    const int visible = HtmlViewTestAccess::paintPanel(v)->height();
    const int last = v.documentHeight() - visible;
    // Focus is cleared first so the check after the actions shows that an action takes it.
    v.clearFocus();
    // A single step moves 16 and a page step visible - 16; the position is held between 0 and
    // last.
    const struct {
        QAbstractSlider::SliderAction action;
        int position;
    } steps[] = {
        {QAbstractSlider::SliderSingleStepAdd, 16},
        {QAbstractSlider::SliderPageStepAdd, 16 + visible - 16},
        {QAbstractSlider::SliderSingleStepSub, visible - 16},
        {QAbstractSlider::SliderToMaximum, last},
        {QAbstractSlider::SliderSingleStepAdd, last},
        {QAbstractSlider::SliderToMinimum, 0},
        {QAbstractSlider::SliderPageStepSub, 0},
    };
    for (const auto& step : steps) {
        bar->triggerAction(step.action);
        EXPECT_EQ(v.vScrollBarPosition(), step.position) << int(step.action);
    }
    EXPECT_TRUE(v.hasFocus()) << "a scroll-bar action takes the focus";
    HtmlViewTestAccess::hScrollBar(v)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(v.hScrollBarPosition(), 15);

    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(10, 10), v.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&v, &event);
    };
    // A notch upward at the top stays at 0.
    wheel(120);
    EXPECT_EQ(v.vScrollBarPosition(), 0) << "nothing above the top";
    v.setVScrollBarPosition(last - 10);
    // From 10 above the end, a full notch downward stops at last instead of going 60 further.
    wheel(-120);
    EXPECT_EQ(v.vScrollBarPosition(), last) << "nothing beyond the end";
}
