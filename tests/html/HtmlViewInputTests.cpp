#include "PageFolder.h"

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

struct ShownPage {
    PageFolder folder;
    THtmlView view;
    explicit ShownPage(const QByteArray& html, QSize size = QSize(300, 200))
    {
        view.resize(size);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.LoadDocumentFile(folder.write("page.htm", html));
        QApplication::processEvents();
    }
    void key(Qt::Key k) { QTest::keyClick(&view, k); }
};

}

TEST(HtmlViewInput, KeysMoveWithinTheDocument)
{
    ShownPage p(longPage(200, "<pre>" + QByteArray(300, 'w') + "</pre>"));
    THtmlView& v = p.view;
    const int visible = v.paintPanel()->height();
    p.key(Qt::Key_Up);
    EXPECT_EQ(v.vScrollBarPosition(), 0) << "Up at the top stays";
    p.key(Qt::Key_Down);
    EXPECT_EQ(v.vScrollBarPosition(), 16);
    p.key(Qt::Key_PageDown);
    EXPECT_EQ(v.vScrollBarPosition(), 16 + visible - 16);
    p.key(Qt::Key_End);
    EXPECT_EQ(v.vScrollBarPosition(), v.documentHeight() - visible);
    p.key(Qt::Key_Down);
    EXPECT_EQ(v.vScrollBarPosition(), v.documentHeight() - visible) << "nothing beyond the end";
    p.key(Qt::Key_Home);
    EXPECT_EQ(v.vScrollBarPosition(), 0);
    p.key(Qt::Key_Right);
    EXPECT_EQ(v.hScrollBarPosition(), 15);
    p.key(Qt::Key_Left);
    p.key(Qt::Key_Left);
    EXPECT_EQ(v.hScrollBarPosition(), 0);

    QWheelEvent wheel(QPointF(10, 10), v.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&v, &wheel);
    EXPECT_EQ(v.vScrollBarPosition(), 60) << "half the wheel delta";
    EXPECT_TRUE(wheel.isAccepted());
}

TEST(HtmlViewInput, OneStepScrollRepaintsOnlyTheUncoveredStrip)
{
    ShownPage p(longPage(200));
    TPaintPanel* panel = p.view.paintPanel();
    panel->resetPaintStatistics();
    p.key(Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(panel->paintedArea(), qint64(panel->width()) * 16);

    panel->resetPaintStatistics();
    p.key(Qt::Key_PageDown);
    QApplication::processEvents();
    EXPECT_EQ(panel->paintedArea(), qint64(panel->width()) * panel->height());
}

TEST(HtmlViewInput, DraggingSelectsAndDoubleClickSelectsAWord)
{
    ShownPage p("<p>Alpha beta-gamma \xc3\x89tude42 end</p>");
    THtmlView& v = p.view;
    QWidget* panel = v.paintPanel();
    const int y = v.MarginHeight() + 5;
    sendMouse(panel, QEvent::MouseButtonPress, QPoint(v.MarginWidth() + 1, y), Qt::LeftButton, Qt::LeftButton);
    sendMouse(panel, QEvent::MouseMove, QPoint(250, y), Qt::NoButton, Qt::LeftButton);
    sendMouse(panel, QEvent::MouseButtonRelease, QPoint(250, y), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(v.selStart(), 0);
    EXPECT_GT(v.selLength(), 10);

    int doubles = 0;
    v.OnMouseDouble = [&](Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
        EXPECT_EQ(button, Qt::LeftButton);
        ++doubles;
    };
    TDocumentRoot& root = v.documentRoot();
    const QString text = root.plainText();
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
    EXPECT_EQ(doubles, 3);

    v.setNoSelect(true);
    EXPECT_EQ(v.selStart(), -1);
    sendMouse(panel, QEvent::MouseButtonDblClick, pointAt(1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(v.selLength(), 0);
}

TEST(HtmlViewInput, DraggingPastTheBottomScrollsTheView)
{
    ShownPage p(longPage(200));
    THtmlView& v = p.view;
    QWidget* panel = v.paintPanel();
    sendMouse(panel, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    sendMouse(panel, QEvent::MouseMove, QPoint(20, v.height() + 40), Qt::NoButton, Qt::LeftButton);
    // Far past the edge, each step moves 8 small steps.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.vScrollBarPosition() >= 2 * 8 * 16; }, 5000));
    EXPECT_EQ(v.vScrollBarPosition() % (8 * 16), 0);
    sendMouse(panel, QEvent::MouseButtonRelease, QPoint(20, v.height() + 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_GT(v.selLength(), 0);
    const int released = v.vScrollBarPosition();
    QTest::qWait(250);
    EXPECT_EQ(v.vScrollBarPosition(), released) << "releasing ends auto-scroll";
}

TEST(HtmlViewInput, MiddleButtonPanMode)
{
    ShownPage p(longPage(300));
    THtmlView& v = p.view;
    QWidget* panel = v.paintPanel();
    sendMouse(panel, QEvent::MouseButtonPress, QPoint(50, 50), Qt::MiddleButton, Qt::MiddleButton);
    sendMouse(panel, QEvent::MouseButtonRelease, QPoint(50, 50), Qt::MiddleButton, Qt::NoButton);
    EXPECT_EQ(panel->cursor().shape(), Qt::SizeVerCursor) << "a motionless middle click keeps pan mode";
    sendMouse(panel, QEvent::MouseMove, QPoint(50, 150), Qt::NoButton, Qt::NoButton);
    // More than 60 pixels below the start, each step moves 32 pixels down.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.vScrollBarPosition() >= 2 * 32; }, 5000));
    EXPECT_EQ(v.vScrollBarPosition() % 32, 0);
    EXPECT_EQ(panel->cursor().shape(), Qt::BitmapCursor);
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
    QTest::mouseMove(v.paintPanel(), link);
    QTest::mouseMove(v.paintPanel(), link + QPoint(1, 0));
    EXPECT_EQ(covered, QStringList({"next.htm"}));
    EXPECT_EQ(v.paintPanel()->cursor().shape(), Qt::PointingHandCursor);

    std::optional<TRightClickParameters> right;
    v.OnRightClick = [&](const TRightClickParameters& params) { right = params; };
    const QRect linkRect = v.documentRoot().linkRect(0);
    clickAt(v, QPoint(linkRect.left() + 3 + v.MarginWidth(), link.y()), Qt::RightButton);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->URL, "next.htm");
    EXPECT_EQ(right->Target, "side");
    EXPECT_EQ(right->ClickWord, "the");
    EXPECT_FALSE(right->Image.isValid());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(v.paintPanel(), &leave);
    EXPECT_TRUE(QTest::qWaitFor([&] { return covered.size() == 2; }, 5000));
    EXPECT_EQ(covered, QStringList({"next.htm", ""})) << "the hover timer notices the pointer left";
}

TEST(HtmlViewInput, DragsOverTheSurfaceAreForwardedWithTheControlAsSender)
{
    THtmlView view;
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(view.paintPanel()->acceptDrops()) << "the surface takes drops";
    std::vector<QEvent::Type> states;
    QObject* overSender = nullptr;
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
    QApplication::sendEvent(view.paintPanel(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(QPoint(41, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.paintPanel(), &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(QPointF(40, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.paintPanel(), &drop);
    EXPECT_EQ(overSender, &view);
    EXPECT_EQ(dropSender, &view);
    EXPECT_EQ(dropped, QPoint(40, 30));
    EXPECT_EQ(states, std::vector<QEvent::Type>({QEvent::DragEnter, QEvent::DragMove}));
}
