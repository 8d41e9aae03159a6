/*
 * Tests the scores section and the high-score name dialog on the real main window that
 * SectionWindow builds. Each test writes a scores.dat table of ScoreRecord entries into the
 * temporary folder, shows the section through the banner buttons, and checks the list's layout,
 * texts, sorting and deletion against the bytes left on disk. Results enter the table through
 * HighScoreForm::RecordTestResult. Every name dialog or message box is answered by a dialog guard,
 * which must be queued before the call that opens the dialog.
 */
#include "SectionWindow.h"

#include "content/RecordFile.h"
#include "content/Records.h"
#include "platform/AppError.h"
#include "sections/ClickableLabel.h"
#include "sections/ScoresForm.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// Copies each field as given, so the expected values and the stored values are the same numbers
// and the same date.
ScoreRecord score(const char* name, const char* category, double percentage, const char* mark, double time,
                  QDate date)
{
    ScoreRecord record;
    record.name = QString::fromUtf8(name);
    record.category = QString::fromUtf8(category);
    record.percentage = percentage;
    record.mark = QString::fromUtf8(mark);
    record.time = time;
    record.date = date;
    return record;
}

// A text with "." as decimal separator, as the list shows it in this locale.
QString local(QString text)
{
    // Replaces every '.' with the system decimal point, so "83.33 %" becomes "83,33 %" under a
    // comma locale. A text with no dot, such as "100 %", comes back unchanged.
    return text.replace('.', QLocale::system().decimalPoint());
}

