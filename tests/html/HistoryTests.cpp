/*
 * Tests the page history and the visited-links list on their own, then through a shown THtmlView
 * that loads pages from a temporary folder and follows links by simulated clicks.
 * PageHistory::record takes the page being left and the page arriving, returns whether the list
 * changed, and keeps entries newest first up to the capacity set by setMaxCount. VisitedLinks::add
 * reports Added, Moved or None and trims the list to its capacity. The view tests count
 * OnHistoryChange calls and then walk back, forward and to a given entry, checking the file, the
 * scroll position and the navigator's index after each step.
 */
#include "HtmlViewTestAccess.h"
#include "PageFolder.h"

#include "html/PageHistory.h"
#include "html/VisitedLinks.h"
#include "platform/AppError.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(PageHistory, KeepsNewestFirstWithinTheCapacity)
{
    PageHistory history;
    const HistoryPage none;
    const HistoryPage a{"/a.htm", "A", 0, THtmlFileType::HTMLType};
    const HistoryPage b{"/b.htm", "B", 0, THtmlFileType::HTMLType};
    const HistoryPage c{"/c.htm", "C", 0, THtmlFileType::HTMLType};

    EXPECT_FALSE(history.record(none, a)) << "capacity 0 keeps nothing";
    // setMaxCount returns whether it cleared entries: raising 0 to 2 on an empty list returns
    // false, and lowering 2 to 1 below returns true and empties the list.
    ASSERT_FALSE(history.setMaxCount(2));
    EXPECT_TRUE(history.record(none, a));
    HistoryPage aScrolled = a;
    aScrolled.position = 7;
    // The page left is stored as passed, so entry 1 is aScrolled at position 7, not a at 0.
    EXPECT_TRUE(history.record(aScrolled, b));
    ASSERT_EQ(history.count(), 2);
    EXPECT_EQ(history.page(0).fileName, "/b.htm");
    EXPECT_EQ(history.page(1).position, 7u) << "the page left is stored with its position";
    // At capacity 2 a third record drops the oldest entry, so the list goes from [b, aScrolled] to
    // [c, b].
    EXPECT_TRUE(history.record(b, c));
    ASSERT_EQ(history.count(), 2);
    EXPECT_EQ(history.page(0).fileName, "/c.htm");
    EXPECT_EQ(history.page(1).fileName, "/b.htm");
    EXPECT_FALSE(history.record(c, c)) << "same file, type and position";

    // A negative capacity is refused and maxCount stays 2.
    EXPECT_FALSE(history.setMaxCount(-1));
    EXPECT_EQ(history.maxCount(), 2);
    EXPECT_TRUE(history.setMaxCount(1)) << "lowering clears";
    EXPECT_EQ(history.count(), 0);
}

TEST(VisitedLinks, PutsTargetsFirstAndCutsToTheCapacity)
{
    VisitedLinks visited;
    visited.setMaxCount(3);
    EXPECT_EQ(visited.add("a"), VisitedLinks::Change::Added);
    EXPECT_EQ(visited.add("a"), VisitedLinks::Change::None);
    visited.add("b");
    visited.add("c");
    // Adding an entry that exists but is not first moves it to the front: [c, b, a] becomes [a, c,
    // b].
    EXPECT_EQ(visited.add("a"), VisitedLinks::Change::Moved);
    EXPECT_EQ(visited.entries(), QStringList({"a", "c", "b"}));
    // At capacity 3 the new entry pushes out the last one, b.
    visited.add("d");
    EXPECT_EQ(visited.entries(), QStringList({"d", "a", "c"}));
    visited.setMaxCount(1);
    EXPECT_EQ(visited.entries(), QStringList({"d"}));
    // A negative capacity is held at 0, which empties the list and makes any later add return
    // None.
    visited.setMaxCount(-4);
    EXPECT_EQ(visited.maxCount(), 0);
    EXPECT_TRUE(visited.isEmpty());
    EXPECT_EQ(visited.add("e"), VisitedLinks::Change::None);
}

// The view starts with history capacity 0, so following the link opens two.htm but records nothing
// and never calls OnHistoryChange.
TEST(HtmlViewHistory, CapacityZeroNeverRecordsOrFires)
{
    PageFolder folder;
    const QString one = folder.write("one.htm", "<a href=\"two.htm\">two</a>");
    folder.write("two.htm", "<p>two</p>");
    THtmlView view;
    int changes = 0;
    view.OnHistoryChange = [&] { ++changes; };
    view.show();
    view.LoadDocumentFile(one);
    clickAt(view, linkPoint(view, 0));
    EXPECT_EQ(view.currentFile(), folder.path("two.htm"));
    EXPECT_EQ(view.history().count(), 0);
    EXPECT_EQ(changes, 0);
}

