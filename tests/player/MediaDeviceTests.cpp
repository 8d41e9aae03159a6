/*
 * Tests FfmpegMediaDevice, the ClipDecoder and FrameConverter beneath it, and the VideoSurface it
 * puts in a panel. The clips come from WriteNumberedClip, in which each frame shows its own
 * number, and ReadFrameNumber reads that number back. The tests cover frame counts and exact
 * seeks, one decode per forward step, read-ahead, play to the end with one notification, and stop.
 * They also cover the errors raised when no clip is open or a file will not decode, and how the
 * picture is placed, painted and mirrored in a panel and its window. For play timing at each
 * speed, PacedPlay gives the device a clock the test moves and fires the device's play timer by
 * hand, so frame times are exact.
 */
#include "NumberedClip.h"
#include "PlayerTimers.h"

#include "platform/AppError.h"
#include "player/ClipDecoder.h"
#include "player/FfmpegMediaDevice.h"
#include "player/FrameConverter.h"
#include "player/VideoSurface.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace {

// A clip to generate: its format and how many frames it has.
struct ClipCase {
    const char* name;
    ClipSpec format;
    int frameCount;
};

// MPEG-1 and MPEG-2, several group-of-pictures boundaries, a clip shorter
// than one group, and a high-definition one (decoded on several threads).
const ClipCase kClips[] = {
    {"mpeg1_25fps", {320, 240, 25, ClipSpec::Codec::Mpeg1}, 50},
    {"mpeg2_30fps", {352, 288, 30, ClipSpec::Codec::Mpeg2}, 41},
    {"mpeg1_short", {160, 120, 24, ClipSpec::Codec::Mpeg1}, 7},
    {"mpeg2_hd", {1280, 720, 25, ClipSpec::Codec::Mpeg2}, 20},
};

class MediaDeviceTest : public ::testing::Test {
protected:
    // Writes a numbered clip named after the case into the temporary folder and returns its path.
    QString clip(const ClipCase& c) { return WriteNumberedClip(m_dir.filePath(c.name) + ".mpg", c.frameCount, c.format); }
    // Writes raw bytes to a named file in the temporary folder, for clips that are damaged or are
    // not clips at all.
    QString file(const QString& name, const QByteArray& bytes)
    {
        QFile out(m_dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return out.fileName();
    }

    // Plays until the end handler runs; returns how often it ran.
    int playToEnd(FfmpegMediaDevice& device, int timeoutMs = 10000)
    {
        int ends = 0;
        // Starts play with a handler that counts ends, waits for the first end or the timeout, and
        // returns the count, where 0 means the end did not come in time.
        device.play([&ends] { ++ends; });
        (void)QTest::qWaitFor([&ends] { return ends > 0; }, timeoutMs);
        return ends;
    }

    QTemporaryDir m_dir;
};

TEST_F(MediaDeviceTest, CountsFramesAndShowsTheFirstOnOpen)
{
    for (const ClipCase& c : kClips) {
        FfmpegMediaDevice device;
        // A null panel opens the clip without showing it, yet the first frame is still decoded on
        // open.
        device.open(clip(c), nullptr);
        EXPECT_TRUE(device.isOpen()) << c.name;
        EXPECT_EQ(device.length(), c.frameCount) << c.name;
        EXPECT_EQ(device.position(), 0) << c.name;
        EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), 0) << c.name;
        EXPECT_EQ(device.currentFrameImage().size(), QSize(c.format.width, c.format.height)) << c.name;
    }
}

TEST_F(MediaDeviceTest, SeeksExactlyToEveryFrameInAnyOrder)
{
    for (const ClipCase& c : kClips) {
        FfmpegMediaDevice device;
        device.open(clip(c), nullptr);
        std::vector<int> order(c.frameCount);
        std::iota(order.begin(), order.end(), 0);
        // A fixed seed gives the same shuffled order on every run, mixing backward and forward
        // seeks.
        std::shuffle(order.begin(), order.end(), std::mt19937(7));
        // Backward, forward, and onto the frame already shown.
        order.push_back(order.back());
        for (int frame : order) {
            device.seek(frame);
            EXPECT_EQ(device.position(), frame) << c.name;
            EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), frame) << c.name << " frame " << frame;
        }
    }
}

