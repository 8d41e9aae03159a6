/*
 * Tests ShowMessageForm::ShowMessageBox, which shows a message with an icon loaded from
 * images/<icon>.jpg and two caption labels. The box returns 1 for the Ok label and 2 for every
 * other way out. A helper answers each box through ExpectDialog by clicking a label, closing the
 * box or pressing keys, and records what was visible first. A second test checks that a missing
 * icon raises the open error without showing the box.
 */
#include "ContentFixture.h"
#include "DialogDriver.h"
#include "TempFolder.h"

#include "app/ShowMessageForm.h"
#include "artwork/Artwork.h"
#include "platform/AppError.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// What the box showed at the moment the helper answered it.
struct Shown {
    bool okVisible = false;
    bool cancelVisible = false;
    QString okCaption;
    QString message;
};

// Shows the box and ends it by `answer`: a caption label's name, "close",
// or keys ("Return", "Tab Space") pressed where the focus is.
int showAndAnswer(ShowMessageForm& box, const QString& ok, const QString& cancel, const QString& answer, Shown* shown)
{
    ExpectDialog shownBox([&](QWidget* dialog) {
        shown->okVisible = dialog->findChild<QLabel*>("lblOk")->isVisible();
        shown->cancelVisible = dialog->findChild<QLabel*>("lblCancel")->isVisible();
        shown->okCaption = dialog->findChild<QLabel*>("lblOk")->text();
        shown->message = dialog->findChild<QLabel*>("lblMessage")->text();
        if (answer == "close") {
            dialog->close();
        } else if (answer == "Return") {
            // Return acts on the focused control: the cases expect 1 when Ok is visible and 2 when
            // only Cancel shows.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        } else if (answer == "Tab Space") {
            // Tab moves the focus off the first control and Space presses the next one; the
            // expected result is 2.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
        } else {
            ClickWidget(dialog->findChild<QLabel*>(answer));
        }
    });
    return box.ShowMessageBox("first line\nsecond line", "warning", ok, cancel);
}
}

TEST(MessageBox, ButtonsFollowTheCaptionsAndResultsFollowTheClick)
{
    TempFolder folder;
    // The empty write makes sure the images path exists, since QImage::save does not create
    // folders; the save then replaces the file.
    folder.write("images/warning.jpg", "");
    ASSERT_TRUE(Artwork::Picture("warning").save(folder.path() + "images/warning.jpg", "JPG"));
    ShowMessageForm box;

    struct Case { const char* ok; const char* cancel; const char* answer; bool okVisible; bool cancelVisible; int result; };
    // Blank or whitespace-only captions hide their label, and closing the box gives 2, the same as
    // Cancel.
    const Case cases[] = {
        {"Yes", "No", "lblOk", true, true, 1},
        {"Yes", "No", "lblCancel", true, true, 2},
        {"Yes", "No", "close", true, true, 2},
        {"Ok", "", "lblOk", true, false, 1},
        {"", "Ok", "lblCancel", false, true, 2},
        {" \t", "  ", "close", false, false, 2},
        {"Yes", "No", "Return", true, true, 1},
        {"Yes", "No", "Tab Space", true, true, 2},
        {"", "Ok", "Return", false, true, 2},
    };
    for (const Case& c : cases) {
        Shown shown;
        const int result = showAndAnswer(box, c.ok, c.cancel, c.answer, &shown);
        EXPECT_EQ(result, c.result) << c.ok << "/" << c.cancel << " " << c.answer;
        EXPECT_EQ(shown.okVisible, c.okVisible) << c.ok;
        EXPECT_EQ(shown.cancelVisible, c.cancelVisible) << c.cancel;
        // The Ok caption keeps its text as given even when the label is hidden.
        EXPECT_EQ(shown.okCaption, QString(c.ok));
        EXPECT_EQ(shown.message, QString("first line\nsecond line"));
    }
}

TEST(MessageBox, MissingIconRaisesTheOpenErrorBeforeShowing)
{
    TempFolder folder;
    ShowMessageForm box;
    try {
        box.ShowMessageBox("text", "nosuchicon", "Ok", "");
        FAIL() << "no error";
    } catch (const AppError& error) {
        // The error must name the icon file it could not open.
        EXPECT_TRUE(error.message().startsWith("Cannot open file \"")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains("nosuchicon.jpg"));
    }
    // A box that fails to load its icon is never shown.
    EXPECT_FALSE(box.isVisible());
}
