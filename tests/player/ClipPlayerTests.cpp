/*
 * Tests ClipPlayer, which opens clips on a media device in a panel, drives a TrackBar from a
 * progress timer, steps frames from a slow play timer, and keeps the mirror, speed and loop
 * choices across clips. Most tests use a fake device whose call log ("Close", "Open …", "Play",
 * "Seek n", "Stop") shows what the player asked for, and they fire the player's timers with
 * tickTimer instead of waiting. The global wait function is swapped for one that records each
 * wait, so PlayClip's pause before play can be seen, or can run code in its place. Shown files are
 * checked in the temp file list. The last two tests run the same flows on the FFmpeg device with a
 * generated numbered clip.
 */
#include "DialogDriver.h"
#include "FakeMediaDevice.h"
#include "NumberedClip.h"
#include "PlayerTimers.h"
#include "TempFolder.h"

#include "content/TempFileList.h"
#include "platform/AppError.h"
#include "platform/Seams.h"
#include "platform/TempFiles.h"
#include "player/ClipPlayer.h"
#include "player/DocumentViewer.h"
#include "player/FfmpegMediaDevice.h"
#include "player/TrackBar.h"
#include "player/VideoSurface.h"

#include <QFocusEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest()
    {
        // Keeps the previous wait function for the destructor to restore. Every wait the player
        // asks for is recorded in m_waits instead of spent.
        m_previousWait = setWaitFunction([this](int ms) { m_waits.append(ms); });
        auto fake = std::make_unique<FakeMediaDevice>();
        // The player takes ownership of the fake. m_fake keeps a plain pointer to it, which stays
        // usable while m_player lives.
        m_fake = fake.get();
        m_player = std::make_unique<ClipPlayer>(m_tempFiles, std::move(fake));
        // The track bar's change seeks, as a section's does.
        QObject::connect(&m_bar, &TrackBar::changed, [this](int position) {
            // Stopping the timers before the seek is what leaves the progress timer off after a
            // seek, as TheTrackBarSeeksOnlyOnceItsHandlerIsAttachedAgain checks.
            m_player->stopTimers();
            m_player->seek(position);
        });
    }
    // Puts the wait function back, so later tests do not run this fixture's recorder.
    ~ClipPlayerTest() override { setWaitFunction(m_previousWait); }

    QString clipName(const QString& name) const { return m_folder.tempPath() + name; }
    // A file counts as listed only when its .tmp companion, the same name with the extension
    // replaced by .tmp, is in the temp file list too.
    bool listed(const QString& fileName) const
    {
        return m_tempFiles.files().contains(fileName)
            && m_tempFiles.files().contains(replaceExtension(fileName, ".tmp"));
    }
    // Only the Seek entries of the fake's call log, in call order.
    QStringList seeks() const { return m_fake->calls().filter(QRegularExpression("^Seek")); }
    QTimer* progress() const { return progressTimer(*m_player); }
    QTimer* slow() const { return slowPlayTimer(*m_player); }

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
    // Found by object name, so these names are part of what the player must keep.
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
    m_bar.detachChangeHandler();
    // A range and value left over from an earlier clip, to show that PlayClip resets both.
    m_bar.setMaximum(99);
    m_bar.setValue(30);
    const QString clip = clipName("word.mpg");
    m_player->PlayClip(clip, &m_panel, &m_bar);

    // Close comes first even with nothing open; then the clip opens on the panel and plays.
    EXPECT_EQ(m_fake->calls(), QStringList({"Close", "Open " + clip, "Play"}));
    EXPECT_EQ(m_fake->display(), &m_panel);
    EXPECT_TRUE(m_fake->isPlaying());
    EXPECT_EQ(m_player->currentFileName(), clip);
    EXPECT_EQ(m_player->activeTrackBar(), &m_bar);
    EXPECT_EQ(m_bar.value(), 0);
    // The bar's range becomes the clip's length, 50 frames from the fake here. Its handler stays
    // detached, so the player's own moves of the bar cannot seek.
    EXPECT_EQ(m_bar.maximum(), 50);
    EXPECT_FALSE(m_bar.isChangeHandlerAttached());
    // Exactly one wait, of 100 ms, between opening and playing.
    EXPECT_EQ(m_waits, QList<int>({100}));
    EXPECT_TRUE(progress()->isActive());
    EXPECT_FALSE(slow()->isActive());
    // Playing a clip adds both the clip and its .tmp companion to the temp file list.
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
    // Each tick copies the device position into the bar. At 49, the last of the fake's 50 frames,
    // the bar drops to value 0 with maximum 0 and the progress timer stops.
    const Step steps[] = {{10, 10, 50, true}, {48, 48, 50, true}, {49, 0, 0, false}};
    for (const Step& step : steps) {
        m_fake->setPosition(step.position);
        tickTimer(progress());
        EXPECT_EQ(m_bar.value(), step.value) << step.position;
        EXPECT_EQ(m_bar.maximum(), step.maximum) << step.position;
        EXPECT_EQ(progress()->isActive(), step.running) << step.position;
    }
    EXPECT_TRUE(seeks().isEmpty()) << "moving the bar from code never seeks";
}

