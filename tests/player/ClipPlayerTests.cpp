#include "DialogDriver.h"
#include "NumberedClip.h"
#include "TempFolder.h"

#include "content/TempFileList.h"
#include "platform/AppError.h"
#include "platform/Seams.h"
#include "platform/TempFiles.h"
#include "player/ClipPlayer.h"
#include "player/DocumentViewer.h"
#include "player/FakeMediaDevice.h"
#include "player/FfmpegMediaDevice.h"
#include "player/TrackBar.h"
#include "player/VideoSurface.h"

#include <QFocusEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest()
    {
        m_previousWait = setWaitFunction([this](int ms) { m_waits.append(ms); });
        auto fake = std::make_unique<FakeMediaDevice>();
        m_fake = fake.get();
        m_player = std::make_unique<ClipPlayer>(m_tempFiles, std::move(fake));
        // The track bar's handler seeks, as a section's does.
        m_bar.SetChangeHandler([this] {
            m_player->StopTimers();
            m_player->device().Seek(m_bar.value());
        });
    }
    ~ClipPlayerTest() override { setWaitFunction(m_previousWait); }

    QString clipName(const QString& name) const { return m_folder.tempPath() + name; }
    bool listed(const QString& fileName) const
    {
        return m_tempFiles.files().contains(fileName)
            && m_tempFiles.files().contains(replaceExtension(fileName, ".tmp"));
    }
    QStringList seeks() const { return m_fake->calls().filter(QRegularExpression("^Seek")); }

    TempFolder m_folder;
    TempFileList m_tempFiles;
    WaitFunction m_previousWait;
    QList<int> m_waits;
    FakeMediaDevice* m_fake = nullptr;
    std::unique_ptr<ClipPlayer> m_player;
    QWidget m_panel;
    TrackBar m_bar;
};

TEST_F(ClipPlayerTest, OwnsTwoNamedTimersThatStartOff)
{
    auto* progress = m_player->findChild<QTimer*>("tmrMediaPlayerProgress");
    auto* slow = m_player->findChild<QTimer*>("tmrSlowPlay");
    ASSERT_TRUE(progress && slow);
    EXPECT_EQ(progress->interval(), 200);
    EXPECT_EQ(slow->interval(), 100);
    EXPECT_FALSE(progress->isActive());
    EXPECT_FALSE(slow->isActive());
    EXPECT_EQ(m_player->activeTrackBar(), nullptr);
}

TEST_F(ClipPlayerTest, PlayClipOpensInThePanelWaitsAndPlays)
{
    // Left over from an earlier clip, with the handler detached.
    m_bar.DetachChangeHandler();
    m_bar.setMaximum(99);
    m_bar.setValue(30);
    const QString clip = clipName("word.mpg");
    m_player->PlayClip(clip, &m_panel, &m_bar);

    EXPECT_EQ(m_fake->calls(), QStringList({"Close", "Open " + clip, "Play"}));
    EXPECT_EQ(m_fake->display(), &m_panel);
    EXPECT_TRUE(m_fake->isPlaying());
    EXPECT_EQ(m_player->currentFileName(), clip);
    EXPECT_EQ(m_player->activeTrackBar(), &m_bar);
    EXPECT_EQ(m_bar.value(), 0);
    EXPECT_EQ(m_bar.maximum(), 50);
    EXPECT_FALSE(m_bar.changeHandlerAttached());
    EXPECT_EQ(m_waits, QList<int>({100}));
    EXPECT_TRUE(m_player->tmrMediaPlayerProgress()->isActive());
    EXPECT_FALSE(m_player->tmrSlowPlay()->isActive());
    EXPECT_TRUE(listed(clip));
}

TEST_F(ClipPlayerTest, ProgressTickFollowsThePositionAndResetsTheBarAtTheEnd)
{
    m_player->PlayClip(clipName("word.mpg"), &m_panel, &m_bar);
    struct Step {
        int position;
        int value;
        int maximum;
        bool running;
    };
    const Step steps[] = {{10, 10, 50, true}, {48, 48, 50, true}, {49, 0, 0, false}};
    for (const Step& step : steps) {
        m_fake->setPosition(step.position);
        m_player->tmrMediaPlayerProgressTimer();
        EXPECT_EQ(m_bar.value(), step.value) << step.position;
        EXPECT_EQ(m_bar.maximum(), step.maximum) << step.position;
        EXPECT_EQ(m_player->tmrMediaPlayerProgress()->isActive(), step.running) << step.position;
    }
    EXPECT_TRUE(seeks().isEmpty()) << "moving the bar from code never seeks";
}

