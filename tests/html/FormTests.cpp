/*
 * Drives the form controls of one THtmlView page with simulated clicks, menus and keys, and
 * records each submission passed to OnFormSubmit. FormPage loads the page when constructed and
 * turns a control's rectangle in the document into a point in the widget. Submission happens only
 * after the event loop runs. The data set keeps document order and holds only the controls that
 * take part. A text editor widget is laid over the control being typed into, and plain buttons go
 * to OnObjectClick.
 */
#include "HtmlViewTestAccess.h"
#include "PageFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QByteArray kFormPage =
    "<html><body><form action=\"signup.cgi\" method=\"post\" target=\"_self\">"
    "<p>Name: <input type=\"text\" name=\"name\" value=\"Ana\"> <input type=\"text\" value=\"nameless\"></p>"
    "<p><input type=\"checkbox\" name=\"news\" checked> news <input type=\"checkbox\" name=\"tips\" value=\"yes\"> tips"
    " <input type=\"checkbox\" name=\"off\" checked disabled></p>"
    "<p><input type=\"radio\" name=\"hand\" value=\"left\"> left <input type=\"radio\" name=\"hand\" value=\"right\" checked> right</p>"
    "<p><select name=\"level\"><option>Beginner<option selected>Intermediate<option value=\"3\">Advanced</select>"
    " <select name=\"topics\" multiple size=\"3\"><option value=\"a\" selected>Alphabet<option value=\"n\">Numbers"
    "<option value=\"c\" selected>Colours</select></p>"
    "<p><textarea name=\"notes\" rows=\"2\">First line\nsecond line</textarea></p>"
    "<input type=\"hidden\" name=\"session\" value=\"42\">"
    "<p><input type=\"submit\" name=\"go\" value=\"Send\"> <input type=\"submit\" name=\"other\" value=\"Other\">"
    " <input type=\"reset\"> <button type=\"button\" onclick=\"help()\">Help</button></p>"
    "</form></body></html>";

// Control indexes in kFormPage, in document order.
enum { Name, Nameless, News, Tips, Off, Left, Right, Level, Topics, Notes, Session, Go, Other, Reset, Help };

struct FormPage {
    PageFolder folder;
    THtmlView view;
    std::vector<QStringList> submitted;  // action, target, encoding, method, then the results
    FormPage()
    {
        view.resize(500, 400);
        view.show();
        view.OnFormSubmit = [this](const QString& action, const QString& target, const QString& encType,
                                   const QString& method, const QStringList& results) {
            submitted.push_back(QStringList({action, target, encType, method}) + results);
        };
        view.LoadDocumentFile(folder.write("form.htm", kFormPage));
    }
    // Adds the margins and subtracts the scroll positions, because the control's rectangle is in
    // document coordinates while clicks go to the widget.
    QPoint centreOf(int control)
    {
        const QRect r = HtmlViewTestAccess::documentRoot(view).formControlRect(control);
        return r.center() + QPoint(view.MarginWidth() - view.hScrollBarPosition(), view.MarginHeight() - view.vScrollBarPosition());
    }
    void click(int control) { clickAt(view, centreOf(control)); }
};

}

TEST(HtmlForms, SubmissionIsDeferredAndCarriesTheDataSetInDocumentOrder)
{
    FormPage page;
    // forms() counts controls, not forms: the 15 controls of the one form.
    ASSERT_EQ(HtmlViewTestAccess::documentRoot(page.view).forms().count(), Help + 1);
    EXPECT_FALSE(HtmlViewTestAccess::documentRoot(page.view).plainText().contains("BeginnerIntermediate")) << "options are inside the control";
    page.click(Go);
    EXPECT_TRUE(page.submitted.empty()) << "not inside the click's own handler";
    QApplication::processEvents();
    ASSERT_EQ(page.submitted.size(), 1u);
    // Left out: the unnamed input, the unchecked and disabled boxes, the reset, the plain button
    // and the submit button not clicked. A checked box without a value sends 'on' and an option
    // without a value sends its text. Each selected option of a multiple list is sent separately,
    // the text area's line end becomes \r\n, and only the clicked submit adds its pair.
    EXPECT_EQ(page.submitted[0], QStringList({"signup.cgi", "_self", "application/x-www-form-urlencoded", "post",
                                              "name=Ana", "news=on", "hand=right", "level=Intermediate", "topics=a",
                                              "topics=c", "notes=First line\r\nsecond line", "session=42", "go=Send"}));
}

