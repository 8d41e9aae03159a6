// The learner's word lists in the window: Ctrl+D in the Tutor's tree, the
// Review section's Lists view (play, delete and undo, move, import with words
// left out) and a review of one list.

#include "LearnerWindow.h"

#include "learner/LearnerStore.h"
#include "learner/WordListFile.h"
#include "learner/WordLists.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/CategoryTree.h"
#include "sections/LeftOutWordsNotice.h"
#include "sections/ListsView.h"
#include "sections/ReviewForm.h"
#include "sections/ReviewSettingsDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QApplication>

namespace {
// Opens the window through the base SetUp, then finds the Review form and its lists view. The
// ASSERT ends the test when no lists view is found.
class ListsViewTest : public LearnerWindow {
protected:
    void SetUp() override
    {
        LearnerWindow::SetUp();
        review = m_main->findChild<ReviewForm*>("frmReview");
        lists = review->listsView();
        ASSERT_NE(lists, nullptr);
    }

    // Rows are read top to bottom, so comparisons also check the order.
    QStringList shownWords() const
    {
        QStringList words;
        for (int row = 0; row < lists->wordsBox()->count(); ++row)
            words.append(lists->wordsBox()->item(row)->text());
        return words;
    }
    // Every row is set, so rows not named lose any earlier selection.
    void chooseWords(const QStringList& words)
    {
        for (int row = 0; row < lists->wordsBox()->count(); ++row)
            lists->wordsBox()->item(row)->setSelected(words.contains(lists->wordsBox()->item(row)->text()));
    }

    ReviewForm* review = nullptr;
    ListsView* lists = nullptr;
};
} // namespace