TEST_F(ClipPlayerTest, ALoopingClipStartsAgainAtFrameZeroWithItsTrackBar)
{
    int ended = 0;
    // Counts playEnded, which a looping clip must not send.
    QObject::connect(m_player.get(), &ClipPlayer::playEnded, [&ended] { ++ended; });
    m_player->setLooping(true);
    m_player->PlayClip(clipName("word.mpg"), &m_panel, &m_bar);
    for (int round = 0; round < 2; ++round) {
        // Near the end the bar keeps its range, because the reset at 49 only happens when the clip
        // does not loop.
        m_fake->setPosition(49);
        tickTimer(progress());
        EXPECT_EQ(m_bar.value(), 49) << "the bar keeps its range near the end";
        EXPECT_EQ(m_bar.maximum(), 50);
        m_fake->clearCalls();
        // With looping on, the end of play seeks to frame 0 and plays again, and the bar restarts
        // at 0 with its range of 50.
        m_fake->finishPlay();
        EXPECT_EQ(m_fake->calls(), QStringList({"Seek 0", "Play"}));
        EXPECT_TRUE(m_fake->isPlaying());
        EXPECT_EQ(m_bar.value(), 0);
        EXPECT_EQ(m_bar.maximum(), 50);
        EXPECT_TRUE(progress()->isActive());
        EXPECT_EQ(m_player->state(), ClipPlayer::State::Playing);
    }
    EXPECT_EQ(ended, 0);

    // Switched off, the clip plays to its end once more and stops there.
    m_player->setLooping(false);
    m_fake->setPosition(49);
    // With looping off, the tick at 49 resets the bar, as for any other clip.
    tickTimer(progress());
    EXPECT_EQ(m_bar.maximum(), 0);
    m_fake->finishPlay();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(m_player->state(), ClipPlayer::State::Stopped);

    // Switched on after the bar was reset: the bar gets its range back.
    m_player->PlayClip(clipName("word.mpg"), &m_panel, &m_bar);
    m_fake->setPosition(49);
    tickTimer(progress());
    // Looping is switched on after the tick at 49 has already set the maximum to 0, so the restart
    // must give the bar its range of 50 back.
    m_player->setLooping(true);
    m_fake->finishPlay();
    EXPECT_EQ(m_bar.maximum(), 50);
    EXPECT_EQ(m_bar.value(), 0);
    EXPECT_TRUE(progress()->isActive());

    // Another clip chosen ends the loop; the choice stays.
    m_player->StopClip();
    m_fake->clearCalls();
    m_fake->finishPlay();
    EXPECT_TRUE(m_fake->calls().isEmpty());
    EXPECT_TRUE(m_player->isLooping());
}

TEST_F(ClipPlayerTest, ViewingChoicesReachTheDeviceAndAreReported)
{
    QSignalSpy changes(m_player.get(), &ClipPlayer::viewingChoicesChanged);
    // Reported changes traced: mirror on; speed 0.5; slower gives 0.25; a second slower at the
    // slowest changes nothing; faster goes back to 0.5; 2.0 is not a listed speed and throws;
    // mirror on again changes nothing. That makes four changes in all.
    m_player->setMirrored(true);
    m_player->setSpeed(0.5);
    EXPECT_TRUE(m_fake->isMirrored());
    EXPECT_EQ(m_fake->speed(), 0.5);
    m_player->slower();
    m_player->slower();
    EXPECT_EQ(m_fake->speed(), 0.25) << "no slower than the slowest";
    m_player->faster();
    EXPECT_EQ(m_fake->speed(), 0.5);
    EXPECT_THROW(m_player->setSpeed(2.0), AppError);
    m_player->setMirrored(true);
    EXPECT_EQ(changes.count(), 4);

    // They go to the device again with every clip it opens.
    m_fake->setMirrored(false);
    m_fake->setSpeed(1.0);
    // PlayClip sets the device's mirror and speed from the player's choices, replacing whatever
    // the device held.
    m_player->PlayClip(clipName("word.mpg"), &m_panel, &m_bar);
    EXPECT_TRUE(m_fake->isMirrored());
    EXPECT_EQ(m_fake->speed(), 0.5);
}

