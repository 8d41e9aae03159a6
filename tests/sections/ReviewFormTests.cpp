/*
 * Drives the Review section of the main window, with a review store in a scratch folder. Sessions
 * in both directions are rated from number keys or rating buttons, and undo puts back both the
 * card and its stored schedule. Test answers become sign-to-word ratings, while the settings
 * dialog and the Settings button round-trip LearnerSettings. The tutor tree's menu resets one
 * word's review, backup copies the store, and list reviews send a missed card back behind the
 * cards not yet shown. Most checks read the store back through m_store, so each test sees what was
 * saved, not only what the form shows.
 */
#include "LearnerWindow.h"

#include "DialogDriver.h"

#include "learner/LearnerStore.h"
#include "platform/AppError.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/CategoryTree.h"
#include "sections/PictureButton.h"
#include "sections/ReviewForm.h"
#include "sections/ReviewSettingsDialog.h"
#include "sections/TestForm.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// The window over the small folder with a review store in a scratch data
// folder, learning from both categories, three new cards a day per direction,
// opened on the Review section.
class ReviewSectionTest : public LearnerWindow {
protected:
    // Three new cards a day in each of two directions is why the badge starts at 6 and each
    // direction shows "3 due".
    void prepareStore(LearnerStore& store) override
    {
        LearnerSettings settings = store.settings();
        settings.categories = {"Animals", "Colours"};
        settings.newCardsPerDay = 3;
        store.saveSettings(settings);
    }
    void SetUp() override
    {
        LearnerWindow::SetUp();
        // The Review banner is clicked after the base setup, so every test starts with the Review
        // form visible.
        clickBanner("btnReview");
        review = m_main->findChild<ReviewForm*>("frmReview");
        ASSERT_TRUE(review->isVisible());
    }