QString shortDate(QDate date)
{
    // The short system-locale date is the form the Date column is expected to show.
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

// Compares all six fields, with exact == on the doubles, so a test passes only if percentage and
// time come back from the file unchanged.
bool sameRecord(const ScoreRecord& a, const ScoreRecord& b)
{
    return a.name == b.name && a.category == b.category && a.percentage == b.percentage && a.mark == b.mark &&
           a.time == b.time && a.date == b.date;
}

// Makes a file refuse every change while the object lives, also to root, who
// ignores permissions: by the immutable attribute for root, by its
// permissions for anyone else. ok() is false where neither is possible.
class WriteRefusal {
public:
    // A non-root effective user only gets the owner's write permission removed, and m_permissions
    // records whether that worked. For root, the current flags are read first and then written
    // back with FS_IMMUTABLE_FL added, so the file's other flags are kept. If reading the flags
    // fails, nothing is changed and ok() stays false.
    explicit WriteRefusal(const QString& path) : m_path(path)
    {
        if (geteuid() != 0) {
            m_permissions = QFile::setPermissions(path, QFile::ReadOwner);
            return;
        }
        int flags = 0;
        if (setFlags([&flags](int fd) { return ioctl(fd, FS_IOC_GETFLAGS, &flags); })) {
            flags |= FS_IMMUTABLE_FL;
            m_immutable = setFlags([&flags](int fd) { return ioctl(fd, FS_IOC_SETFLAGS, &flags); });
        }
    }
    // Undoes only what the constructor achieved: it gives the owner write permission back, or
    // reads the flags again and clears just the immutable bit, so the file can be changed once
    // more after the test.
    ~WriteRefusal()
    {
        if (m_permissions)
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        if (!m_immutable)
            return;
        int flags = 0;
        setFlags([&flags](int fd) { return ioctl(fd, FS_IOC_GETFLAGS, &flags); });
        flags &= ~FS_IMMUTABLE_FL;
        setFlags([&flags](int fd) { return ioctl(fd, FS_IOC_SETFLAGS, &flags); });
    }
    bool ok() const { return m_permissions || m_immutable; }

private:
    // Opens the file read-only only to get a descriptor for the ioctl. Returns true only when the
    // open succeeds and the call returns 0, and closes the descriptor after any successful open.
    template <typename Call>
    bool setFlags(Call call) const
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        const bool done = call(fd) == 0;
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_permissions = false;
    bool m_immutable = false;
};

class ScoresTest : public SectionWindow {
protected:
    void SetUp() override
    {
        SectionWindow::SetUp();
        // The window was built and shown by the base SetUp. Both widgets are found by object name,
        // so a renamed widget turns up here as a null pointer.
        scores = m_main->findChild<ScoresForm*>("frmScores");
        list = scores->findChild<QTreeWidget*>("lsvScores");
    }

    void writeTable(const QList<ScoreRecord>& records) { writeRecords(m_folder.path() + "scores.dat", records); }
    QList<ScoreRecord> storedTable() { return readRecords<ScoreRecord>(m_folder.path() + "scores.dat"); }

    // Switching to the tips section first makes each call a new show of the scores section, which
    // rereads the file, even when scores are already on screen.
    void showScores()
    {
        clickBanner("btnTips");
        clickBanner("btnScore");
    }

    QStringList column(int index)
    {
        QStringList texts;
        // Rows are read top to bottom, so the result is the order shown after any sort.
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            texts << list->topLevelItem(row)->text(index);
        return texts;
    }

    void selectRows(const QList<int>& rows)
    {
        // Clears the selection first, so only the listed rows end up selected.
        list->clearSelection();
        for (int row : rows)
            list->topLevelItem(row)->setSelected(true);
    }

    void clickHeader(int index)
    {
        QHeaderView* header = list->header();
        // Clicks the middle of the section in viewport coordinates, which takes header scrolling
        // into account. The click goes through the header as a user's would, whereas
        // lsvScoresColumnClick is a direct call.
        const QPoint at(header->sectionViewportPosition(index) + header->sectionSize(index) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    ScoresForm* scores = nullptr;
    QTreeWidget* list = nullptr;

    // The names differ in case and the times sort differently as text than as numbers. Sorted
    // descending by text, "95 sec" > "7 sec" > "125 sec" > "1234 sec", because '9' > '7' > '1',
    // and "125" comes before "1234" at the third character, '5' > '3'.
    const QList<ScoreRecord> table = {
        score("Ann", "ANIMALS", 83.33, "5 / 6", 125, QDate(2026, 3, 1)),
        score("bob", "COLOURS", 100, "5 / 5", 95, QDate(1999, 12, 31)),
        score("Carl", "FOOD AND DRINK", 66.67, "20 / 30", 7, QDate(2026, 11, 30)),
        score("dora", "HOME", 90, "9 / 10", 1234, QDate(2030, 1, 2)),
    };
};
}

TEST_F(ScoresTest, ListShowsTheTableOnEveryShow)
{
    EXPECT_EQ(list->columnCount(), 6);
    const QStringList headers = {"User", "Category", "Time", "Score", "Percentage", "Date"};
    const int widths[] = {150, 138, 100, 90, 90, 80};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list->headerItem()->text(i), headers[i]);
        EXPECT_EQ(list->columnWidth(i), widths[i]);
    }
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list->geometry(), QRect(27, 23, 688, 364));

    // Times get " sec" appended. A whole percentage such as 100 shows no decimals, while 83.33
    // keeps its two decimals with the locale's separator.
    writeTable(table);
    showScores();
    ASSERT_EQ(list->topLevelItemCount(), 4);
    for (int i = 0; i < 6; ++i) {
        const QStringList expected[] = {
            {"Ann", "bob", "Carl", "dora"},
            {"ANIMALS", "COLOURS", "FOOD AND DRINK", "HOME"},
            {"125 sec", "95 sec", "7 sec", "1234 sec"},
            {"5 / 6", "5 / 5", "20 / 30", "9 / 10"},
            {local("83.33 %"), "100 %", local("66.67 %"), "90 %"},
            {shortDate(QDate(2026, 3, 1)), shortDate(QDate(1999, 12, 31)), shortDate(QDate(2026, 11, 30)),
             shortDate(QDate(2030, 1, 2))},
        };
        EXPECT_EQ(column(i), expected[i]) << "column " << i;
    }

    // The file is read again on each show; a missing file leaves the list.
    writeTable({table[3]});
    showScores();
    EXPECT_EQ(column(0), QStringList{"dora"});
    // Removing the file and showing again must leave the last list in place, not empty it.
    QFile::remove(m_folder.path() + "scores.dat");
    showScores();
    EXPECT_EQ(column(0), QStringList{"dora"});
}

