// The Progress window: its charts and their tables, the sentences where
// there is no data, the saved picture, and how the Review section opens it
// and the main window keeps every finished Test.

#include "LearnerWindow.h"

#include "content/HighScoreRule.h"
#include "learner/LearnerStore.h"
#include "learner/ReviewContent.h"
#include "learner/SqliteDatabase.h"
#include "platform/AppError.h"
#include "sections/ProgressCharts.h"
#include "sections/ProgressWindow.h"
#include "sections/ReviewForm.h"
#include "sections/TestForm.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Three words in two categories: "cat" and "dog" in Animals, "red" in Colours.
const ReviewContent kContent({{"cat", "Animals"}, {"dog", "Animals"}, {"red", "Colours"}});

// Collects the text of every "lblNoData" label in the order findChildren returns them; the
// empty-store test compares the result with a fixed list, so that order matters.
QStringList noDataSentences(const ProgressWindow& window)
{
    QStringList sentences;
    for (const QLabel* label : window.findChildren<QLabel*>("lblNoData"))
        sentences.append(label->text());
    return sentences;
}

class ProgressWindowTest : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    // m_dir is declared before m_store, so the temporary folder exists when the store is built
    // from its path, and each test starts with an empty store of its own.
    LearnerStore m_store{m_dir.path(), IntervalFuzz::Off};
    // A fixed noon time rather than the clock, so "today" and every 30-day window are the same on
    // each run.
    const qint64 m_now = QDateTime(QDate(2026, 5, 20), QTime(12, 0)).toMSecsSinceEpoch();
};

} // namespace

// With nothing rated, the reviews, due, retention and tests parts each show a sentence in place of
// a chart.
TEST_F(ProgressWindowTest, EmptyStoreSaysThereIsNoDataYet)
{
    ProgressWindow window(m_store, kContent, m_now);
    window.show();
    EXPECT_EQ(noDataSentences(window),
              QStringList({"No reviews yet.", "Nothing is due in the next 30 days.", "No reviews of learnt cards in the last 30 days.",
                           "No finished tests yet."}));
    // The words are all new: that chart has data.
    ASSERT_NE(window.findChild<RowChart*>("chtStages"), nullptr);
    EXPECT_EQ(window.findChild<QLabel*>("lblProgressSummary")->text(), "Today: 0 reviews \u00b7 Streak: 0 days");
    // Every button and chart can be reached and is named.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(control) || qobject_cast<ProgressChart*>(control) ||
            control->objectName() == "lblNoData") {
            // The object name goes into the failure message, so a failure says which control has
            // no accessible name.
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
}

TEST_F(ProgressWindowTest, ChartsHaveTablesOfTheirFiguresForScreenReaders)
{
    // Easy two days ago and Again today give the "1 right, 1 wrong" in the description and the 1
    // in the wrong column of today's table row.
    m_store.rate("cat", Direction::SignToWord, Rating::Easy, m_now - 2 * 86'400'000);
    m_store.rate("cat", Direction::SignToWord, Rating::Again, m_now);
    m_store.recordTestResult({"ANIMALS", 50.0, "1 / 2", 9.5}, m_now);
    ProgressWindow window(m_store, kContent, m_now);
    window.show();
    EXPECT_TRUE(noDataSentences(window).isEmpty());

    auto* reviews = window.findChild<ColumnChart*>("chtReviews");
    ASSERT_NE(reviews, nullptr);
    EXPECT_EQ(reviews->accessibleName(), "Reviews per day, last 30 days");
    EXPECT_TRUE(reviews->accessibleDescription().contains("2 reviews in the last 30 days: 1 right, 1 wrong"));
    EXPECT_TRUE(reviews->isVisible());

    auto* tables = window.findChild<QPushButton*>("btnTables");
    // Space toggles the checkable btnTables button, which hides each chart and shows its table.
    QTest::keyClick(tables, Qt::Key_Space);
    EXPECT_FALSE(reviews->isVisible());
    auto* table = window.findChild<QTableWidget*>("tblReviews");
    ASSERT_TRUE(table->isVisible());
    EXPECT_EQ(table->accessibleName(), "Reviews per day, last 30 days, table");
    // One row per day of the last 30 days; row 29, the last row, is the day of m_now.
    EXPECT_EQ(table->rowCount(), 30);
    EXPECT_EQ(table->item(29, 2)->text(), "1");  // today's wrong answer
    EXPECT_EQ(window.findChild<QTableWidget*>("tblRetention")->item(0, 3)->text(), "0 %");
    const QTableWidget* tests = window.findChild<QTableWidget*>("tblTests");
    ASSERT_EQ(tests->rowCount(), 1);
    EXPECT_EQ(tests->item(0, 2)->text(), "1 / 2");
    // While the tables show, the button's accessible name offers the way back to the charts.
    EXPECT_EQ(tables->accessibleName(), "Show charts");

    // showTables(false) brings the charts back and also unchecks the button, so setting the view
    // from code keeps the button in step.
    window.showTables(false);
    EXPECT_TRUE(reviews->isVisible());
    EXPECT_FALSE(tables->isChecked());
}