    QPushButton* button(const QString& name) { return review->findChild<QPushButton*>(name); }
    QString text(const char* label) { return review->findChild<QLabel*>(label)->text(); }
    QLabel* badge() { return m_main->reviewButton()->findChild<QLabel*>("lblReviewBadge"); }
    // Dereferences current() without a check, so it may only be called while a card is shown.
    const ReviewSession::Card& card() { return *review->session()->current(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to whatever widget has focus, as a user's would, so shortcuts are tested through
        // the real focus chain.
        QTest::keyClick(m_main->focusWidget(), key, modifiers);
    }

    ReviewForm* review = nullptr;
};

TEST_F(ReviewSectionTest, SignToWordSessionRatesEachAnswerAndUndoTakesItBack)
{
    EXPECT_TRUE(badge()->isVisible());
    EXPECT_EQ(badge()->text(), "6");
    EXPECT_EQ(text("lblDueSignToWord"), "3 due");

    button("btnStartSignToWord")->click();
    const QString first = card().word;
    EXPECT_EQ(first, "cat");  // new cards come in tree order
    EXPECT_EQ(m_main->MediaPlayer().currentFileName().isEmpty(), false);
    // The choices are four different words, one of them right.
    QSet<QString> shown(card().choices.begin(), card().choices.end());
    EXPECT_EQ(shown.size(), 4);
    EXPECT_TRUE(shown.contains(first));

    // A right answer at once: Good; the card comes back in minutes.
    key(Qt::Key(Qt::Key_1 + card().rightPlace));
    EXPECT_EQ(text("lblResult"), "Right!");
    EXPECT_EQ(m_store->card(first, Direction::SignToWord)->schedule.state, CardState::Learning);
    EXPECT_EQ(m_store->card(first, Direction::SignToWord)->schedule.step, 1);  // Good moved it a step on
    // The badge drops by one for each card rated.
    EXPECT_EQ(badge()->text(), "5");

    // Undo brings the card back as new and as the one asked.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_store->card(first, Direction::SignToWord)->schedule.state, CardState::New);
    EXPECT_EQ(card().word, first);
    EXPECT_FALSE(card().answered);

    // After a replay a right answer is only Hard; a wrong one is Again.
    key(Qt::Key_R);
    key(Qt::Key(Qt::Key_1 + card().rightPlace));
    EXPECT_EQ(m_store->card(first, Direction::SignToWord)->schedule.step, 0);
    key(Qt::Key_Return);
    const QString second = card().word;
    EXPECT_EQ(second, "dog");
    // (rightPlace + 1) % 4 is always a wrong choice; a rightPlace of 3 presses 1.
    key(Qt::Key(Qt::Key_1 + (card().rightPlace + 1) % 4));
    EXPECT_TRUE(text("lblResult").contains(second));
    // Again on a new card makes it Learning without counting a lapse.
    EXPECT_EQ(m_store->card(second, Direction::SignToWord)->schedule.lapses, 0);
    EXPECT_EQ(m_store->card(second, Direction::SignToWord)->schedule.state, CardState::Learning);

    // "I know this sign" takes the next card out for good.
    key(Qt::Key_Return);
    const QString third = card().word;
    button("btnKnow")->click();
    EXPECT_TRUE(m_store->card(third, Direction::SignToWord)->suspended);
    key(Qt::Key_Escape);
    EXPECT_TRUE(button("btnStartSignToWord")->isVisible());
}

TEST_F(ReviewSectionTest, WordToSignShowsTheSignAndTheIntervalsOfEachRating)
{
    button("btnStartWordToSign")->click();
    EXPECT_EQ(text("lblPrompt"), "cat");
    EXPECT_TRUE(m_main->MediaPlayer().currentFileName().isEmpty());
    key(Qt::Key_Space);
    EXPECT_FALSE(m_main->MediaPlayer().currentFileName().isEmpty());
    // Again, Hard and Good show minutes; for Easy only the day unit is checked.
    const QStringList expected = {"Again\n1 min", "Hard\n6 min", "Good\n10 min", "Easy\n"};
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(review->controls().ratings[index]->text(), expected[index]);
    EXPECT_TRUE(review->controls().ratings[3]->text().endsWith(" d"));

    key(Qt::Key_4);
    EXPECT_EQ(m_store->card("cat", Direction::WordToSign)->schedule.state, CardState::Review);
    // Rating one direction stores nothing for the other.
    EXPECT_FALSE(m_store->card("cat", Direction::SignToWord).has_value());
}

TEST_F(ReviewSectionTest, TestAnswersAreSavedAsSignToWordRatings)
{
    // Word 2 is "dog"; word 6, "hello", is in no category of its own.
    auto& run = const_cast<TestRun&>(m_main->testForm().testRun());
    // answerMarked gives a word number and whether the answer was right; a wrong answer for dog
    // stores a Learning card with one rep.
    emit run.answerMarked(2, false);
    emit run.answerMarked(6, true);
    const std::optional<StoredCard> dog = m_store->card("dog", Direction::SignToWord);
    ASSERT_TRUE(dog.has_value());
    EXPECT_EQ(dog->schedule.reps, 1);
    EXPECT_EQ(dog->schedule.state, CardState::Learning);
    EXPECT_FALSE(m_store->card("hello", Direction::SignToWord).has_value());
    EXPECT_FALSE(m_store->canUndo());  // a Test answer is not a Review rating to take back
}

TEST_F(ReviewSectionTest, SettingsDialogShowsAndReturnsTheSettingsAndTheCountsFollow)
{
    // The boxes follow the tree order whatever the order saved; a category
    // this content lacks is kept; the retention stays in its range.
    LearnerSettings saved;
    saved.categories = {"Colours", "Gone"};
    saved.desiredRetention = 0.99;
    // "Gone" is not among this content's categories, so it gets no box.
    ReviewSettingsDialog dialog(review->session()->content().categories(), saved);
    ASSERT_EQ(dialog.categoryBoxes().size(), 2);
    EXPECT_EQ(dialog.categoryBoxes()[0]->text(), "Animals");
    EXPECT_FALSE(dialog.categoryBoxes()[0]->isChecked());
    EXPECT_TRUE(dialog.categoryBoxes()[1]->isChecked());
    // Both boxes show LearnerSettings defaults, because saved sets only the categories and the
    // retention.
    EXPECT_EQ(dialog.newCardsBox()->value(), 10);
    EXPECT_EQ(dialog.reviewsBox()->value(), 200);
    // The saved 0.99 comes back as 0.97, the top of the box's range.
    EXPECT_DOUBLE_EQ(dialog.retentionBox()->value(), 0.97);
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractSpinBox*>(control)) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        }
    }

    dialog.categoryBoxes()[1]->setChecked(false);
    dialog.newCardsBox()->setValue(0);
    dialog.retentionBox()->setValue(0.85);
    const LearnerSettings chosen = dialog.settings();
    // "Gone" survives because the dialog has no box that could uncheck it.
    EXPECT_EQ(chosen.categories, QStringList{"Gone"});
    EXPECT_EQ(chosen.newCardsPerDay, 0);
    EXPECT_DOUBLE_EQ(chosen.desiredRetention, 0.85);

    // A name with an ampersand comes back as it was, not as a key mnemonic.
    LearnerSettings crafts;
    crafts.categories = {"Arts & Crafts"};
    // Qt treats "&" in button text as a mnemonic marker, so the settings must return the raw name.
    EXPECT_EQ(ReviewSettingsDialog({"Arts & Crafts"}, crafts).settings().categories, crafts.categories);

    // No category of this content to learn from: nothing is offered.
    review->applySettings(chosen);
    EXPECT_EQ(m_store->settings(), chosen);
    EXPECT_EQ(review->session()->dueCount(), 0);
    EXPECT_TRUE(text("lblNothing").startsWith("Nothing to review"));
}