TEST_F(ClipPlayerTest, SlowPlayShowsTheFirstFrameThenStepsOneFramePerTick)
{
    m_fake->setLength(5);
    const QString clip = clipName("word.mpg");
    // Slow play takes the step interval in milliseconds first. It opens without Play and without
    // the wait that PlayClip makes.
    m_player->SlowPlayClip(150, clip, &m_bar, &m_panel);

    EXPECT_EQ(m_fake->calls(), QStringList({"Close", "Open " + clip}));
    // Maximum 5 matches setLength(5), since the bar's range is the clip's length.
    EXPECT_EQ(m_bar.maximum(), 5);
    EXPECT_FALSE(m_bar.isChangeHandlerAttached());
    EXPECT_EQ(slow()->interval(), 150);
    EXPECT_TRUE(slow()->isActive());
    EXPECT_TRUE(progress()->isActive());
    EXPECT_TRUE(listed(clip));
    EXPECT_TRUE(m_waits.isEmpty());

    // Each slow tick seeks one frame on. With 5 frames it steps from 1 to 4, and reaching the last
    // frame, 4, stops the timer.
    for (int expected = 1; expected <= 4; ++expected) {
        ASSERT_TRUE(slow()->isActive());
        tickTimer(slow());
        EXPECT_EQ(m_fake->position(), expected);
    }
    EXPECT_FALSE(slow()->isActive()) << "stops at the last frame";
    EXPECT_EQ(seeks(), QStringList({"Seek 1", "Seek 2", "Seek 3", "Seek 4"}));
}

TEST_F(ClipPlayerTest, ASlowPlayStepThatFailsStopsTheTimerAndPassesTheErrorOn)
{
    m_player->SlowPlayClip(150, clipName("word.mpg"), &m_bar, &m_panel);
    // The next seek fails, so the error comes out of the tick. The timer must already be off by
    // then so that it does not fire again.
    m_fake->failSeekWith("damaged");
    EXPECT_THROW(tickTimer(slow()), AppError);
    EXPECT_FALSE(slow()->isActive()) << "one error, not one per tick";
}

TEST_F(ClipPlayerTest, SlowPlayAtOneMillisecondStepsOncePerTimerEvent)
{
    m_fake->setLength(30);
    // A real timer at 1 ms: each timer event must seek exactly one frame, so 30 frames give Seek 1
    // to Seek 29, with no frame left out or repeated.
    m_player->SlowPlayClip(1, clipName("tip.mpg"), &m_bar, &m_panel);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !slow()->isActive(); }, 5000));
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
    // A clip that is open is stopped before it is closed, and the first clip's files stay listed.
    EXPECT_EQ(m_fake->calls(), QStringList({"Stop", "Close", "Open " + second, "Play"}));
    EXPECT_TRUE(listed(first));
    EXPECT_TRUE(listed(second));
    EXPECT_EQ(m_player->currentFileName(), second);
}

TEST_F(ClipPlayerTest, TheTrackBarSeeksOnlyOnceItsHandlerIsAttachedAgain)
{
    m_player->PlayClip(clipName("word.mpg"), &m_panel, &m_bar);
    // With the handler detached, neither the learner's 7 nor the tick's move to 12 seeks.
    m_bar.setValue(7);
    m_fake->setPosition(12);
    tickTimer(progress());
    EXPECT_TRUE(seeks().isEmpty());
    EXPECT_TRUE(m_fake->isPlaying());

    m_bar.attachChangeHandler();
    // Once attached, a change goes through the fixture's handler: the timers stop and the device
    // seeks to 20.
    m_bar.setValue(20);
    EXPECT_EQ(seeks(), QStringList({"Seek 20"}));
    EXPECT_FALSE(progress()->isActive());
}