TEST_F(ScoresTest, ATableCutShortShowsItsWholeRecordsAndStaysOnDisk)
{
    writeTable(table);
    // Keeps three whole records plus 100 bytes of the fourth. ScoreRecord::Size is the length of
    // one stored record, so the list shows exactly three rows and the error counts the 100
    // trailing bytes.
    const QByteArray damaged = m_folder.read("scores.dat").left(3 * ScoreRecord::Size + 100);
    m_folder.write("scores.dat", damaged);
    showScores();
    EXPECT_EQ(column(0), (QStringList{"Ann", "bob", "Carl"}));

    // Neither a delete nor a test result rewrites it.
    selectRows({0});
    SeenMessage seen;
    // Queued so that the delete confirmation is answered with the left-hand button. The delete
    // must then throw instead of rewriting the file.
    answerMessage(&seen);
    EXPECT_THROW(scores->Delete1Click(), AppError);
    EXPECT_EQ(m_folder.read("scores.dat"), damaged);
    try {
        // A first result in a new category at 100 % would otherwise be entered. Here it must throw
        // before any name is asked, and leave the file byte for byte as it was.
        m_highScore->RecordTestResult({"Home", 100, "5 / 5", 1});
        ADD_FAILURE() << "a damaged table took a result";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "scores.dat is damaged: 100 bytes after the last whole record");
    }
    EXPECT_EQ(m_folder.read("scores.dat"), damaged);
    EXPECT_EQ(column(0), (QStringList{"Ann", "bob", "Carl"}));
}

TEST_F(ScoresTest, DeleteKeepsTheOtherEntriesExactlyInTheShownOrder)
{
    writeTable(table);
    showScores();
    scores->lsvScoresColumnClick(ScoresForm::TimeColumn);  // descending: 95, 7, 125, 1234
    EXPECT_EQ(column(0), (QStringList{"bob", "Carl", "Ann", "dora"}));
    // In the sorted order, rows 1 and 3 are Carl and dora. The file must then hold bob before Ann,
    // the shown order, not the order the file had before.
    selectRows({1, 3});

    // expectMessage answers with 1, the left-hand "Yes" button.
    const SeenMessage asked = expectMessage([&] { scores->Delete1Click(); });
    EXPECT_EQ(asked.text, "You are about to delete a high score.\nDo you want to continue?");
    EXPECT_EQ(asked.okCaption, "Yes");
    EXPECT_EQ(asked.cancelCaption, "No");

    const QList<ScoreRecord> stored = storedTable();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_TRUE(sameRecord(stored[0], table[1]));
    EXPECT_TRUE(sameRecord(stored[1], table[0]));
    EXPECT_EQ(column(0), (QStringList{"bob", "Ann"}));
}

TEST_F(ScoresTest, ADeleteWhoseReloadFailsReachesTheErrorHandlerAndTheProgramGoesOn)
{
    writeTable(table);
    showScores();
    selectRows({0});
    // Neither rewritten nor read again: the table has become a folder.
    QFile::remove(m_folder.path() + "scores.dat");
    // Writing a file inside "scores.dat/" turns that path into a folder, so the delete can neither
    // rewrite nor reread the table.
    m_folder.write("scores.dat/inside", "x");
    expectMessage([&] { EXPECT_THROW(scores->Delete1Click(), AppError); });
    // The failed delete leaves all four rows. The next show below, with a real file, must list it
    // again.
    EXPECT_EQ(list->topLevelItemCount(), 4);

    QDir(m_folder.path() + "scores.dat").removeRecursively();
    writeTable({table[1]});
    showScores();
    EXPECT_EQ(column(0), QStringList{"bob"});
}

TEST_F(ScoresTest, ATableThatCannotBeWrittenFailsBeforeTheNameIsAsked)
{
    writeTable({table[0]});
    const QByteArray before = m_folder.read("scores.dat");
    // Made after `before` is read, so the comparison uses the table's original bytes.
    WriteRefusal refusal(m_folder.path() + "scores.dat");
    if (!refusal.ok())
        GTEST_SKIP() << "this file system lets nobody make a file unwritable";

    // Any dialog shown is closed and counted, so that a question asked too
    // early fails the test instead of waiting for an answer.
    QStringList dialogs;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&dialogs] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogs << dialog->objectName();
            dialog->close();
        }
    });
    // Polls every 5 ms. Any modal widget found is recorded and closed, so a dialog can never block
    // RecordTestResult.
    closer.start(5);
    EXPECT_THROW(m_highScore->RecordTestResult({"Home", 100, "5 / 5", 1}), AppError);
    // An empty list means the error was raised before the name dialog or any message opened.
    EXPECT_EQ(dialogs, QStringList());
    EXPECT_EQ(m_folder.read("scores.dat"), before);
}