TEST_F(MediaDeviceTest, SteppingForwardDecodesOneFrameAStep)
{
    // The first clip and the high-definition one. A step forward must decode only the next frame.
    for (const ClipCase& c : {kClips[0], kClips[3]}) {
        FfmpegMediaDevice device;
        device.open(clip(c), nullptr);
        device.seek(3);
        for (int frame = 4; frame < device.length(); ++frame) {
            const auto before = device.decoder()->decodedFrames();
            device.seek(device.position() + 1);
            EXPECT_EQ(device.decoder()->decodedFrames() - before, 1) << c.name << " step to " << frame;
            EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), frame) << c.name;
        }
    }
}

// Frames decoded ahead wait in order with their own numbers; a seek past
// them reads on, one before them throws them away; the end keeps the last.
TEST_F(MediaDeviceTest, FramesReadAheadKeepTheirNumbersThroughStepsAndSeeks)
{
    for (const ClipCase& c : {kClips[0], kClips[2]}) {
        // The decoder and converter are used directly, without the device. shown() converts the
        // decoder's current frame at its display size and reads its number.
        auto decoder = ClipDecoder::open(clip(c));
        FrameConverter converter;
        const auto shown = [&] { return ReadFrameNumber(converter.convert(decoder->frame(), decoder->displaySize())); };
        // Frames read ahead are decoded now, so taking the next one decodes nothing more.
        decoder->readAhead(5);
        const auto afterReadAhead = decoder->decodedFrames();
        ASSERT_TRUE(decoder->decodeNext());
        EXPECT_EQ(decoder->decodedFrames(), afterReadAhead) << c.name << ": the frame was waiting";
        EXPECT_EQ(decoder->currentFrame(), 1) << c.name;
        EXPECT_EQ(shown(), 1) << c.name;
        // Onto a waiting frame, back behind the waiting ones, then read ahead
        // again and past what waits.
        for (const int target : {3, 2, 4, c.frameCount - 2, 1}) {
            decoder->seekTo(target);
            EXPECT_EQ(decoder->currentFrame(), target) << c.name;
            EXPECT_EQ(shown(), target) << c.name << " after a seek to " << target;
            decoder->readAhead(5);
        }
        // At the last frame there is nothing left to read: decodeNext fails and the last frame
        // stays shown.
        decoder->seekTo(c.frameCount - 1);
        decoder->readAhead(5);
        EXPECT_FALSE(decoder->decodeNext()) << c.name;
        EXPECT_EQ(shown(), c.frameCount - 1) << c.name;
    }
}

TEST_F(MediaDeviceTest, SeekIsClampedAndTheEndShowsTheLastFrame)
{
    FfmpegMediaDevice device;
    device.open(clip(kClips[0]), nullptr);
    // Seeking to the length itself is allowed and marks the end, while the picture is the last
    // frame, at length minus 1.
    device.seek(device.length());
    EXPECT_EQ(device.position(), device.length());
    EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), device.length() - 1);
    // A seek beyond the end clamps to the length, and one below 0 clamps to 0.
    device.seek(1000);
    EXPECT_EQ(device.position(), device.length());
    device.seek(-5);
    EXPECT_EQ(device.position(), 0);
    EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), 0);
}

TEST_F(MediaDeviceTest, PlaysToTheEndAtTheClipsRateAndNotifiesOnce)
{
    const ClipCase& c = kClips[2];
    FfmpegMediaDevice device;
    device.open(clip(c), nullptr);
    std::vector<int> seen;
    QTimer sampler;
    // Sampled every 10 ms during play. The numbers seen must only rise, and more than three
    // different ones show that the picture moved.
    QObject::connect(&sampler, &QTimer::timeout, [&] { seen.push_back(ReadFrameNumber(device.currentFrameImage())); });
    sampler.start(10);
    QElapsedTimer clock;
    clock.start();
    // Play of 7 frames at 24 a second must take at least 7000 / 24 = 291 ms, less a 20 ms margin,
    // so 271 ms.
    EXPECT_EQ(playToEnd(device), 1);
    sampler.stop();
    // Play never runs ahead of the clip's own rate.
    EXPECT_GE(clock.elapsed(), 1000 * c.frameCount / c.format.framesPerSecond - 20);
    EXPECT_EQ(device.position(), device.length());
    EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), c.frameCount - 1);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(std::set<int>(seen.begin(), seen.end()).size(), 3u) << "the picture moved";
    // A further 100 ms shows that play does not restart after the end.
    QTest::qWait(100);
    EXPECT_FALSE(device.isPlaying());
}

