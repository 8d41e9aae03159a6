/*
 * Tests the exception log: the layout of a line, one appended line per handled error, naming the
 * focused control, logging errors shown elsewhere, and giving up on a log that cannot be written.
 * The fixture points the log at a temporary folder. Afterwards it restores the default file and
 * clears the main window.
 */
#include "DialogDriver.h"
#include "TempFolder.h"

#include "app/ExceptionLog.h"
#include "app/OrukApplication.h"
#include "platform/AppError.h"
#include "platform/ErrorLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// The default handler with its log in a temporary folder.
class ExceptionLogTest : public ::testing::Test {
protected:
    void SetUp() override { OrukApplication::setExceptionLogFile(logFile()); }
    void TearDown() override
    {
        OrukApplication::setMainWindow(nullptr);
        OrukApplication::setExceptionLogFile(ExceptionLog::DefaultFileName());
    }

    QString logFile() const { return m_folder.path() + "oruk.log"; }

    // Raises `message` through the handler, closing its dialog; returns the dialog's text.
    QString raise(const QString& message)
    {
        // The guard accepts the dialog that handleException shows, so the call returns and the
        // dialog's text can be read.
        ExpectDialog dialog(acceptDialog);
        OrukApplication::handleException(std::make_exception_ptr(AppError(message)));
        return dialog.text();
    }

    QList<QByteArray> logLines() const
    {
        // A file that ends in a line break leaves an empty last piece after the split; that piece
        // is checked and then dropped.
        QList<QByteArray> lines = m_folder.read("oruk.log").split('\n');
        EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends in a line break";
        lines.removeLast();
        return lines;
    }

    TempFolder m_folder;
};
}

TEST(ExceptionLogLine, IsLaidOutWithTheLocaleFormats)
{
    // The expected text is built from the system locale's own formats, so the cases hold under any
    // locale.
    const QLocale locale = QLocale::system();
    const QDateTime afternoon(QDate(2026, 3, 4), QTime(15, 6, 7));
    const QString date = locale.toString(QDate(2026, 3, 4), QLocale::ShortFormat);
    struct Case { QDateTime when; QString control; QString message; QString line; };
    // The midnight case and the one a millisecond later show that the time is dropped only at
    // exact midnight, milliseconds included.
    const Case cases[] = {
        {afternoon, "trvTips", "Cannot open file", date + " " + locale.toString(QTime(15, 6, 7), QLocale::LongFormat) +
                                                       " [trvTips] :Cannot open file"},
        // At exactly midnight the time is left out.
        {QDateTime(QDate(2026, 3, 4), QTime(0, 0)), "", "x", date + " [] :x"},
        {QDateTime(QDate(2026, 3, 4), QTime(0, 0, 0, 1)), "", "x",
         date + " " + locale.toString(QTime(0, 0, 0, 1), QLocale::LongFormat) + " [] :x"},
        // Every kind of line break joins the lines with a blank.
        {QDateTime(QDate(2026, 3, 4), QTime(0, 0)), "c", "Invalid file format:\n/app/a.dat\r\nb\rc",
         date + " [c] :Invalid file format: /app/a.dat b c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExceptionLog::FormatLine(c.when, c.control, c.message), c.line) << c.message.toStdString();
}

TEST_F(ExceptionLogTest, TwoErrorsAppendTwoLinesAfterTheDialog)
{
    // The older line ends in CRLF and the new lines must also end in \r, so entries are appended
    // after it in CRLF form.
    m_folder.write("oruk.log", "an older line\r\n");
    EXPECT_EQ(raise("First error"), "First error");
    // The dialog keeps the line break, while the log line joins the two parts with a blank.
    EXPECT_EQ(raise("Second\nerror"), "Second\nerror");

    const QList<QByteArray> lines = logLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "an older line\r");
    EXPECT_TRUE(lines[1].endsWith(" [] :First error\r")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(" [] :Second error\r")) << lines[2].toStdString();
}

TEST_F(ExceptionLogTest, NamesTheFocusedControlOfTheMainWindow)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->setObjectName("edtSearch");
    window.show();
    edit->setFocus();
    // The object name of the control focused in this window goes between the brackets; with no
    // main window the brackets stay empty.
    OrukApplication::setMainWindow(&window);
    raise("Broken");
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_TRUE(logLines()[0].endsWith(" [edtSearch] :Broken\r")) << logLines()[0].toStdString();
}

TEST_F(ExceptionLogTest, ErrorsShownElsewhereAreLoggedWithoutAnotherDialog)
{
    // The error log writer is cleared, then routed into the exception log; the message lands in
    // the file while no dialog guard is armed.
    const ErrorLogWriter previous = setErrorLogWriter({});
    OrukApplication::writeErrorLogToExceptionLog();
    writeToErrorLog("Playing x.mpg: Invalid data found when processing input");
    setErrorLogWriter(previous);
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_TRUE(logLines()[0].endsWith(" [] :Playing x.mpg: Invalid data found when processing input\r"))
        << logLines()[0].toStdString();
}

TEST_F(ExceptionLogTest, UnwritableLogIsReportedOnceAndDropped)
{
    // A file inside a folder that does not exist makes the log unwritable.
    OrukApplication::setExceptionLogFile(m_folder.path() + "no such folder/oruk.log");
    // Answers every plain dialog in turn and keeps its text.
    QStringList dialogs;
    // The handler's dialogs block inside handleException, so a timer firing every 5 ms answers
    // whatever message box is up.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&dialogs] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        dialogs << box->text();
        box->buttons().first()->click();
    });
    answerer.start(5);
    for (const char* message : {"First", "Second"})
        OrukApplication::handleException(std::make_exception_ptr(AppError(message)));

    // Three dialogs: the first error, one report that the log cannot be written, then the second
    // error with no second report. The missing folder is never created.
    ASSERT_EQ(dialogs.size(), 3) << dialogs.join('|').toStdString();
    EXPECT_EQ(dialogs[0], "First");
    EXPECT_TRUE(dialogs[1].startsWith("The error log cannot be written: ")) << dialogs[1].toStdString();
    EXPECT_EQ(dialogs[2], "Second");
    EXPECT_FALSE(m_folder.exists("no such folder"));
}