TEST(HtmlForms, ControlsWorkByMouseAndKeyboard)
{
    FormPage page;
    THtmlView& view = page.view;
    // Moving over a checkbox sets the pointing hand cursor.
    sendMouse(HtmlViewTestAccess::paintPanel(view), QEvent::MouseMove, page.centreOf(Tips), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(HtmlViewTestAccess::paintPanel(view)->cursor().shape(), Qt::PointingHandCursor);

    page.click(Tips);
    page.click(News);
    page.click(Off);  // disabled: stays checked, never sent
    page.click(Left);
    page.click(Topics);  // a list with MULTIPLE: the menu toggles an option
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Action 1 is Numbers, toggled on beside the two options already selected.
    menu->actions().at(1)->trigger();
    menu->close();
    page.click(Level);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Action 2 is Advanced, whose value attribute '3' is sent instead of its text.
    menu->actions().at(2)->trigger();
    menu->close();

    page.click(Name);
    auto* editor = qobject_cast<QLineEdit*>(view.formEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->geometry().contains(page.centreOf(Name))) << "the editor lies over its control";
    editor->selectAll();
    QTest::keyClicks(editor, "Bea");
    QTest::keyClick(editor, Qt::Key_Return);  // Enter submits, with no button pressed
    QApplication::processEvents();
    ASSERT_EQ(page.submitted.size(), 1u);
    // Enter adds no submit pair. The typed text replaces the name, tips and left follow the
    // clicks, and news is gone because its click unchecked it.
    EXPECT_EQ(page.submitted[0].mid(4), QStringList({"name=Bea", "tips=yes", "hand=left", "level=3", "topics=a", "topics=n",
                                                     "topics=c", "notes=First line\r\nsecond line", "session=42"}));

    // Reset restores every control to its starting value before Other submits.
    page.click(Reset);
    page.click(Other);
    QApplication::processEvents();
    ASSERT_EQ(page.submitted.size(), 2u);
    EXPECT_EQ(page.submitted[1].mid(4), QStringList({"name=Ana", "news=on", "hand=right", "level=Intermediate", "topics=a",
                                                     "topics=c", "notes=First line\r\nsecond line", "session=42", "other=Other"}));
}

TEST(HtmlForms, ObjectClickAndNoSubmitHandler)
{
    FormPage page;
    // With no submit handler, clicking Go sends nothing and must not fail.
    page.view.OnFormSubmit = nullptr;
    QStringList clicks;
    // OnObjectClick receives the button's label and its onclick text; no submission follows.
    page.view.OnObjectClick = [&](const FormControl& control, const QString& onClick) { clicks << control.label + ":" + onClick; };
    page.click(Help);
    page.click(Go);
    QApplication::processEvents();
    EXPECT_EQ(clicks, QStringList({"Help:help()"}));
    EXPECT_TRUE(page.submitted.empty());
}

TEST(HtmlForms, TextAreaIsTypedIntoAndSentWithCrLf)
{
    FormPage page;
    page.click(Notes);
    QWidget* editor = page.view.formEditor();
    ASSERT_NE(editor, nullptr);
    // Control+End puts the caret after the last line, so Return adds a third line instead of
    // submitting.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "third");
    page.click(Go);  // the click on the page ends the typing
    QApplication::processEvents();
    ASSERT_EQ(page.submitted.size(), 1u);
    EXPECT_TRUE(page.submitted[0].contains("notes=First line\r\nsecond line\r\nthird"));
}