TEST_F(ScoresTest, DeleteAsksForASelectionAndForConfirmation)
{
    writeTable(table);
    showScores();
    const QByteArray before = m_folder.read("scores.dat");

    // With no selection, only the right-hand button shows, captioned "Ok", so answerMessage clicks
    // it.
    const SeenMessage none = expectMessage([&] { scores->Delete1Click(); });
    EXPECT_EQ(none.text, "Please select a high score to delete.");
    EXPECT_EQ(none.okCaption, "");
    EXPECT_EQ(none.cancelCaption, "Ok");

    selectRows({0});
    // Answer 2 picks the right-hand button, "No", so the file and the four rows must stay
    // unchanged.
    const SeenMessage refused = expectMessage([&] { scores->Delete1Click(); }, 2);
    EXPECT_EQ(refused.okCaption, "Yes");
    EXPECT_EQ(m_folder.read("scores.dat"), before);
    EXPECT_EQ(list->topLevelItemCount(), 4);

    // The context menu carries the one item.
    auto* Delete1 = scores->findChild<QAction*>("Delete1");
    ASSERT_TRUE(Delete1);
    EXPECT_EQ(Delete1->text(), "&Delete");
    // Row 0 is still selected, and the default answer "Yes" deletes it, which leaves three
    // records.
    expectMessage([&] { Delete1->trigger(); });
    EXPECT_EQ(storedTable().size(), 3);
}

TEST_F(ScoresTest, ColumnsSortByTheirShownTextsFirstDescending)
{
    writeTable(table);
    showScores();
    // -1 and false before any click: no column sorted yet.
    EXPECT_EQ(scores->SortColumn(), -1);
    EXPECT_FALSE(scores->SortAscending());

    clickHeader(ScoresForm::TimeColumn);
    EXPECT_EQ(column(2), (QStringList{"95 sec", "7 sec", "125 sec", "1234 sec"}));
    clickHeader(ScoresForm::TimeColumn);
    EXPECT_EQ(column(2), (QStringList{"1234 sec", "125 sec", "7 sec", "95 sec"}));
    // Another column keeps the direction; case does not count.
    clickHeader(ScoresForm::UserColumn);
    EXPECT_EQ(column(0), (QStringList{"Ann", "bob", "Carl", "dora"}));
    clickHeader(ScoresForm::UserColumn);
    EXPECT_EQ(column(0), (QStringList{"dora", "Carl", "bob", "Ann"}));
    clickHeader(ScoresForm::PercentageColumn);
    // The second User click made the direction descending, and Percentage keeps it. By text, "90
    // %" > "83.33 %" > "66.67 %" > "100 %", so "90 %" comes first.
    EXPECT_EQ(column(4).first(), "90 %");
    EXPECT_EQ(scores->SortColumn(), ScoresForm::PercentageColumn);

    // The keyboard sorts too: Tab from the list to its header, Right to the
    // column, Space.
    // Tab moves the focus only in the active window (elsewhere the window's
    // activation would move it, and that shows no frame).
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    list->setFocus();
    // A grab taken before Tab, so a changed image after Tab shows that a focus frame was drawn.
    const QImage unfocused = list->header()->viewport()->grab().toImage();
    QTest::keyClick(list, Qt::Key_Tab);
    ASSERT_EQ(m_main->focusWidget(), list->header());
    QCoreApplication::processEvents();
    EXPECT_NE(list->header()->viewport()->grab().toImage(), unfocused) << "the chosen column shows a frame";
    // Presses Right once per column before the Score column, which reaches it when the header's
    // focus starts on the first column.
    for (int step = 0; step < ScoresForm::ScoreColumn; ++step)
        QTest::keyClick(list->header(), Qt::Key_Right);
    QTest::keyClick(list->header(), Qt::Key_Space);
    EXPECT_EQ(scores->SortColumn(), ScoresForm::ScoreColumn);
    // Still descending by text: "9 / 10" first, then "5 / 6" before "5 / 5" on their last digits,
    // and "20 / 30" last because '2' < '5'.
    EXPECT_EQ(column(3), (QStringList{"9 / 10", "5 / 6", "5 / 5", "20 / 30"}));

    // Showing the section again brings back the file order.
    showScores();
    EXPECT_EQ(column(0), (QStringList{"Ann", "bob", "Carl", "dora"}));
}