TEST_F(ReviewSectionTest, TutorWordMenuResetsTheReviewOfThatWordOnly)
{
    // const_cast is needed because testRun() is const; emitting the signal stands in for a marked
    // Test answer.
    auto& run = const_cast<TestRun&>(m_main->testForm().testRun());
    emit run.answerMarked(2, false);  // "dog"
    auto* tree = m_main->findChild<CategoryTree*>("trvFiles");
    const auto openMenuOn = [&](const QString& text) -> QAction* {
        // value(0) gives nullptr when no node matches, which the next check reports.
        QTreeWidgetItem* node = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        EXPECT_NE(node, nullptr) << text.toStdString();
        tree->setCurrentItem(node);
        // The Menu key: the menu is the current node's, whatever lies under the point given.
        tree->expandAllNodes();
        const QTreeWidgetItem* other = tree->findItems("cat", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        const QPoint place = tree->visualItemRect(other).center();
        // A Keyboard reason means the menu belongs to the current node, not to "cat" under the
        // point.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, place, tree->viewport()->mapToGlobal(place));
        QApplication::sendEvent(tree, &request);
        // The menu is closed at once; only the state of its actions is read.
        tree->contextMenu()->close();
        for (QAction* action : tree->contextMenu()->actions())
            if (action->text() == "&Reset review of this word")
                return action;
        return nullptr;
    };
    QAction* onCategory = openMenuOn("Animals");
    ASSERT_NE(onCategory, nullptr);
    // On a category node the reset action is hidden.
    EXPECT_FALSE(onCategory->isVisible());

    QAction* onWord = openMenuOn("dog");
    ASSERT_TRUE(onWord->isVisible());
    onWord->trigger();
    const std::optional<StoredCard> dog = m_store->card("dog", Direction::SignToWord);
    ASSERT_TRUE(dog.has_value());
    EXPECT_EQ(dog->schedule.state, CardState::New);
    // The reset undoes the Test's Again: dog is New again with no reps.
    EXPECT_EQ(dog->schedule.reps, 0);
}

TEST_F(ReviewSectionTest, SettingsButtonSavesWhatTheDialogChose)
{
    // Runs when the dialog opens: it changes only the review cap and presses OK.
    ExpectDialog answer([](QWidget* dialog) {
        auto* settings = qobject_cast<ReviewSettingsDialog*>(dialog);
        ASSERT_NE(settings, nullptr);
        settings->reviewsBox()->setValue(50);
        settings->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    button("btnSettings")->click();
    EXPECT_TRUE(answer.seen());
    EXPECT_EQ(m_store->settings().reviewsPerDay, 50);
    // Categories the dialog was not asked to change come back as they were.
    EXPECT_EQ(m_store->settings().categories, (QStringList{"Animals", "Colours"}));
}

TEST_F(ReviewSectionTest, BackupWritesACopyWhereTheLearnerChoseAndRefusesTheStoreItself)
{
    const QString target = m_folder.tempPath() + "copy.sqlite";
    const auto choose = [](const QString& file) {
        return [file](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            // DontConfirmOverwrite stops a second, overwrite-confirm dialog from opening that
            // nothing would answer.
            files->setOption(QFileDialog::DontConfirmOverwrite);
            files->selectFile(file);
            static_cast<QDialog*>(files)->accept();
        };
    };
    {
        ExpectDialog answer(choose(target));
        button("btnBackup")->click();
        EXPECT_TRUE(answer.seen());
    }
    // A non-empty file shows the store's data was copied.
    EXPECT_GT(QFileInfo(target).size(), 0);
    {
        ExpectDialog answer(choose(m_store->path()));
        // Choosing the store's own file throws AppError rather than writing over it.
        EXPECT_THROW(review->backUp(), AppError);  // the application's handler shows it
    }
}

// The words of the list cards still to come in `direction`, the one shown first.
QString listCardsLeft(const ReviewSession& session, Direction direction)
{
    QStringList words;
    // Entries are in queue order, so the first word is the next card shown.
    for (const QueueEntry& entry : session.queue().entries) {
        if (entry.direction == direction)
            words.append(entry.word);
    }
    return words.join(' ');
}

TEST_F(ReviewSectionTest, AListCardAnsweredAgainComesBackAfterTheCardsNotYetShownAndUndoPutsItBack)
{
    const auto left = [this] { return listCardsLeft(*review->session(), Direction::WordToSign); };
    struct Step {
        const char* shown;
        int rating;  // 0 is Again
        const char* leftAfter;
        bool undoFirst;  // rated, taken back, then rated again
    };
    // Again sends "cat" behind the unseen "dog red". When only "dog" is left, a missed "dog" comes
    // straight back. Steps with undoFirst must leave the queue exactly as before.
    const Step steps[] = {
        {"cat", 0, "dog red cat", true}, {"dog", 0, "red cat dog", false}, {"red", 2, "cat dog", true},
        {"cat", 2, "dog", false},        {"dog", 0, "dog", false},         {"dog", 2, "", false},
    };
    review->reviewList({"cat", "dog", "red"}, Direction::WordToSign);
    for (const Step& step : steps) {
        const QString before = left();
        ASSERT_EQ(card().word, QString(step.shown)) << before.toStdString();
        if (step.undoFirst) {
            // Rating and then undoing must restore the same card, unanswered, with the queue
            // unchanged.
            review->rate(step.rating);
            review->undo();
            EXPECT_EQ(card().word, QString(step.shown));
            EXPECT_FALSE(card().answered);
            EXPECT_EQ(left(), before);
        }
        review->rate(step.rating);
        EXPECT_EQ(left(), QString(step.leftAfter)) << step.shown;
        review->nextCard();
    }
    // Once every list card is rated right, the list review ends.
    EXPECT_FALSE(review->session()->reviewingList());
}

TEST_F(ReviewSectionTest, TheLastListCardMissedComesBackAtOnce)
{
    review->reviewList({"red"}, Direction::SignToWord);
    // (rightPlace + 1) % kChoiceCount is always a wrong choice.
    review->choose((card().rightPlace + 1) % ReviewSession::kChoiceCount);
    review->nextCard();
    ASSERT_TRUE(review->session()->current());
    // The only card, missed, is shown again at once and unanswered, since no other card is queued.
    EXPECT_EQ(card().word, "red");
    EXPECT_FALSE(card().answered);
    review->choose(card().rightPlace);
    review->nextCard();
    EXPECT_FALSE(review->session()->current());
    EXPECT_FALSE(review->session()->reviewingList());
}
}