TEST_F(ClipPlayerTest, StateFollowsEachOperationAndEveryChangeIsReported)
{
    using State = ClipPlayer::State;
    QList<State> reported;
    QObject::connect(m_player.get(), &ClipPlayer::stateChanged, [&reported](State state) { reported.append(state); });
    EXPECT_EQ(m_player->state(), State::None);

    m_fake->setLength(3);
    const QString clip = clipName("word.mpg");
    m_player->PlayClip(clip, &m_panel, &m_bar);
    EXPECT_EQ(m_player->state(), State::Playing);
    m_fake->finishPlay();
    EXPECT_EQ(m_player->state(), State::Stopped) << "played to its end, still loaded";
    EXPECT_EQ(m_player->currentFileName(), clip);

    m_player->SlowPlayClip(150, clip, &m_bar, &m_panel);
    EXPECT_EQ(m_player->state(), State::SlowPlaying);
    tickTimer(slow());
    tickTimer(slow());
    EXPECT_EQ(m_player->state(), State::Stopped) << "stepped to the last frame";

    m_player->PlayClip(clip, &m_panel, &m_bar);
    m_bar.attachChangeHandler();
    m_bar.setValue(1);
    EXPECT_EQ(m_player->state(), State::Stopped) << "a seek stops play";
    // position() and length() read through to the device: the seek went to 1 of 3 frames.
    EXPECT_EQ(m_player->position(), 1);
    EXPECT_EQ(m_player->length(), 3);

    m_player->StopClip();
    EXPECT_EQ(m_player->state(), State::None);
    EXPECT_EQ(m_player->currentFileName(), "");
    // Traced: PlayClip reports Stopped once the clip is loaded, then Playing. The end gives
    // Stopped. SlowPlayClip, starting from Stopped, reports only SlowPlaying. Two ticks on 3
    // frames reach frame 2, the last, which gives Stopped. PlayClip again reports only Playing.
    // The seek gives Stopped, and StopClip gives None. A state the player already has is not
    // reported again.
    EXPECT_EQ(reported, QList<State>({State::Stopped, State::Playing, State::Stopped, State::SlowPlaying, State::Stopped,
                                      State::Playing, State::Stopped, State::None}));
}

// A section that stops a clip for the learner keeps it loaded: its track
// bar can still move back through the sign.
TEST_F(ClipPlayerTest, StopPlayKeepsTheClipLoadedAtItsFrame)
{
    const QString clip = clipName("word.mpg");
    for (const bool slowly : {false, true}) {
        SCOPED_TRACE(slowly ? "slow play" : "play");
        if (slowly)
            m_player->SlowPlayClip(150, clip, &m_bar, &m_panel);
        else
            m_player->PlayClip(clip, &m_panel, &m_bar);
        // Set before stopPlay to show that the position is kept and not reset.
        m_fake->setPosition(4);
        m_fake->clearCalls();
        m_player->stopPlay();
        // stopPlay only stops the device. There is no Close, and the file name, the position and
        // seeking all stay.
        EXPECT_EQ(m_fake->calls(), QStringList{"Stop"});
        EXPECT_EQ(m_player->state(), ClipPlayer::State::Stopped);
        EXPECT_EQ(m_player->currentFileName(), clip);
        EXPECT_EQ(m_player->position(), 4);
        EXPECT_FALSE(progress()->isActive());
        EXPECT_FALSE(slow()->isActive());
        m_player->seek(1);
        EXPECT_EQ(m_player->position(), 1);
    }
    m_player->StopClip();
    m_fake->clearCalls();
    m_player->stopPlay();
    EXPECT_TRUE(m_fake->calls().isEmpty()) << "no clip, nothing to stop";
}

TEST_F(ClipPlayerTest, AClipStoppedWhileEventsRunBeforePlayIsNotStarted)
{
    const QString clip = clipName("word.mpg");
    for (const bool keepLoaded : {false, true}) {
        SCOPED_TRACE(keepLoaded ? "stopPlay" : "StopClip");
        // The wait that PlayClip makes before play now stops the clip, as an event handled during
        // the wait would. The player must notice this and not call Play.
        setWaitFunction([this, keepLoaded](int) { keepLoaded ? m_player->stopPlay() : m_player->StopClip(); });
        // Each round starts from no clip, so the log holds only this PlayClip.
        m_player->StopClip();
        m_fake->clearCalls();
        m_player->PlayClip(clip, &m_panel, &m_bar);
        // Stop is logged from within the wait, after Open, and no Play follows.
        EXPECT_EQ(m_fake->calls(), QStringList({"Close", "Open " + clip, "Stop"}));
        EXPECT_FALSE(m_fake->isPlaying());
        EXPECT_EQ(m_player->state(), keepLoaded ? ClipPlayer::State::Stopped : ClipPlayer::State::None);
        EXPECT_FALSE(progress()->isActive());
    }
}