TEST_F(ScoresTest, HighScoreRuleAsksTheNameAndWritesTheEntry)
{
    // The first result ever needs more than 80 %; the file is made empty.
    m_highScore->RecordTestResult({"Animals", 80, "4 / 5", 30});
    // A rejected first result still leaves an empty scores.dat behind.
    EXPECT_TRUE(m_folder.exists("scores.dat"));
    EXPECT_TRUE(storedTable().isEmpty());

    SeenMessage first;
    answerNameThenMessage("Ann", &first);
    // The name dialog and the congratulation must be answered before this call, because both open
    // inside it.
    m_highScore->RecordTestResult({"Animals", 83.33, "5 / 6", 30});
    EXPECT_EQ(first.text, "Congratualations, you have the first high score on this category!");
    EXPECT_EQ(first.okCaption, "");
    EXPECT_EQ(first.cancelCaption, "Ok");
    ASSERT_EQ(storedTable().size(), 1);
    // The category is stored upper-cased and the date is the current day, not one passed in.
    EXPECT_TRUE(sameRecord(storedTable()[0],
                           score("Ann", "ANIMALS", 83.33, "5 / 6", 30, QDate::currentDate())));

    // A better percentage in as many seconds changes nothing and says nothing.
    m_highScore->RecordTestResult({"animals", 100, "6 / 6", 30});
    EXPECT_EQ(storedTable()[0].name, "Ann");

    // An equal percentage in fewer seconds beats the entry in place.
    SeenMessage beaten;
    answerNameThenMessage("Bea", &beaten);
    // Equal percentage, one second faster (29 < 30): the entry is replaced where it is, so the
    // table still has one record.
    m_highScore->RecordTestResult({"animals", 83.33, "5 / 6", 29});
    EXPECT_EQ(beaten.text, "Congratualations, you have break a high score on this category!");
    EXPECT_EQ(beaten.cancelCaption, "Ok");
    ASSERT_EQ(storedTable().size(), 1);
    EXPECT_TRUE(sameRecord(storedTable()[0], score("Bea", "ANIMALS", 83.33, "5 / 6", 29, QDate::currentDate())));

    // A category met for the first time enters whatever its percentage.
    SeenMessage newCategory;
    answerNameThenMessage("Cy", &newCategory);
    m_highScore->RecordTestResult({"Home", 10, "1 / 10", 300});
    EXPECT_EQ(newCategory.text, "Congratualations, you have the first high score on this category!");
    ASSERT_EQ(storedTable().size(), 2);
    // The new category is stored upper-cased as "HOME" and appended after the existing entry.
    EXPECT_EQ(storedTable()[1].category, "HOME");

    showScores();
    EXPECT_EQ(column(0), (QStringList{"Bea", "Cy"}));
}

TEST_F(ScoresTest, NameDialogKeepsTheLastNameAndTakesItHoweverItCloses)
{
    // The leading blanks in the title are part of the expected text.
    EXPECT_EQ(m_highScore->windowTitle(), "   High Score");
    auto* edit = m_highScore->findChild<QLineEdit*>("edtName");
    EXPECT_EQ(edit->text(), "<Player name>");
    EXPECT_EQ(edit->geometry(), QRect(16, 32, 193, 21));
    EXPECT_EQ(m_highScore->findChild<ClickableLabel*>("lblSave")->text(), "Save");

    // Enter closes it.
    expectDialog([&](QWidget*) {
        EXPECT_TRUE(edit->hasFocus());
        // The placeholder opens fully selected, so typing "Dee" replaces it instead of adding to
        // it.
        EXPECT_EQ(edit->selectedText(), "<Player name>");
        QTest::keyClicks(edit, "Dee");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(m_highScore->askName(), "Dee");

    // The close box closes it too; the last name is offered again.
    expectDialog([&](QWidget* dialog) {
        EXPECT_EQ(edit->text(), "Dee");
        edit->setText("Eve");
        dialog->close();
    });
    EXPECT_EQ(m_highScore->askName(), "Eve");

    // Leaving the box empty asks for a name.
    edit->clear();
    // edtNameExit is called directly, with the box already cleared, to get the empty-name message.
    const SeenMessage seen = expectMessage([&] { m_highScore->edtNameExit(); });
    EXPECT_EQ(seen.text, "Please enter a name.");
    EXPECT_EQ(seen.okCaption, "");
    EXPECT_EQ(seen.cancelCaption, "Ok");
}
