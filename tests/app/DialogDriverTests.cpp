/*
 * Tests ExpectDialog, a guard that answers the next dialog with the given action and fails the
 * test when no dialog came.
 */
#include "DialogDriver.h"

#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(DialogDriver, ExpectedDialogThatNeverCameFailsTheTest)
{
    // The guard ends at the closing brace without seeing a dialog, which must record a nonfatal
    // failure.
    EXPECT_NONFATAL_FAILURE({ ExpectDialog never([](QWidget* dialog) { dialog->close(); }); },
                            "the expected dialog was not shown");
}

TEST(DialogDriver, GuardThatEndedNeverAnswersALaterDialog)
{
    bool oldGuardAnswered = false;
    EXPECT_NONFATAL_FAILURE(
        {
            ExpectDialog ended([&](QWidget* dialog) {
                oldGuardAnswered = true;
                dialog->close();
            });
        },
        "not shown");

    QMessageBox box(QMessageBox::Information, "Velorin Oruk Pro", "a later dialog", QMessageBox::Ok);
    // Only the current guard may answer this box; the ended guard must not, so an old action never
    // reaches a later dialog.
    ExpectDialog current(acceptDialog);
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
    EXPECT_FALSE(oldGuardAnswered);
    EXPECT_TRUE(current.seen());
    EXPECT_EQ(current.text(), "a later dialog");
}

TEST(DialogDriver, WaitsForADialogShownLater)
{
    ExpectDialog later(acceptDialog);
    // The box appears 50 ms later from a timer, so wait() must keep the event loop running until
    // then.
    QTimer::singleShot(50, [] { QMessageBox::information(nullptr, "Velorin Oruk Pro", "shown by a timer"); });
    EXPECT_TRUE(later.wait());
    EXPECT_EQ(later.text(), "shown by a timer");
}
