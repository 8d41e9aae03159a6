/*
 * Builds the shared fixture window and supplies its dialog-answering helpers. SetUp swaps in a
 * wait function that only logs the requested milliseconds, writes the folder content, and builds
 * the main window with a fake media device. It then builds the message box and name dialog and
 * connects the test form's testFinished signal to HighScoreForm::RecordTestResult. TearDown
 * releases everything and restores the old wait function. The answer helpers queue ExpectDialog
 * guards, and each guard's callback answers one modal dialog.
 */
#include "SectionWindow.h"

#include "FakeMediaDevice.h"
#include "sections/ClickableLabel.h"
#include "sections/PictureButton.h"
#include "sections/TestForm.h"

#include <QLabel>
#include <QLineEdit>

void SectionWindow::SetUp()
{
    // The previous wait function is kept so that TearDown can put it back.
    m_oldWait = setWaitFunction([this](int milliseconds) { m_waits.append(milliseconds); });
    writeContent();
    MainWindowOptions options;
    options.makeMediaDevice = fakeDeviceFactory(m_device);
    options.learnerStore = learnerStore();
    m_main = std::make_unique<MainWindow>(std::move(options));
    m_messageBox = std::make_unique<ShowMessageForm>();
    m_main->setMessageBoxForm(m_messageBox.get());
    m_highScore = std::make_unique<HighScoreForm>(*m_main);
    QObject::connect(&m_main->testForm(), &TestForm::testFinished, m_highScore.get(),
                     &HighScoreForm::RecordTestResult);
    m_main->show();
    // Forgets the waits logged while the window was built and shown, so a test sees only its own.
    m_waits.clear();
}

void SectionWindow::TearDown()
{
    // The guards are released before the window and dialogs they answer.
    m_dialogGuards.clear();
    m_main.reset();
    m_highScore.reset();
    m_messageBox.reset();
    setWaitFunction(m_oldWait);
}

void SectionWindow::writeContent()
{
    WriteSmallAppFolder(m_folder);
}

void SectionWindow::clickBanner(const char* name)
{
    m_main->findChild<PictureButton*>(name)->click();
}

void SectionWindow::expectDialog(std::function<void(QWidget* dialog)> answer)
{
    m_dialogGuards.push_back(std::make_unique<ExpectDialog>(std::move(answer)));
}

void SectionWindow::answerMessage(SeenMessage* seen, int answer)
{
    expectDialog([seen, answer](QWidget* dialog) {
        auto* ok = dialog->findChild<ClickableLabel*>("lblOk");
        auto* cancel = dialog->findChild<ClickableLabel*>("lblCancel");
        if (!ok || !cancel) {
            ADD_FAILURE() << "expected the message box, found " << dialog->objectName().toStdString();
            dialog->close();
            return;
        }
        seen->shown = true;
        seen->text = dialog->findChild<QLabel*>("lblMessage")->text();
        seen->okCaption = ok->isVisible() ? ok->text() : QString();
        seen->cancelCaption = cancel->isVisible() ? cancel->text() : QString();
        // Clicks "ok" when it is visible and either answer is 1 or "cancel" is hidden; otherwise
        // it clicks "cancel". With both shown and answer 2, "cancel" is clicked; with only
        // "cancel" shown, "cancel" is clicked whatever the answer.
        ClickWidget(ok->isVisible() && (answer == 1 || !cancel->isVisible()) ? ok : cancel);
    });
}

SeenMessage SectionWindow::expectMessage(const std::function<void()>& action, int answer)
{
    SeenMessage seen;
    answerMessage(&seen, answer);
    action();
    return seen;
}

void SectionWindow::answerNameThenMessage(const QString& name, SeenMessage* seen)
{
    expectDialog([this, name, seen](QWidget* dialog) {
        if (dialog != m_highScore.get()) {
            ADD_FAILURE() << "expected the name dialog, found " << dialog->objectName().toStdString();
            dialog->close();
            return;
        }
        dialog->findChild<QLineEdit*>("edtName")->setText(name);
        // Queued before Save is clicked, because the message that follows opens modally during
        // that click.
        answerMessage(seen);
        ClickWidget(dialog->findChild<ClickableLabel*>("lblSave"));
    });
}
