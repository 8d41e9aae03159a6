#pragma once
// The real main window over a small enciphered folder, with a fake media
// device, the waits skipped, and the dialogs created after it (the message
// box and the high-score name dialog). Tests of the sections and the keys
// derive from it and answer the dialogs as a user would.

#include "ContentFixture.h"
#include "DialogDriver.h"
#include "TempFolder.h"

#include "app/MainWindow.h"
#include "app/ShowMessageForm.h"
#include "platform/Seams.h"
#include "sections/HighScoreForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class FakeMediaDevice;
class LearnerStore;

struct SeenMessage {
    QString text;
    QString okCaption;      // blank when the left-hand button is hidden
    QString cancelCaption;  // blank when the right-hand button is hidden
    bool shown = false;
};

class SectionWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the folder's content before the window is made; the small
    // folder of ContentFixture by default.
    virtual void writeContent();
    // The review store the window is given; none by default.
    virtual LearnerStore* learnerStore() { return nullptr; }

    // Clicks the banner button `name` ("btnTest", "btnScore", ...).
    void clickBanner(const char* name);

    // Answers the next modal dialog with `answer`; the guard lives until the
    // test ends, and the test fails when no dialog came.
    void expectDialog(std::function<void(QWidget* dialog)> answer);

    // Answers the next message box with its visible button (the left-hand
    // one when both show, unless `answer` is 2) and records what it said.
    void answerMessage(SeenMessage* seen, int answer = 1);
    // Runs `action`, answering the message box it shows.
    SeenMessage expectMessage(const std::function<void()>& action, int answer = 1);
    // Answers the name dialog with `name` and the message that follows it.
    void answerNameThenMessage(const QString& name, SeenMessage* seen);

    TempFolder m_folder;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ShowMessageForm> m_messageBox;
    std::unique_ptr<HighScoreForm> m_highScore;
    FakeMediaDevice* m_device = nullptr;  // owned by the main window's player
    std::vector<std::unique_ptr<ExpectDialog>> m_dialogGuards;
    WaitFunction m_oldWait;
    QList<int> m_waits;
};