TEST_F(MediaDeviceTest, PlayAtTheEndRewindsFirst)
{
    FfmpegMediaDevice device;
    device.open(clip(kClips[2]), nullptr);
    ASSERT_EQ(playToEnd(device), 1);
    // Play from the end, with no end handler, rewinds to frame 0 at once, before any frame time
    // passes.
    device.play({});
    EXPECT_EQ(device.position(), 0);
    EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), 0);
    EXPECT_TRUE(device.isPlaying());
    EXPECT_EQ(playToEnd(device), 1);
}

TEST_F(MediaDeviceTest, StopKeepsTheFrameAndCancelsTheNotification)
{
    FfmpegMediaDevice device;
    device.open(clip(kClips[0]), nullptr);
    int ends = 0;
    device.play([&ends] { ++ends; });
    // Stops after at least two frames, well before the 50-frame clip ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.position() >= 2; }, 5000));
    device.stop();
    const int stoppedAt = device.position();
    EXPECT_LT(stoppedAt, device.length());
    // 300 ms after the stop, no end has been reported and neither the position nor the picture has
    // moved.
    QTest::qWait(300);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(device.position(), stoppedAt);
    EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), stoppedAt);
}

TEST_F(MediaDeviceTest, OperationsWithoutAClipFailWithNoDeviceOpen)
{
    FfmpegMediaDevice device;
    // close with nothing open does not throw, and length and position read 0.
    device.close();
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.length(), 0);
    EXPECT_EQ(device.position(), 0);
    // stop, play and seek each throw AppError with this exact message while no clip is open, and
    // they throw again after a close.
    for (const auto& operation : std::vector<std::function<void()>>{
             [&] { device.stop(); }, [&] { device.play({}); }, [&] { device.seek(1); }}) {
        try {
            operation();
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), "No MCI device open");
        }
    }
    device.open(clip(kClips[2]), nullptr);
    device.close();
    EXPECT_THROW(device.stop(), AppError);
}

TEST_F(MediaDeviceTest, FilesWithoutPlayableVideoFailToOpen)
{
    const QByteArray whole = [&] {
        QFile in(clip(kClips[0]));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }();
    struct BadFile {
        const char* name;
        QByteArray bytes;
    };
    // An empty file, a file of text, and the first 64 bytes of a real clip.
    const BadFile cases[] = {
        {"empty.mpg", {}},
        {"text.mpg", QByteArray("This is not a clip, only some words.\r\n").repeated(40)},
        {"truncated.mpg", whole.left(64)},
    };
    QWidget panel;
    panel.resize(200, 150);
    for (const BadFile& bad : cases) {
        FfmpegMediaDevice device;
        // A good clip is open first, so a failed open must close it and remove its surface from
        // the panel.
        device.open(clip(kClips[2]), &panel);
        try {
            device.open(file(bad.name, bad.bytes), &panel);
            ADD_FAILURE() << bad.name << " opened";
        } catch (const AppError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Media);
            // The message names the file that failed.
            EXPECT_TRUE(error.message().contains(bad.name)) << error.message().toStdString();
        }
        EXPECT_FALSE(device.isOpen()) << bad.name;
        EXPECT_EQ(panel.findChild<VideoSurface*>(), nullptr) << bad.name;
    }
    FfmpegMediaDevice device;
    // A file that does not exist fails too.
    EXPECT_THROW(device.open(m_dir.filePath("missing.mpg"), nullptr), AppError);
}

TEST_F(MediaDeviceTest, AClipCutShortPlaysWhatItHas)
{
    QFile in(clip(kClips[0]));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The first half of a real clip: some frames decode, but fewer than the whole clip has.
    const QString cut = file("cut.mpg", in.readAll().left(in.size() / 2));
    FfmpegMediaDevice device;
    device.open(cut, nullptr);
    EXPECT_GT(device.length(), 5);
    EXPECT_LT(device.length(), kClips[0].frameCount);
    // Seeking and playing to the end still work on the frames that are there.
    device.seek(device.length() - 3);
    EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), device.length() - 3);
    EXPECT_EQ(playToEnd(device), 1);
}