TEST_F(ListsViewTest, CtrlDInTheTutorMakesAFavouriteThatTheListsViewPlays)
{
    m_main->activateWindow();
    // The key clicks below go to a window that is active, and the test stops if it never becomes
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    clickBanner("btnTutor");
    auto* tree = m_main->findChild<CategoryTree*>("trvFiles");
    tree->expandAllNodes();
    // MatchRecursive reaches words nested under categories; value(0) gives null when nothing
    // matches.
    tree->setCurrentItem(tree->findItems("dog", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_D, Qt::ControlModifier);
    // The favourites are read back from the store, so this checks what was saved, not only what is
    // shown.
    EXPECT_EQ(WordLists(*m_store).favourites(), QSet<QString>{"dog"});
    // On a category the key does nothing.
    tree->setCurrentItem(tree->findItems("Animals", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    QTest::keyClick(tree, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(WordLists(*m_store).favourites(), QSet<QString>{"dog"});

    clickBanner("btnReview");
    review->listsButton()->click();
    ASSERT_TRUE(lists->isVisible());
    EXPECT_EQ(lists->listsBox()->currentItem()->text(), "Favourites (1)");
    EXPECT_EQ(shownWords(), QStringList{"dog"});
    lists->wordsBox()->setCurrentRow(0);
    // Choosing a word row starts its clip, so the player has a file.
    EXPECT_FALSE(m_main->MediaPlayer().currentFileName().isEmpty());
    QTest::keyClick(lists->wordsBox(), Qt::Key_Escape);
    EXPECT_FALSE(lists->isVisible());
}

TEST_F(ListsViewTest, DeleteAsksAndCanBeUndoneAndWordsMoveBetweenLists)
{
    clickBanner("btnReview");
    review->openLists();
    lists->newList("Week 3");
    const qint64 week = lists->currentListId();
    // Merge adds the three words to the list named Week 3, made just above.
    lists->importWords("Week 3", {"cat", "dog", "red"}, ListsView::ImportInto::Merge);
    chooseWords({"cat", "red"});
    // The chosen words go from the current list to the favourites, leaving only dog in the shown
    // list.
    lists->moveWords(WordLists(*m_store).favouritesId());
    EXPECT_EQ(shownWords(), QStringList{"dog"});
    EXPECT_EQ(WordLists(*m_store).favourites(), (QSet<QString>{"cat", "red"}));

    // Answered with 2, the question keeps the list: it names the list, and the store still has it.
    SeenMessage kept = expectMessage([&] { lists->deleteList(); }, 2);
    EXPECT_TRUE(kept.text.contains("Week 3"));
    EXPECT_TRUE(WordLists(*m_store).list(week));
    // Undo comes back by its button or by Ctrl+Z, which here undoes the delete, not a rating.
    for (const auto& undo : std::initializer_list<std::function<void()>>{
             [&] { lists->findChild<QPushButton*>("btnUndoDelete")->click(); },
             [&] {
                 m_main->activateWindow();
                 ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
                 QTest::keyClick(m_main->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
             }}) {
        // The loop runs twice, once for each way of undoing. Each time, answering with 1 deletes
        // the list from the store and shows the undo button.
        expectMessage([&] { lists->deleteList(); }, 1);
        EXPECT_FALSE(WordLists(*m_store).list(week));
        EXPECT_TRUE(lists->findChild<QPushButton*>("btnUndoDelete")->isVisibleTo(lists));
        undo();
        // Undo brings back the same id and its words, not a new list.
        EXPECT_EQ(lists->currentListId(), week);
        EXPECT_EQ(shownWords(), QStringList{"dog"});
    }

    // "week 3" in other capitals names the same list. Replace sets its words to exactly those
    // given, in that order.
    lists->importWords("week 3", {"bird", "dog"}, ListsView::ImportInto::Replace);
    EXPECT_EQ(WordLists(*m_store).words(week), (QStringList{"bird", "dog"}));
}

TEST_F(ListsViewTest, AltDownMovesTheChosenWordAndKeepsItChosen)
{
    // The list is made straight in the store before the view opens, and selectList shows it.
    const qint64 week = WordLists(*m_store).create("Week", 0, {"cat", "dog", "red"});
    clickBanner("btnReview");
    review->openLists();
    lists->selectList(week);
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    lists->wordsBox()->setFocus();
    lists->wordsBox()->setCurrentRow(0);
    // Alt+Down moves the current word one row down: cat goes from row 0 to row 1, in the box and
    // in the store.
    QTest::keyClick(lists->wordsBox(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(shownWords(), (QStringList{"dog", "cat", "red"}));
    EXPECT_EQ(WordLists(*m_store).words(week), (QStringList{"dog", "cat", "red"}));
    EXPECT_EQ(lists->selectedWords(), QStringList{"cat"});
    EXPECT_EQ(lists->wordsBox()->currentRow(), 1);
}

// A drag inside the box moves the chosen word as the model's move does.
TEST_F(ListsViewTest, AWordDraggedToAnotherPlaceKeepsItInTheStore)
{
    const qint64 week = WordLists(*m_store).create("Week", 0, {"cat", "dog", "red"});
    clickBanner("btnReview");
    review->openLists();
    lists->selectList(week);
    lists->wordsBox()->setCurrentRow(0);
    ASSERT_EQ(lists->wordsBox()->dragDropMode(), QAbstractItemView::InternalMove);
    // Destination row 3 is past the last row, so cat moves to the end, as a drag to the bottom
    // would.
    ASSERT_TRUE(lists->wordsBox()->model()->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
    // Lets any queued handling of the move run before the store is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(WordLists(*m_store).words(week), (QStringList{"dog", "red", "cat"}));
    EXPECT_EQ(shownWords(), (QStringList{"dog", "red", "cat"}));
    EXPECT_EQ(lists->selectedWords(), QStringList{"cat"});
}

TEST_F(ListsViewTest, ImportLeavesOutWordsWithoutASignAndShowsThemAll)
{
    clickBanner("btnReview");
    review->openLists();
    // Two words that have signs, plus twelve that the import has to leave out.
    QStringList words = {"cat", "dog"};
    for (int i = 1; i <= 12; ++i)
        words.append(QStringLiteral("no sign %1").arg(i));
    const QString path = m_folder.tempPath() + "class.txt";
    WordListFile::write(path, "Class list", words);

    QString summary;
    qint64 id = 0;
    {
        // Accepts whatever dialog the import opens and keeps the left-out notice's summary. The
        // handler applies only inside this block.
        ExpectDialog answer([&](QWidget* dialog) {
            if (auto* notice = qobject_cast<LeftOutWordsNotice*>(dialog))
                summary = notice->summary();
            static_cast<QDialog*>(dialog)->accept();
        });
        id = lists->importList(path);
        EXPECT_TRUE(answer.seen());
    }
    EXPECT_EQ(WordLists(*m_store).words(id), (QStringList{"cat", "dog"}));
    EXPECT_EQ(lists->leftOut().size(), 12);
    EXPECT_TRUE(summary.contains("12 words were left out"));
    // The summary gives a count and at most five lines, not one line for each left-out word.
    EXPECT_LE(summary.count('\n'), 4);

    // The same name again, in other capitals: the learner chooses Replace.
    const QString again = m_folder.tempPath() + "again.txt";
    WordListFile::write(again, "CLASS LIST", {"red"});
    QString question;
    {
        ExpectDialog answer([&](QWidget* dialog) {
            // Clicks Replace when the question offers it; any other dialog is just closed.
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                question = box->text();
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == "&Replace")
                        return button->click();
            }
            dialog->close();
        });
        // The same id comes back, so Replace reuses the list rather than making a second one.
        EXPECT_EQ(lists->importList(again), id);
        EXPECT_TRUE(answer.seen());
    }
    EXPECT_TRUE(question.contains("Merge") || question.contains("replace"));
    EXPECT_EQ(WordLists(*m_store).words(id), QStringList{"red"});
}

TEST_F(ListsViewTest, AListIsReviewedWordByWordDueOrNot)
{
    WordLists(*m_store).create("Two", 0, {"dog", "red", "no such word"});
    // Rated Easy just now, dog is not due, yet a list review still asks it.
    m_store->rate("dog", Direction::WordToSign, Rating::Easy, QDateTime::currentMSecsSinceEpoch());  // not due
    clickBanner("btnReview");
    review->openLists();
    lists->selectList(WordLists(*m_store).find("two")->id);
    lists->findChild<QPushButton*>("btnReviewListWordToSign")->click();
    EXPECT_FALSE(lists->isVisible());
    QStringList asked;
    // Rates each card and moves on until the session has no current card.
    while (review->session()->current()) {
        asked.append(review->session()->current()->word);
        review->rate(2);
        review->nextCard();
    }
    // The list's order is kept, and "no such word" is never asked.
    EXPECT_EQ(asked, (QStringList{"dog", "red"}));
    EXPECT_FALSE(review->session()->reviewingList());
    EXPECT_EQ(m_store->card("red", Direction::WordToSign)->schedule.reps, 1);
    // Dog has two repetitions: the Easy rating above and the one in the review.
    EXPECT_EQ(m_store->card("dog", Direction::WordToSign)->schedule.reps, 2);
}

TEST_F(ListsViewTest, SettingsOfferTheListsBesideTheCategories)
{
    WordLists words(*m_store);
    const qint64 week = words.create("Week & more", 0, {"dog"});
    LearnerSettings current;
    current.lists = {week, 999};  // a deleted list is dropped
    ReviewSettingsDialog dialog({"Animals"}, current, nullptr, words.lists());
    // One box for Favourites and one for Week & more; list 999 has no box.
    ASSERT_EQ(dialog.listBoxes().size(), 2);
    EXPECT_FALSE(dialog.listBoxes()[0]->isChecked());  // Favourites
    EXPECT_TRUE(dialog.listBoxes()[1]->isChecked());
    // The accessible name is "List " plus the list's name, with the ampersand kept as it is.
    EXPECT_EQ(dialog.listBoxes()[1]->accessibleName(), "List Week & more");
    dialog.listBoxes()[0]->setChecked(true);
    // The lists come back in box order, Favourites first, though Favourites was checked last.
    EXPECT_EQ(dialog.settings().lists, (QList<qint64>{words.favouritesId(), week}));
}