TEST_F(ClipPlayerTest, SlowPlayShowsTheFirstFrameThenStepsOneFramePerTick)
{
    m_fake->setLength(5);
    const QString clip = clipName("word.mpg");
    m_player->SlowPlayClip(150, clip, &m_bar, &m_panel);

    EXPECT_EQ(m_fake->calls(), QStringList({"Close", "Open " + clip}));
    EXPECT_EQ(m_bar.maximum(), 5);
    EXPECT_FALSE(m_bar.changeHandlerAttached());
    EXPECT_EQ(m_player->tmrSlowPlay()->interval(), 150);
    EXPECT_TRUE(m_player->tmrSlowPlay()->isActive());
    EXPECT_TRUE(m_player->tmrMediaPlayerProgress()->isActive());
    EXPECT_TRUE(listed(clip));
    EXPECT_TRUE(m_waits.isEmpty());

    for (int expected = 1; expected <= 4; ++expected) {
        ASSERT_TRUE(m_player->tmrSlowPlay()->isActive());
        m_player->tmrSlowPlayTimer();
        EXPECT_EQ(m_fake->Position(), expected);
    }
    EXPECT_FALSE(m_player->tmrSlowPlay()->isActive()) << "stops at the last frame";
    EXPECT_EQ(seeks(), QStringList({"Seek 1", "Seek 2", "Seek 3", "Seek 4"}));
}

TEST_F(ClipPlayerTest, ASlowPlayStepThatFailsStopsTheTimerAndPassesTheErrorOn)
{
    m_player->SlowPlayClip(150, clipName("word.mpg"), &m_bar, &m_panel);
    m_fake->failSeekWith("damaged");
    EXPECT_THROW(m_player->tmrSlowPlayTimer(), AppError);
    EXPECT_FALSE(m_player->tmrSlowPlay()->isActive()) << "one error, not one per tick";
}

TEST_F(ClipPlayerTest, SlowPlayAtOneMillisecondStepsOncePerTimerEvent)
{
    m_fake->setLength(30);
    m_player->SlowPlayClip(1, clipName("tip.mpg"), &m_bar, &m_panel);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_player->tmrSlowPlay()->isActive(); }, 5000));
    QStringList expected;
    for (int position = 1; position <= 29; ++position)
        expected << QStringLiteral("Seek %1").arg(position);
    EXPECT_EQ(seeks(), expected);
}

TEST_F(ClipPlayerTest, ASecondPlayStopsClosesAndReopensAndKeepsBothFilesListed)
{
    const QString first = clipName("first.mpg");
    const QString second = clipName("second.mpg");
    m_player->PlayClip(first, &m_panel, &m_bar);
    m_fake->clearCalls();
    m_player->PlayClip(second, &m_panel, &m_bar);
    EXPECT_EQ(m_fake->calls(), QStringList({"Stop", "Close", "Open " + second, "Play"}));
    EXPECT_TRUE(listed(first));
    EXPECT_TRUE(listed(second));
    EXPECT_EQ(m_player->currentFileName(), second);
}

TEST_F(ClipPlayerTest, TheTrackBarSeeksOnlyOnceItsHandlerIsAttachedAgain)
{
    m_player->PlayClip(clipName("word.mpg"), &m_panel, &m_bar);
    m_bar.setValue(7);
    m_fake->setPosition(12);
    m_player->tmrMediaPlayerProgressTimer();
    EXPECT_TRUE(seeks().isEmpty());
    EXPECT_TRUE(m_fake->isPlaying());

    m_bar.AttachChangeHandler();
    m_bar.setValue(20);
    EXPECT_EQ(seeks(), QStringList({"Seek 20"}));
    EXPECT_FALSE(m_player->tmrMediaPlayerProgress()->isActive());
}

TEST_F(ClipPlayerTest, AFailedOpenIsReportedOnceAndLeavesNoClipBehind)
{
    struct Case {
        bool slow;
        QRegularExpression text;
    };
    const QString clip = clipName("broken.mpg");
    const QString quoted = QRegularExpression::escape(clip);
    const Case cases[] = {
        {false, QRegularExpression("^An error occurred while trying to play \n" + quoted
                                   + "\\.\nThis error can be a result of incorrect codecs\\.\nError code: \\d+\\.$")},
        {true, QRegularExpression("^An error occurred while trying to play " + quoted
                                  + "\\.\nThis error can be a result of incorrect codecs\\.$")},
    };
    for (const Case& c : cases) {
        m_fake->failOpenWith("unsupported");
        ExpectDialog notice(acceptDialog);
        if (c.slow)
            m_player->SlowPlayClip(150, clip, &m_bar, &m_panel);
        else
            m_player->PlayClip(clip, &m_panel, &m_bar);
        const QString shown = notice.text();
        EXPECT_TRUE(c.text.match(shown).hasMatch()) << shown.toStdString();
        EXPECT_FALSE(m_player->tmrMediaPlayerProgress()->isActive());
        EXPECT_FALSE(m_player->tmrSlowPlay()->isActive());
        EXPECT_TRUE(m_player->currentFileName().isEmpty());

        // Switching sections afterwards must not fail with "No MCI device open".
        m_fake->clearCalls();
        EXPECT_NO_THROW(m_player->StopClip());
        EXPECT_TRUE(m_fake->calls().isEmpty());

        m_fake->failOpenWith({});
        m_player->PlayClip(clipName("good.mpg"), &m_panel, &m_bar);
        EXPECT_EQ(m_fake->calls(), QStringList({"Close", "Open " + clipName("good.mpg"), "Play"}));
        m_player->StopClip();
    }
}