TEST_F(ClipPlayerTest, StoppingASlowPlayStopsItsTimers)
{
    m_player->SlowPlayClip(150, clipName("word.mpg"), &m_bar, &m_panel);
    m_player->StopClip();
    EXPECT_FALSE(slow()->isActive());
    EXPECT_FALSE(progress()->isActive());
    m_fake->clearCalls();
    tickTimer(slow());
    EXPECT_TRUE(seeks().isEmpty()) << "a late tick steps nothing";
}

TEST_F(ClipPlayerTest, AFailedOpenIsReportedOnceAndLeavesNoClipBehind)
{
    struct Case {
        bool slow;
        QRegularExpression text;
    };
    const QString clip = clipName("broken.mpg");
    // The path is escaped because it holds regular expression characters such as the dot.
    const QString quoted = QRegularExpression::escape(clip);
    // The two messages differ. PlayClip's breaks the line after "play" and ends with an error
    // code. SlowPlayClip's keeps the path on the same line and has no code.
    const Case cases[] = {
        {false, QRegularExpression("^An error occurred while trying to play \n" + quoted
                                   + "\\.\nThis error can be a result of incorrect codecs\\.\nError code: \\d+\\.$")},
        {true, QRegularExpression("^An error occurred while trying to play " + quoted
                                  + "\\.\nThis error can be a result of incorrect codecs\\.$")},
    };
    for (const Case& c : cases) {
        m_fake->failOpenWith("unsupported");
        // ExpectDialog answers the notice that the failing open shows and keeps its text.
        ExpectDialog notice(acceptDialog);
        if (c.slow)
            m_player->SlowPlayClip(150, clip, &m_bar, &m_panel);
        else
            m_player->PlayClip(clip, &m_panel, &m_bar);
        const QString shown = notice.text();
        EXPECT_TRUE(c.text.match(shown).hasMatch()) << shown.toStdString();
        EXPECT_FALSE(progress()->isActive());
        EXPECT_FALSE(slow()->isActive());
        // A failed open leaves no file name and state None, so StopClip below has nothing to stop.
        EXPECT_TRUE(m_player->currentFileName().isEmpty());
        EXPECT_EQ(m_player->state(), ClipPlayer::State::None);

        // Switching sections afterwards must not fail with "No MCI device open".
        m_fake->clearCalls();
        EXPECT_NO_THROW(m_player->StopClip());
        EXPECT_TRUE(m_fake->calls().isEmpty());

        m_fake->failOpenWith({});
        m_player->PlayClip(clipName("good.mpg"), &m_panel, &m_bar);
        // The device stays usable: the good clip closes, opens and plays as usual.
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
    // The clip is stopped but not closed. The second StopClip logs nothing more.
    EXPECT_EQ(m_fake->calls(), QStringList({"Stop"}));
    EXPECT_TRUE(m_player->currentFileName().isEmpty());
    EXPECT_TRUE(m_fake->isOpen()) << "stopped, not closed";
    m_player->StopClip();
    EXPECT_EQ(m_fake->calls(), QStringList({"Stop"}));
}

// Records the names of the documents it is asked to load, instead of showing them.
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
    // Missing files must add nothing to this count.
    const int listedBefore = m_tempFiles.files().size();

    QLabel image;
    RecordingViewer viewer;
    // Missing files return false without throwing, and they touch neither the label nor the
    // viewer.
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
    // A file that exists but does not decode throws AppError, yet it was already listed before the
    // failure.
    EXPECT_THROW(m_player->ShowPictureFile(broken, &image), AppError);
    EXPECT_TRUE(listed(broken));
}

TEST(TrackBar, ReportsFocusAndReportsChangesOnlyWhileAttached)
{
    TrackBar bar;
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    EXPECT_EQ(bar.tickPosition(), QSlider::NoTicks);
    EXPECT_EQ(bar.accessibleName(), "Clip position");
    bar.setMaximum(10);
    QList<int> changes;
    QObject::connect(&bar, &TrackBar::changed, [&changes](int position) { changes.append(position); });
    // Changes are reported only while the handler is attached: 3 and 5 reach it, 4 does not.
    bar.setValue(3);
    bar.detachChangeHandler();
    bar.setValue(4);
    bar.attachChangeHandler();
    bar.setValue(5);
    EXPECT_EQ(changes, QList<int>({3, 5}));

    int entered = 0;
    QObject::connect(&bar, &TrackBar::entered, [&entered] { ++entered; });
    // A focus-in by Tab emits entered once.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&bar, &focus);
    EXPECT_EQ(entered, 1);
}