TEST_F(MediaDeviceTest, DrawsThePictureCentredWithItsProportionsInThePanel)
{
    QWidget panel;
    panel.resize(400, 400);
    panel.show();
    FfmpegMediaDevice device;
    device.open(clip(kClips[0]), &panel);
    VideoSurface* surface = panel.findChild<VideoSurface*>();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->geometry(), panel.rect());
    // A 320 by 240 picture in a 400 by 400 panel is limited by width to 400 by 300 and centred at
    // y (400 - 300) / 2 = 50.
    EXPECT_EQ(surface->pictureRect(QSize(320, 240)), QRect(0, 50, 400, 300));
    EXPECT_EQ(surface->picture().size(), QSize(400, 300));
    EXPECT_EQ(ReadFrameNumber(surface->picture()), 0);

    device.seek(17);
    EXPECT_EQ(ReadFrameNumber(surface->picture()), 17);

    // The panel grows: the surface follows and the frame is drawn anew.
    panel.resize(300, 600);
    EXPECT_EQ(surface->geometry(), QRect(0, 0, 300, 600));
    EXPECT_EQ(surface->picture().size(), QSize(300, 225));
    EXPECT_EQ(ReadFrameNumber(surface->picture()), 17);

    // The magenta fill shows wherever render leaves pixels untouched.
    QImage shot(panel.size(), QImage::Format_RGB32);
    shot.fill(Qt::magenta);
    panel.render(&shot);
    EXPECT_EQ(ReadFrameNumber(shot.copy(surface->pictureRect(QSize(320, 240)))), 17);
    // Point (150, 10) lies above the picture, which starts at about y (600 - 225) / 2.
    EXPECT_EQ(shot.pixel(150, 10), panel.palette().window().color().rgb()) << "the panel shows around it";

    device.close();
    // close removes the surface from the panel.
    EXPECT_EQ(panel.findChild<VideoSurface*>(), nullptr);
}

// Counts the paint events of a widget and the area they covered.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    QRegion painted;

protected:
    // Never filters: returning false lets the widget still paint.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // The union of all painted regions, to compare with the picture's rectangle.
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