TEST(HtmlViewHistory, RecordsPagesAndInPageJumps)
{
    PageFolder folder;
    const QString one = folder.write("one.htm", longPage(300, "<a href=\"#middle\">jump</a> <a href=\"two.htm\">two</a>"));
    folder.write("two.htm", "<title>Two</title><p>two</p>");
    THtmlView view;
    int changes = 0;
    view.OnHistoryChange = [&] { ++changes; };
    view.setHistoryMaxCount(5);
    view.show();
    view.LoadDocumentFile(one);
    // Loading the first page is already one history step.
    EXPECT_EQ(changes, 1);
    // Link 0 jumps to the #middle anchor of the long page, which scrolls the view down.
    clickAt(view, linkPoint(view, 0));
    EXPECT_GT(view.vScrollBarPosition(), 0);
    EXPECT_EQ(changes, 2) << "a jump inside the page is a history step";
    view.setVScrollBarPosition(0);
    clickAt(view, linkPoint(view, 1));
    EXPECT_EQ(changes, 3);
    // Newest first: two.htm with the title read from its page, then one.htm.
    ASSERT_EQ(view.history().count(), 3);
    EXPECT_EQ(view.history().page(0).fileName, folder.path("two.htm"));
    EXPECT_EQ(view.history().page(0).title, "Two");
    EXPECT_EQ(view.history().page(1).fileName, one);

    // Lowering the capacity clears the entries and counts as one more change.
    view.setHistoryMaxCount(1);
    EXPECT_EQ(view.history().count(), 0);
    EXPECT_EQ(changes, 4);
}

TEST(HtmlViewHistory, BackAndForwardReopenPagesAtTheirPlace)
{
    PageFolder folder;
    const QString one = folder.write("one.htm", longPage(300, "<a href=\"two.htm\">two</a>"));
    const QString two = folder.write("two.htm", longPage(300, "<title>Two</title>"));
    const QString three = folder.write("three.htm", "<title>Three</title><p>three</p>");
    THtmlView view;
    view.resize(300, 200);
    view.show();
    int changes = 0;
    view.OnHistoryChange = [&] { ++changes; };
    view.setHistoryMaxCount(10);
    HtmlNavigator& navigator = HtmlViewTestAccess::navigator(view);
    view.LoadDocumentFile(one);
    EXPECT_FALSE(navigator.canGoBack());
    view.LoadDocumentFile(two);
    view.setVScrollBarPosition(600);
    // The position is read back rather than assumed, in case the scroll range holds it below 600.
    const int twoPlace = view.vScrollBarPosition();
    view.LoadDocumentFile(one);
    view.setVScrollBarPosition(900);
    const int onePlace = view.vScrollBarPosition();
    // Each load stores the page left at its current scroll position, so twoPlace and onePlace are
    // saved in their entries; the list is three, one, two, one.
    view.LoadDocumentFile(three);
    ASSERT_EQ(view.history().count(), 4);
    EXPECT_FALSE(view.goForward()) << "already at the newest";

    // From here on changes counts only the walking steps.
    changes = 0;
    // Back from index 0 opens entry 1, one.htm, at onePlace.
    ASSERT_TRUE(view.goBack());
    EXPECT_EQ(view.currentFile(), one);
    EXPECT_EQ(view.vScrollBarPosition(), onePlace);
    EXPECT_EQ(navigator.historyIndex(), 1);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(view.goBack());
    EXPECT_EQ(view.currentFile(), two);
    EXPECT_EQ(view.vScrollBarPosition(), twoPlace);
    EXPECT_EQ(view.history().count(), 4) << "walking keeps the entries";

    // Scrolling two.htm to 300 before going forward stores 300 in its entry, so coming back
    // restores 300 instead of twoPlace.
    view.setVScrollBarPosition(300);
    const int movedPlace = view.vScrollBarPosition();
    ASSERT_TRUE(view.goForward());
    EXPECT_EQ(view.currentFile(), one);
    ASSERT_TRUE(view.goBack());
    EXPECT_EQ(view.vScrollBarPosition(), movedPlace) << "an entry keeps where it was left";
    EXPECT_TRUE(view.goToHistory(0));
    EXPECT_EQ(view.currentFile(), three);
    // Five walking steps: two backs, one forward, one back and the jump to index 0.
    EXPECT_EQ(changes, 5);

    // Going somewhere new from inside the history drops the entries after it.
    view.goToHistory(2);

    // At index 2 (two.htm) a new load drops the two newer entries and puts three.htm at index 0,
    // giving three, two, one.
    view.LoadDocumentFile(three);
    ASSERT_EQ(view.history().count(), 3);
    EXPECT_EQ(view.history().page(0).fileName, three);
    EXPECT_EQ(view.history().page(1).fileName, two);
    EXPECT_EQ(view.history().page(2).fileName, one);
    EXPECT_EQ(navigator.historyIndex(), 0);

    // An entry whose file has gone raises the load's error and stays put.
    QFile::remove(two);
    // Going back would open two.htm, which was just deleted.
    EXPECT_THROW(view.goBack(), AppError);
    EXPECT_EQ(navigator.historyIndex(), 0);
}