TEST(ClipPlayerOnFfmpeg, PlaysAClipInThePanelAndResetsTheBarAtTheEnd)
{
    TempFolder folder;
    TempFileList tempFiles;
    // A no-op wait keeps PlayClip from pausing. The previous function is put back at the end.
    const WaitFunction previous = setWaitFunction([](int) {});
    // A real MPEG clip of 12 frames, 160 by 120 at 24 frames a second, in which each frame shows
    // its own number.
    const QString clip = WriteNumberedClip(folder.tempPath() + "word.mpg", 12, {160, 120, 24});
    QWidget panel;
    panel.resize(320, 240);
    panel.show();
    TrackBar bar(&panel);
    ClipPlayer player(tempFiles, std::make_unique<FfmpegMediaDevice>());
    int ended = 0;
    QObject::connect(&player, &ClipPlayer::playEnded, [&ended] { ++ended; });

    player.PlayClip(clip, &panel, &bar);
    EXPECT_EQ(bar.maximum(), 12);
    ASSERT_NE(panel.findChild<VideoSurface*>(), nullptr);
    EXPECT_EQ(panel.findChild<VideoSurface*>()->accessibleName(), "Clip picture");
    // Real play ends on its own. The progress timer must then stop and reset the bar, with the
    // last frame, 11, still shown.
    EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&player] { return !progressTimer(player)->isActive(); }, 5000));
    EXPECT_EQ(player.state(), ClipPlayer::State::Stopped);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.maximum(), 0);
    EXPECT_EQ(ReadFrameNumber(panel.findChild<VideoSurface*>()->picture()), 11);

    // Slow play at 1 ms steps through to the last frame, 11, and stops there.
    player.SlowPlayClip(1, clip, &bar, &panel);
    EXPECT_TRUE(QTest::qWaitFor([&player] { return !slowPlayTimer(player)->isActive(); }, 5000));
    EXPECT_EQ(player.position(), 11);
    EXPECT_EQ(ReadFrameNumber(panel.findChild<VideoSurface*>()->picture()), 11);

    player.StopClip();
    EXPECT_TRUE(player.currentFileName().isEmpty());
    setWaitFunction(previous);
}

TEST(ClipPlayerOnFfmpeg, LoopsAMirroredClipAtHalfSpeedUntilLoopingIsSwitchedOff)
{
    TempFolder folder;
    TempFileList tempFiles;
    const WaitFunction previous = setWaitFunction([](int) {});
    const QString clip = WriteNumberedClip(folder.tempPath() + "word.mpg", 8, {160, 120, 24});
    QWidget panel;
    panel.resize(160, 120);
    panel.show();
    TrackBar bar(&panel);
    ClipPlayer player(tempFiles, std::make_unique<FfmpegMediaDevice>());
    int ended = 0;
    QObject::connect(&player, &ClipPlayer::playEnded, [&ended] { ++ended; });
    // Choices set before the clip opens are applied when it opens.
    player.setMirrored(true);
    player.setSpeed(0.5);
    player.setLooping(true);

    player.PlayClip(clip, &panel, &bar);
    const VideoSurface* surface = panel.findChild<VideoSurface*>();
    ASSERT_NE(surface, nullptr);
    std::vector<int> shown;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { shown.push_back(ReadFrameNumber(surface->picture().mirrored(true, false))); });
    sampler.start(20);
    // Twice round: up to the last frame, back to the first, and on again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::count(shown.begin(), shown.end(), 7) > 0 && shown.back() == 2; }, 5000));
    // A picture that was not mirrored reads as its number's bits reversed.
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](int frame) { return frame >= 0 && frame < 8; }));
    EXPECT_EQ(ended, 0);
    // At half speed with looping on, the bar keeps the clip's range of 8 frames and no end is
    // reported.
    EXPECT_EQ(bar.maximum(), 8);

    // Switched off during play, the clip ends once more and stops.
    player.setLooping(false);
    EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended == 1; }, 5000));
    EXPECT_EQ(player.state(), ClipPlayer::State::Stopped);
    player.StopClip();
    setWaitFunction(previous);
}

}