TEST_F(MediaDeviceTest, ANewFrameRepaintsOnlyThePictureStraightIntoTheWindowsImage)
{
    // A panel with a style sheet, as the sections make them, inside a
    // window: the surface paints the sheet's background around the picture
    // itself, and writes the frame where the panel lies in the window.
    QWidget window;
    window.resize(420, 440);
    auto* panel = new QWidget(&window);
    panel->setStyleSheet("background-color: rgb(0, 0, 128);");
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setGeometry(10, 30, 400, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FfmpegMediaDevice device;
    device.open(clip(kClips[0]), panel);
    VideoSurface* surface = panel->findChild<VideoSurface*>();
    ASSERT_NE(surface, nullptr);
    // Lets the first paints of the window and surface finish before counting starts.
    QCoreApplication::processEvents();

    PaintCounter panelPaints(panel);
    PaintCounter surfacePaints(surface);
    // A new frame must repaint only the surface, and within it only the picture's rectangle, not
    // the panel or the bands around the picture.
    device.seek(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(panelPaints.paints, 0) << "the panel is not asked to paint under the surface";
    EXPECT_EQ(surfacePaints.paints, 1);
    const QRect picture = surface->pictureRect(QSize(320, 240));
    EXPECT_EQ(surfacePaints.painted, QRegion(picture));
    EXPECT_EQ(ReadFrameNumber(surface->picture()), 1);

    // The window's backing store is read as an image. dynamic_cast gives null when the paint
    // device is not a QImage, and the test stops there.
    auto* windowImage = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    ASSERT_NE(windowImage, nullptr);
    // In the panel the picture is at (0, 50, 400, 300). Moved by the panel's (10, 30), it is at
    // (10, 80, 400, 300) in the window, so rows 79 and 380 around it are the sheet's navy.
    const QRect inWindow = picture.translated(panel->pos());
    EXPECT_EQ(ReadFrameNumber(windowImage->copy(inWindow)), 1) << "the frame is in the window's image, in its place";
    EXPECT_EQ(windowImage->pixel(inWindow.topLeft() - QPoint(0, 1)), qRgb(0, 0, 128));
    EXPECT_EQ(windowImage->pixel(inWindow.bottomLeft() + QPoint(0, 1)), qRgb(0, 0, 128));

    const QImage shot = window.grab().toImage();
    EXPECT_EQ(ReadFrameNumber(shot.copy(inWindow)), 1);
    // Window point (200, 40) is panel y 10, above the picture at 50. Point (200, 420) is panel y
    // 390, below its end at 350.
    EXPECT_EQ(shot.pixel(200, 40), qRgb(0, 0, 128)) << "the sheet's background around the picture";
    EXPECT_EQ(shot.pixel(200, 420), qRgb(0, 0, 128));
}

// Widgets that lie over the picture stay on top of every new frame: one that
// fills its background (opaque to Qt) and one drawn by a style sheet.
TEST_F(MediaDeviceTest, WidgetsOverThePictureStayOnTopOfNewFrames)
{
    QWidget window;
    window.resize(400, 400);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 400, 400);
    // Two squares that are children of the window, not of the panel, at (100, 150) and (250, 150),
    // both inside the picture's rows 50 to 349.
    auto* filled = new QWidget(&window);
    filled->setGeometry(100, 150, 40, 40);
    filled->setAutoFillBackground(true);
    QPalette yellow = filled->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    filled->setPalette(yellow);
    auto* styled = new QWidget(&window);
    styled->setGeometry(250, 150, 40, 40);
    styled->setAttribute(Qt::WA_StyledBackground);
    styled->setStyleSheet("background-color: rgb(0, 255, 0);");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FfmpegMediaDevice device;
    device.open(clip(kClips[0]), panel);
    QCoreApplication::processEvents();

    for (int frame : {3, 4}) {
        device.seek(frame);
        QCoreApplication::processEvents();
        auto* windowImage = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
        ASSERT_NE(windowImage, nullptr);
        // The squares' centres keep their colours after each new frame, while the picture beside
        // them shows that frame.
        EXPECT_EQ(windowImage->pixel(120, 170), qRgb(255, 255, 0)) << "frame " << frame;
        EXPECT_EQ(windowImage->pixel(270, 170), qRgb(0, 255, 0)) << "frame " << frame;
        EXPECT_EQ(ReadFrameNumber(windowImage->copy(panel->findChild<VideoSurface*>()->pictureRect(QSize(320, 240)))),
                  frame);
    }
}

// Where the frame cannot be written into the target as it is (a painter that
// scales, as on a screen of twice the density; a paint of part of the
// picture), the surface draws it from an image of its own.
TEST_F(MediaDeviceTest, AScaledOrPartPaintDrawsTheFrameThroughAPictureOfItsOwn)
{
    QWidget panel;
    panel.resize(320, 240);
    FfmpegMediaDevice device;
    device.open(clip(kClips[0]), &panel);
    device.seek(9);

    // Rendered through a painter that scales by 2, the whole 320 by 240 picture must fill the 640
    // by 480 image down to its last pixel.
    QImage scaled(640, 480, QImage::Format_RGB32);
    scaled.fill(Qt::magenta);
    {
        QPainter painter(&scaled);
        painter.scale(2, 2);
        panel.render(&painter);
    }
    EXPECT_EQ(ReadFrameNumber(scaled), 9);
    EXPECT_NE(scaled.pixel(639, 479), qRgb(255, 0, 255)) << "the whole picture, scaled";

    QImage part(320, 240, QImage::Format_RGB32);
    part.fill(Qt::magenta);
    // Only the top half, y 0 to 119, is asked for, so (10, 200) must stay magenta.
    panel.render(&part, QPoint(), QRegion(0, 0, 320, 120));
    EXPECT_EQ(ReadFrameNumber(part), 9);
    EXPECT_EQ(part.pixel(10, 200), qRgb(255, 0, 255)) << "nothing beyond the part asked for";
}

TEST_F(MediaDeviceTest, MirrorFlipsTheShownPictureOfEveryLaterFrameAndClip)
{
    // The picture is 270 pixels wide: rows that are no multiple of four.
    QWidget panel;
    // 301 by 203 is limited by height for a 4:3 picture: 203 × 320 / 240 = 270.67, so the picture
    // is 270 wide.
    panel.resize(301, 203);
    FfmpegMediaDevice device;
    device.open(clip(kClips[0]), &panel);
    device.seek(5);
    auto surface = [&panel] { return panel.findChild<VideoSurface*>(); };
    const QImage plain = surface()->picture();
    ASSERT_EQ(plain.width(), 270);
    // Frame 5 shows its number as bars from the left: no picture of it is
    // its own mirror image.
    ASSERT_NE(plain, plain.mirrored(true, false));

    // Mirroring flips the picture already on show, without waiting for a new frame.
    device.setMirrored(true);
    EXPECT_EQ(surface()->picture(), plain.mirrored(true, false)) << "a shown frame flips at once";

    EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), 5) << "the clip's own frame stays as it is";
    device.seek(23);
    EXPECT_EQ(ReadFrameNumber(surface()->picture().mirrored(true, false)), 23);
    // Opening another clip keeps the mirror choice.
    device.open(clip(kClips[1]), &panel);
    EXPECT_EQ(ReadFrameNumber(surface()->picture().mirrored(true, false)), 0) << "the next clip too";

    device.setMirrored(false);
    EXPECT_EQ(ReadFrameNumber(surface()->picture()), 0);
}