TEST_F(ProgressWindowTest, SavesTheWholeWindowAsAPngOrSaysWhyNot)
{
    m_store.rate("dog", Direction::WordToSign, Rating::Good, m_now);
    ProgressWindow window(m_store, kContent, m_now);
    window.resize(600, 300);  // smaller than the charts: they scroll
    window.show();
    const QString file = m_dir.filePath("progress.png");
    window.saveAsPicture(file);
    const QImage picture(file);
    ASSERT_FALSE(picture.isNull());
    // The picture is taller than the 300-pixel window, so it covers all the scrolled content, not
    // only the visible part.
    EXPECT_GT(picture.height(), 300);

    const QString nowhere = m_dir.filePath("missing/progress.png");
    // The folder "missing" does not exist, so saving throws AppError and leaves no file behind.
    EXPECT_THROW(window.saveAsPicture(nowhere), AppError);
    EXPECT_FALSE(QFile::exists(nowhere));
}

namespace {

// The main window over the small folder with a review store in a scratch
// data folder; the high-score dialog is left out.
class ProgressInMainWindow : public LearnerWindow {
protected:
    void SetUp() override
    {
        LearnerWindow::SetUp();
        // Only the high-score receiver is cut from testFinished; whatever records results stays
        // connected, and the test below checks it.
        QObject::disconnect(&m_main->testForm(), &TestForm::testFinished, m_highScore.get(), nullptr);
    }
};

} // namespace

TEST_F(ProgressInMainWindow, EveryFinishedTestIsKeptAndTheReviewSectionOpensTheWindow)
{
    // Taken before the emits, because the results here are stamped with the real clock, not a
    // fixed time.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    emit m_main->testForm().testFinished({"ANIMALS", 75.0, "3 / 4", 20.0});
    emit m_main->testForm().testFinished({"ANIMALS", 100.0, "4 / 4", 15.5});
    // Lets any queued handling of the two signals finish before the table is read.
    QApplication::processEvents();
    // ORDER BY id reads the results in the order they were stored, so the first row is the first
    // emit.
    SqliteStatement rows(m_store->database(),
                         "SELECT category, right_answers, questions, percentage, seconds, finished_at FROM test_results "
                         "ORDER BY id");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), "ANIMALS");
    EXPECT_EQ(rows.integer(1), 3);
    EXPECT_EQ(rows.integer(2), 4);
    EXPECT_DOUBLE_EQ(rows.real(3), 75.0);
    EXPECT_DOUBLE_EQ(rows.real(4), 20.0);
    EXPECT_GE(rows.integer(5), before);
    ASSERT_TRUE(rows.step());
    // Exactly two rows, one for each emit; the second result is not merged into the first even
    // though the category is the same.
    EXPECT_FALSE(rows.step());

    clickBanner("btnReview");
    auto* review = m_main->findChild<ReviewForm*>("frmReview");
    auto* open = review->findChild<QPushButton*>("btnProgress");
    ASSERT_TRUE(open->isVisible());
    EXPECT_EQ(open->accessibleName(), "Progress\u2026");
    open->click();
    ProgressWindow* window = review->progressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // Both results share the ANIMALS category, so the figures hold one test entry with both
    // results in it.
    ASSERT_EQ(window->figures().tests.size(), 1);
    EXPECT_EQ(window->figures().tests[0].results.size(), 2);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// The SectionWindow fixture has no learner store, so the finished Test must still end cleanly and
// the Progress button is disabled.
TEST_F(SectionWindow, WithoutAStoreTheTestStillEndsAndProgressIsNotOffered)
{
    QObject::disconnect(&m_main->testForm(), &TestForm::testFinished, m_highScore.get(), nullptr);
    emit m_main->testForm().testFinished({"ANIMALS", 75.0, "3 / 4", 20.0});
    QApplication::processEvents();
    clickBanner("btnReview");
    EXPECT_FALSE(m_main->findChild<QPushButton*>("btnProgress")->isEnabled());
}