TEST_F(ClipPlayerTest, StopClipStopsTheLoadedClipOnce)
{
    m_player->StopClip();
    EXPECT_TRUE(m_fake->calls().isEmpty()) << "nothing loaded, nothing to stop";

    m_player->PlayClip(clipName("word.mpg"), &m_panel, &m_bar);
    m_fake->clearCalls();
    m_player->StopClip();
    EXPECT_EQ(m_fake->calls(), QStringList({"Stop"}));
    EXPECT_TRUE(m_player->currentFileName().isEmpty());
    EXPECT_TRUE(m_fake->IsOpen()) << "stopped, not closed";
    m_player->StopClip();
    EXPECT_EQ(m_fake->calls(), QStringList({"Stop"}));
}

class RecordingViewer : public DocumentViewer {
public:
    void LoadDocumentFile(const QString& fileName) override { loaded.append(fileName); }
    QStringList loaded;
};

TEST_F(ClipPlayerTest, ShowsPicturesAndPagesThatExistAndListsThem)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString jpg = clipName("tip.jpg");
    ASSERT_TRUE(picture.save(jpg, "JPG"));
    const QString html = m_folder.write("page.html", "<p>tip</p>");
    const int listedBefore = m_tempFiles.files().size();

    QLabel image;
    RecordingViewer viewer;
    EXPECT_FALSE(m_player->ShowPictureFile(clipName("missing.jpg"), &image));
    EXPECT_FALSE(m_player->ShowHtmlFile(clipName("missing.html"), viewer));
    EXPECT_EQ(m_tempFiles.files().size(), listedBefore);
    EXPECT_TRUE(image.pixmap().isNull());
    EXPECT_TRUE(viewer.loaded.isEmpty());

    EXPECT_TRUE(m_player->ShowPictureFile(jpg, &image));
    EXPECT_EQ(image.pixmap().size(), QSize(40, 30));
    EXPECT_TRUE(listed(jpg));
    EXPECT_TRUE(m_player->ShowHtmlFile(html, viewer));
    EXPECT_EQ(viewer.loaded, QStringList({html}));
    EXPECT_TRUE(listed(html));

    const QString broken = m_folder.write("broken.jpg", "not a picture");
    EXPECT_THROW(m_player->ShowPictureFile(broken, &image), AppError);
    EXPECT_TRUE(listed(broken));
}

TEST(TrackBar, ReportsFocusAndCallsItsHandlerOnlyWhileAttached)
{
    TrackBar bar;
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    EXPECT_EQ(bar.tickPosition(), QSlider::NoTicks);
    bar.setMaximum(10);
    int calls = 0;
    bar.SetChangeHandler([&calls] { ++calls; });
    bar.setValue(3);
    bar.DetachChangeHandler();
    bar.setValue(4);
    bar.AttachChangeHandler();
    bar.setValue(5);
    EXPECT_EQ(calls, 2);

    int entered = 0;
    QObject::connect(&bar, &TrackBar::entered, [&entered] { ++entered; });
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&bar, &focus);
    EXPECT_EQ(entered, 1);
}

TEST(ClipPlayerOnFfmpeg, PlaysAClipInThePanelAndResetsTheBarAtTheEnd)
{
    TempFolder folder;
    TempFileList tempFiles;
    const WaitFunction previous = setWaitFunction([](int) {});
    const QString clip = WriteNumberedClip(folder.tempPath() + "word.mpg", 12, {160, 120, 24});
    QWidget panel;
    panel.resize(320, 240);
    panel.show();
    TrackBar bar(&panel);
    ClipPlayer player(tempFiles);
    int ended = 0;
    QObject::connect(&player, &ClipPlayer::playEnded, [&ended] { ++ended; });

    player.PlayClip(clip, &panel, &bar);
    EXPECT_EQ(bar.maximum(), 12);
    ASSERT_NE(panel.findChild<VideoSurface*>(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&player] { return !player.tmrMediaPlayerProgress()->isActive(); }, 5000));
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.maximum(), 0);
    EXPECT_EQ(ReadFrameNumber(panel.findChild<VideoSurface*>()->picture()), 11);

    player.SlowPlayClip(1, clip, &bar, &panel);
    EXPECT_TRUE(QTest::qWaitFor([&player] { return !player.tmrSlowPlay()->isActive(); }, 5000));
    EXPECT_EQ(player.device().Position(), 11);
    EXPECT_EQ(ReadFrameNumber(panel.findChild<VideoSurface*>()->picture()), 11);

    player.StopClip();
    EXPECT_TRUE(player.currentFileName().isEmpty());
    setWaitFunction(previous);
}

}