// Play by a clock that the test moves on: every millisecond one tick of the
// device's timer, as its timer would fire when the frame is due.
class PacedPlay {
public:
    // Takes over the device's play timer, found by its name, and swaps the device's clock for
    // m_now. Times are in nanoseconds.
    explicit PacedPlay(FfmpegMediaDevice& device) : m_device(device), m_timer(device.findChild<QTimer*>("playTimer"))
    {
        device.setClock([this] { return m_now; });
    }
    // One millisecond in the clock's nanoseconds.
    static constexpr qint64 kStep = 1000000;
    qint64 now() const { return m_now; }
    // Moves the clock on to `until` in steps; returns when each position
    // was first reached.
    std::map<int, qint64> runTo(qint64 until)
    {
        std::map<int, qint64> reached;
        // Stops once the device reports its end, so runTo may return before until.
        while (m_now < until && !ended) {
            m_now += kStep;
            tickTimer(m_timer);
            // emplace keeps the first time a position was reached, so later ticks on the same
            // frame do not overwrite it.
            reached.emplace(m_device.position(), m_now);
        }
        return reached;
    }
    // The clock leaps on by `by` before the next tick, as when the device
    // was held up.
    void leap(qint64 by)
    {
        m_now += by;
        // Only one tick follows the leap, so the device sees the whole delay at once.
        tickTimer(m_timer);
    }
    void play()
    {
        // ended is set by the device's end handler, and runTo checks it.
        m_device.play([this] { ended = true; });
    }
    QTimer* timer() const { return m_timer; }
    bool ended = false;

private:
    FfmpegMediaDevice& m_device;
    QTimer* m_timer;
    qint64 m_now = 0;
};

TEST_F(MediaDeviceTest, EachSpeedShowsEveryFrameInOrderAtTheFrameTimeDividedByTheSpeed)
{
    const ClipCase& c = kClips[2];
    // At 24 frames a second, about 41.67 ms a frame, in nanoseconds.
    const double frameNs = 1e9 / c.format.framesPerSecond;
    for (double speed : {0.25, 0.5, 0.75, 1.0}) {
        FfmpegMediaDevice device;
        device.open(clip(c), nullptr);
        device.setSpeed(speed);
        PacedPlay play(device);
        play.play();
        // The timer interval is the frame time divided by the speed, rounded up to whole
        // milliseconds: 41.67 / 0.25 = 166.67 gives 167, and at speed 1 it is 42.
        EXPECT_EQ(play.timer()->interval(), static_cast<int>(std::ceil(frameNs / speed / 1e6))) << speed;
        std::vector<int> frames;
        // Records each new frame once, as the timer fires, until the end.
        QObject::connect(play.timer(), &QTimer::timeout, [&] {
            if (!play.ended && (frames.empty() || frames.back() != device.position()))
                frames.push_back(ReadFrameNumber(device.currentFrameImage()));
        });
        // Runs to twice the clip's time at this speed, 2 × 7 × 41.67 ms / speed, so the end is
        // reached and stops the run.
        const std::map<int, qint64> reached = play.runTo(static_cast<qint64>(2 * c.frameCount * frameNs / speed));
        std::vector<int> expected(c.frameCount);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(frames, expected) << speed;
        // Each frame within one step of its time, the end after the last.
        for (int frame = 1; frame <= c.frameCount; ++frame) {
            // Position k is due k frame times after the start, and position 7 is the end.
            const double due = frame * frameNs / speed;
            ASSERT_TRUE(reached.count(frame)) << speed << " frame " << frame;
            EXPECT_GE(reached.at(frame), due) << speed << " frame " << frame;
            EXPECT_LT(reached.at(frame), due + PacedPlay::kStep) << speed << " frame " << frame;
        }
        EXPECT_TRUE(play.ended) << speed;
    }
}

TEST_F(MediaDeviceTest, ASpeedChangeDuringPlayGoesOnFromTheFrameOnShow)
{
    FfmpegMediaDevice device;
    device.open(clip(kClips[0]), nullptr);  // 25 frames a second: 40 ms each
    PacedPlay play(device);
    play.play();
    // At 40 ms a frame, frame 3 shows from 120 ms, so 130 ms is 10 ms into it.
    play.runTo(130000000);
    ASSERT_EQ(device.position(), 3);
    // A quarter of frame 3's time has passed; the rest takes twice as long.
    device.setSpeed(0.5);
    EXPECT_EQ(device.position(), 3);
    const std::map<int, qint64> reached = play.runTo(400000000);
    // The remaining 30 ms take 60 at half speed, so frame 4 comes at 130 + 60 = 190 ms, then one
    // 80 ms frame each for 270 and 350.
    EXPECT_EQ(reached.at(4), 190000000);
    EXPECT_EQ(reached.at(5), 270000000);
    EXPECT_EQ(reached.at(6), 350000000);
    // Back to full speed with 50 of frame 6's 80 ms passed.
    device.setSpeed(1.0);
    // The remaining 30 ms of frame 6 at half speed are 15 ms at full speed, so frame 7 comes at
    // 400 + 15 = 415 ms.
    EXPECT_EQ(play.runTo(450000000).at(7), 415000000);
}

TEST_F(MediaDeviceTest, ALateDeviceLeavesFramesOutOnlyAtFullSpeed)
{
    struct Case {
        double speed;
        int shownAfterTheDelay;
    };
    // The clock jumps 10 frame times on between two ticks.
    for (const Case& c : {Case{1.0, 12}, Case{0.5, 3}}) {
        FfmpegMediaDevice device;
        device.open(clip(kClips[0]), nullptr);
        device.setSpeed(c.speed);
        PacedPlay play(device);
        play.play();
        // 40 ms a frame at full speed, 80 ms at half speed.
        const qint64 frameNs = static_cast<qint64>(40000000 / c.speed);
        play.runTo(2 * frameNs);
        ASSERT_EQ(device.position(), 2);
        // At speed 1, 80 ms plus 400 ms is 480 ms, which is frame 12 by the clock. At speed 0.5
        // the device moves only from frame 2 to frame 3.
        play.leap(10 * frameNs);
        EXPECT_EQ(device.position(), c.shownAfterTheDelay) << c.speed;
        EXPECT_EQ(ReadFrameNumber(device.currentFrameImage()), c.shownAfterTheDelay) << c.speed;
        // The next frame follows one frame time after the late one.
        const qint64 late = play.now();
        // The next frame's time counts from the late frame, not from the clip's start.
        EXPECT_EQ(play.runTo(late + frameNs).at(c.shownAfterTheDelay + 1), late + frameNs) << c.speed;
    }
}

TEST_F(MediaDeviceTest, WritingTheSameFramesTwiceGivesTheSameBytes)
{
    auto read = [](const QString& path) {
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    };
    const ClipCase& c = kClips[1];
    const QByteArray first = read(WriteNumberedClip(m_dir.filePath("a.mpg"), c.frameCount, c.format));
    const QByteArray second = read(WriteNumberedClip(m_dir.filePath("b.mpg"), c.frameCount, c.format));
    EXPECT_FALSE(first.isEmpty());
    // Two writes of the same frames must give identical bytes, so the generated clips are the same
    // on every run.
    EXPECT_EQ(first, second);
}

}
