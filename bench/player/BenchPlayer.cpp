// Measures the clip player on a 2-second 320 x 240 MPEG-1 clip, side by side
// in one run, and prints medians and ratios:
//   (a) a word chosen to its first frame drawn: decipher + open + first
//       paint, leaving out the player's fixed 100 ms wait (target < 30 ms);
//   (b) CPU time of playing the clip to its end against CPU time of a plain
//       FFmpeg decode loop over the same clip (target ratio <= 2);
//   (c) one slow-play step (the player's tick: seek one frame on, repaint)
//       against one frame's decoding (target: about one frame's cost);
//   (d) CPU time per shown frame of playing the clip plain, mirrored and at
//       half speed, taken in turn within each run, against plain play
//       (target ratio <= 1.10). Most of a frame's CPU time is waking and
//       painting, which other work on the machine easily doubles for a
//       run: the best runs and the ratio within each run are printed beside
//       the medians, and the mirror's own cost (one frame's conversion, with
//       and without it) shows what mirroring adds without that noise. Half
//       speed does the same work per frame (the wakes are counted); the
//       floor at 40 and 80 ms shows what waking less often costs by itself.
//   (e) the same three ways without any sleeping: the device's play timer is
//       ticked at once, with its clock set to each frame's due time, and the
//       frame is painted before the next tick. This is the work that the
//       player does per shown frame, which mirroring and speed may change,
//       free of what the machine charges for waking (target ratio <= 1.10).
//
//   (f) a 4-second 1920 x 1080 H.264 clip made by the ffmpeg command, played
//       in a panel of the Tutor's size: the process's CPU time (all its
//       threads) against `ffmpeg -i CLIP -vf scale=W:H -f null -` to the
//       picture's size, that command's own CPU time at its default thread
//       count (target ratio <= 1.10). Skipped without the ffmpeg command.
//
//   For (b) two references are printed: the project's plain decode loop in
//   this process, and the ffmpeg command (`ffmpeg -i CLIP -f null -`, its
//   CPU time as a child process) when it is installed. A third figure is the
//   floor that no player can go below: waking at the clip's rate and painting
//   a ready picture each time, without any decoding.
//
// The floor depends on the platform: run it once with DISPLAY set (a real X
// server, such as Xvfb) as well as offscreen.
//
// Usage: bench_player [RUNS] [CASES]   (default 9 runs and every case, such
// as "bf" for (b) and (f); runs offscreen without a display)

#include "ClipWriter.h"
#include "content/DecryptContentFile.h"
#include "content/TBlowfishVariant.h"
#include "content/TempFileList.h"
#include "platform/Seams.h"
#include "player/ClipDecoder.h"
#include "player/ClipPlayer.h"
#include "player/FfmpegHandles.h"
#include "player/FfmpegMediaDevice.h"
#include "player/FrameConverter.h"
#include "player/TrackBar.h"
#include "player/VideoSurface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace {

constexpr int kFrames = 50;
constexpr int kFramesPerSecond = 25;

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Plays a clip to its end in real time on the panel, adding the process's
// CPU time to `cpu` and the time that passed to `wall`.
void playToTheEnd(const QString& clip, QWidget& panel, std::vector<double>& cpu, std::vector<double>& wall)
{
    FfmpegMediaDevice device;
    bool ended = false;
    QElapsedTimer clock;
    clock.start();
    const double start = cpuMs();
    device.open(clip, &panel);
    device.play([&ended] { ended = true; });
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    cpu.push_back(cpuMs() - start);
    wall.push_back(clock.nsecsElapsed() / 1e6);
}

// A plain background with a hand-like shape moving across it and the word
// below: much like a sign clip.
QImage drawSignFrame(int frame)
{
    QImage picture(320, 240, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient background(0, 0, 0, 240);
    background.setColorAt(0, QColor(30, 70, 110));
    background.setColorAt(1, QColor(10, 30, 60));
    painter.fillRect(picture.rect(), background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(230, 190, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(130, 70), 32, 40);
    const double t = frame / double(kFrames);
    painter.drawEllipse(QPointF(60 + 200 * t, 150 - 60 * std::sin(t * 6.28)), 22, 26);
    painter.setPen(Qt::white);
    QFont font;
    font.setPixelSize(28);
    painter.setFont(font);
    painter.drawText(QRect(0, 190, 320, 40), Qt::AlignCenter, QStringLiteral("BOOK %1").arg(frame));
    return picture;
}

// Opens, finds the video and decodes every frame, nothing more.
int plainDecode(const QString& path)
{
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return -1;
    InputContextPtr input(raw);
    avformat_find_stream_info(input.get(), nullptr);
    const int stream = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(input->streams[stream]->codecpar->codec_id);
    CodecContextPtr context(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(context.get(), input->streams[stream]->codecpar);
    context->thread_count = 1;
    avcodec_open2(context.get(), codec, nullptr);
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    int frames = 0;
    auto drain = [&] {
        while (avcodec_receive_frame(context.get(), frame.get()) == 0)
            ++frames;
    };
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream) {
            avcodec_send_packet(context.get(), packet.get());
            drain();
        }
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(context.get(), nullptr);
    drain();
    return frames;
}

double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
        + usage.ru_stime.tv_usec / 1e3;
}

// CPU time of `ffmpeg -i CLIP -f null -` with one decoding thread; negative
// when the command is missing or fails.
double ffmpegCommandCpuMs(const QString& clip)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        return -1;
    const double before = childrenCpuMs();
    const int code = QProcess::execute(program, {"-nostdin", "-v", "error", "-threads", "1", "-i", clip, "-f", "null", "-"});
    return code == 0 ? childrenCpuMs() - before : -1;
}

// CPU time of the ffmpeg command with `arguments` (all its threads); negative
// when the command is missing or fails.
double ffmpegCpuMs(const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        return -1;
    const double before = childrenCpuMs();
    const int code = QProcess::execute(program, QStringList{"-nostdin", "-v", "error"} + arguments);
    return code == 0 ? childrenCpuMs() - before : -1;
}

// Wakes at the clip's rate and paints a ready picture each time.
double wakeAndPaintCpuMs(QWidget& panel, int intervalMs = 1000 / kFramesPerSecond)
{
    const QImage pictures[2] = {drawSignFrame(0), drawSignFrame(kFrames / 2)};
    int ticks = 0;
    VideoSurface surface(&panel, [&](QImage& target) {
        const QImage& picture = pictures[ticks % 2];
        for (int y = 0; y < target.height(); ++y)
            std::memcpy(target.scanLine(y), picture.constScanLine(y), target.width() * sizeof(quint32));
    });
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        surface.frameChanged(QSize(320, 240));
    });
    const double start = cpuMs();
    timer.start(intervalMs);
    while (ticks < kFrames)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return cpuMs() - start;
}

struct PlayCost {
    double cpuMs;
    int shownFrames;
    int wakes;
};

// Plays the clip to its end and counts the frames that the device showed: a
// tick of its timer that moved the position shows one.
PlayCost playAndCount(const QString& clip, QWidget& panel, bool mirrored, double speed)
{
    FfmpegMediaDevice device;
    device.setMirrored(mirrored);
    device.setSpeed(speed);
    device.open(clip, &panel);
    int shown = 0;
    int wakes = 0;
    int lastPosition = device.position();
    QObject::connect(device.findChild<QTimer*>(QStringLiteral("playTimer")), &QTimer::timeout, [&] {
        ++wakes;
        if (device.position() != lastPosition && device.position() < device.length())
            ++shown;
        lastPosition = device.position();
    });
    bool ended = false;
    const double start = cpuMs();
    device.play([&ended] { ended = true; });
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return {cpuMs() - start, shown, wakes};
}

// The device's work for one clip without sleeping: its play timer ticked at
// once, each time with the clock at the next frame's due time, and the frame
// painted before the next tick.
PlayCost playWithoutSleeping(const QString& clip, QWidget& panel, bool mirrored, double speed)
{
    FfmpegMediaDevice device;
    qint64 now = 0;
    device.setClock([&now] { return now; });
    device.setMirrored(mirrored);
    device.setSpeed(speed);
    device.open(clip, &panel);
    auto* timer = device.findChild<QTimer*>(QStringLiteral("playTimer"));
    const double nanosecondsPerFrame = 1e9 / (kFramesPerSecond * speed);
    bool ended = false;
    int wakes = 0;
    const double start = cpuMs();
    device.play([&ended] { ended = true; });
    while (!ended && wakes < 2 * kFrames) {
        ++wakes;
        now = std::llround(wakes * nanosecondsPerFrame);
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        QCoreApplication::processEvents();
    }
    const double cpu = cpuMs() - start;
    if (!ended) {
        std::fprintf(stderr, "bench_player: the clip did not end in %d ticks\n", wakes);
        std::exit(1);
    }
    return {cpu, kFrames - 1, wakes};
}

// CPU time of converting one decoded frame to the panel's size, as the
// device does for every frame it shows.
double conversionCpuMs(const QString& clip, FrameConverter::Mirroring mirroring)
{
    constexpr int kConversions = 500;
    auto decoder = ClipDecoder::open(clip);
    decoder->seekTo(kFrames / 2);
    FrameConverter converter;
    const double start = cpuMs();
    for (int i = 0; i < kConversions; ++i)
        converter.convert(decoder->frame(), QSize(320, 240), mirroring);
    return (cpuMs() - start) / kConversions;
}

void report(const char* what, double value, const char* unit)
{
    std::printf("  %-52s %9.3f %s\n", what, value, unit);
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    av_log_set_level(AV_LOG_ERROR);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const QString cases = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("abcdef");
    const auto wanted = [&cases](const char* letters) {
        return std::any_of(letters, letters + std::strlen(letters), [&cases](char c) { return cases.contains(QLatin1Char(c)); });
    };
    setWaitFunction([](int) {});

    QTemporaryDir folder;
    const QString plainClip = folder.filePath("book.mpg");
    writeClip(plainClip, {320, 240, kFramesPerSecond, ClipSpec::Codec::Mpeg1}, kFrames, drawSignFrame);
    const QString enciphered = folder.filePath("book.kvd");
    {
        TBlowfishVariant cipher;
        cipher.KeyFromPassphrase(QString::fromLatin1(kContentPassphrase));
        cipher.EncipherFile(plainClip, enciphered);
    }
    std::printf("bench_player: %d runs, clip %d frames 320 x 240 at %d fps, %lld bytes, platform %s\n", runs, kFrames,
                kFramesPerSecond, static_cast<long long>(QFile(plainClip).size()),
                qPrintable(QGuiApplication::platformName()));

    QWidget panel;
    panel.resize(320, 240);
    panel.show();
    (void)QTest::qWaitForWindowExposed(&panel);

    // (a) decipher + open + first frame drawn.
    if (wanted("a")) {
        std::vector<double> decipher, open, draw, total;
        FfmpegMediaDevice device;
        for (int run = 0; run < runs + 1; ++run) {
            const QString copy = folder.filePath(QStringLiteral("copy%1.mpg").arg(run));
            QElapsedTimer clock;
            clock.start();
            DecryptContentFile(QString::fromLatin1(kContentPassphrase), enciphered, copy);
            const double deciphered = clock.nsecsElapsed() / 1e6;
            device.open(copy, &panel);
            const double opened = clock.nsecsElapsed() / 1e6;
            panel.repaint();
            const double drawn = clock.nsecsElapsed() / 1e6;
            device.close();
            if (run == 0)
                continue;  // the first run warms the caches and the decoder tables
            decipher.push_back(deciphered);
            open.push_back(opened - deciphered);
            draw.push_back(drawn - opened);
            total.push_back(drawn);
        }
        std::printf("(a) word chosen to first frame drawn (the fixed 100 ms wait left out), medians:\n");
        report("decipher", medianOf(decipher), "ms");
        report("open (packet scan + first frame decoded)", medianOf(open), "ms");
        report("first paint", medianOf(draw), "ms");
        report("total (target < 30 ms)", medianOf(total), "ms");
    }

    // (b) CPU time: play to the end against a plain decode loop.
    if (wanted("b")) {
        std::vector<double> play, decode, wall, command, floor;
        for (int run = 0; run < runs; ++run) {
            command.push_back(ffmpegCommandCpuMs(plainClip));
            floor.push_back(wakeAndPaintCpuMs(panel));

            const double decodeStart = cpuMs();
            if (plainDecode(plainClip) != kFrames)
                std::printf("  warning: the plain loop did not decode %d frames\n", kFrames);
            decode.push_back(cpuMs() - decodeStart);

            playToTheEnd(plainClip, panel, play, wall);
        }
        const double playMs = medianOf(play);
        const double decodeMs = medianOf(decode);
        std::printf("(b) CPU time of one clip, medians:\n");
        report("plain decode loop (open + decode every frame)", decodeMs, "ms CPU");
        report("play to the end (open + play + draw every frame)", playMs, "ms CPU");
        report("play wall time (clip lasts 2000 ms)", medianOf(wall), "ms");
        const double floorMs = medianOf(floor);
        report("floor: wake at 25 fps and paint, no decoding", floorMs, "ms CPU");
        report("ratio play / plain decode loop (first target <= 2.00)", playMs / decodeMs, "");
        report("play - floor", playMs - floorMs, "ms CPU");
        report("ratio (play - floor) / plain decode loop (target <= 2.00)", (playMs - floorMs) / decodeMs, "");
        const double commandMs = medianOf(command);
        if (commandMs > 0) {
            report("ffmpeg -i CLIP -f null - (child process)", commandMs, "ms CPU");
            report("ratio play / ffmpeg command (target <= 2.00)", playMs / commandMs, "");
        } else {
            std::printf("  the ffmpeg command is not installed: no command reference\n");
        }
    }

    // (c) one slow-play step against one frame's decoding.
    if (wanted("c")) {
        TempFileList tempFiles;
        auto ownDevice = std::make_unique<FfmpegMediaDevice>();
        FfmpegMediaDevice& device = *ownDevice;
        ClipPlayer player(tempFiles, std::move(ownDevice));
        auto* progressTimer = player.findChild<QTimer*>(QStringLiteral("tmrMediaPlayerProgress"));
        auto* slowTimer = player.findChild<QTimer*>(QStringLiteral("tmrSlowPlay"));
        TrackBar bar(&panel);
        std::vector<double> steps, seeks, frames, backSeeks;
        for (int run = 0; run < runs; ++run) {
            player.SlowPlayClip(150, plainClip, &bar, &panel);
            // The steps are timed one by one: the timers stay quiet and each
            // step is the slow-play tick itself.
            progressTimer->stop();
            slowTimer->stop();
            while (player.position() < kFrames - 1) {
                QElapsedTimer clock;
                clock.start();
                QMetaObject::invokeMethod(slowTimer, "timeout", Qt::DirectConnection);
                steps.push_back(clock.nsecsElapsed() / 1e6);
            }
            for (int position = kFrames - 2; position > 0; position -= 7) {
                QElapsedTimer clock;
                clock.start();
                device.seek(position);
                backSeeks.push_back(clock.nsecsElapsed() / 1e6);
                clock.restart();
                device.seek(position + 1);
                seeks.push_back(clock.nsecsElapsed() / 1e6);
            }
            auto decoder = ClipDecoder::open(plainClip);
            for (;;) {
                QElapsedTimer clock;
                clock.start();
                if (!decoder->decodeNext())
                    break;
                frames.push_back(clock.nsecsElapsed() / 1e6);
            }
        }
        const double frameMs = medianOf(frames);
        std::printf("(c) slow play, medians per step:\n");
        report("one frame's decoding (read on)", frameMs, "ms");
        report("device seek(position + 1) (decode + scale)", medianOf(seeks), "ms");
        report("player's slow-play tick (seek + repaint + events)", medianOf(steps), "ms");
        report("device seek backwards (from a key frame), for contrast", medianOf(backSeeks), "ms");
        report("ratio seek(position + 1) / one frame's decoding", medianOf(seeks) / frameMs, "");
    }

    // (d) mirror and speed against plain play, per shown frame. The player
    // of (c) took its clip away with its temporary files: a copy plays here.
    // The three ways take turns in each run, each starting first in turn.
    if (wanted("de")) {
        const QString clip = folder.filePath("book-again.mpg");
        writeClip(clip, {320, 240, kFramesPerSecond, ClipSpec::Codec::Mpeg1}, kFrames, drawSignFrame);
        struct Way {
            const char* name;
            bool mirrored;
            double speed;
            std::vector<double> perFrame;
            std::vector<double> frames;
            std::vector<double> wakes;
        };
        Way ways[] = {{"plain", false, 1.0, {}, {}, {}},
                      {"mirrored", true, 1.0, {}, {}, {}},
                      {"at 0.5x", false, 0.5, {}, {}, {}}};
        std::vector<double> plainConversion, mirroredConversion, floor40, floor80;
        for (int run = 0; run < runs; ++run) {
            plainConversion.push_back(conversionCpuMs(clip, FrameConverter::Mirroring::None));
            mirroredConversion.push_back(conversionCpuMs(clip, FrameConverter::Mirroring::LeftToRight));
            floor40.push_back(wakeAndPaintCpuMs(panel, 40) / kFrames);
            floor80.push_back(wakeAndPaintCpuMs(panel, 80) / kFrames);
            for (int turn = 0; turn < 3; ++turn) {
                Way& way = ways[(run + turn) % 3];
                const PlayCost cost = playAndCount(clip, panel, way.mirrored, way.speed);
                way.perFrame.push_back(cost.cpuMs / std::max(1, cost.shownFrames));
                way.frames.push_back(cost.shownFrames);
                way.wakes.push_back(cost.wakes);
            }
        }
        std::printf("(d) play plain, mirrored and at half speed (open included), per shown frame:\n");
        report("one frame's conversion to 320 x 240, plain (median)", medianOf(plainConversion), "ms CPU");
        report("one frame's conversion to 320 x 240, mirrored (median)", medianOf(mirroredConversion), "ms CPU");
        report("floor: one wake and paint every 40 ms, no decoding (median)", medianOf(floor40), "ms CPU");
        report("floor: one wake and paint every 80 ms, no decoding (median)", medianOf(floor80), "ms CPU");
        const double plainMedian = medianOf(ways[0].perFrame);
        const double plainBest = *std::min_element(ways[0].perFrame.begin(), ways[0].perFrame.end());
        for (const Way& way : ways) {
            const QString name = QString::fromLatin1(way.name);
            const double best = *std::min_element(way.perFrame.begin(), way.perFrame.end());
            report(qPrintable(QStringLiteral("%1, %2 frames shown in %3 wakes: median")
                                  .arg(name)
                                  .arg(medianOf(way.frames))
                                  .arg(medianOf(way.wakes))),
                   medianOf(way.perFrame), "ms CPU");
            report(qPrintable(QStringLiteral("%1: best run").arg(name)), best, "ms CPU");
            if (&way == &ways[0])
                continue;
            report(qPrintable(QStringLiteral("ratio %1 / plain, medians (target <= 1.10)").arg(name)),
                   medianOf(way.perFrame) / plainMedian, "");
            report(qPrintable(QStringLiteral("ratio %1 / plain, best runs").arg(name)), best / plainBest, "");
            std::vector<double> ratios;
            for (int run = 0; run < runs; ++run)
                ratios.push_back(way.perFrame[run] / ways[0].perFrame[run]);
            report(qPrintable(QStringLiteral("ratio %1 / plain within each run, median").arg(name)), medianOf(ratios), "");
        }

        // (e) the same without sleeping, several plays a turn.
        constexpr int kPlaysPerTurn = 10;
        for (Way& way : ways)
            way.perFrame.clear();
        for (int run = 0; run < runs; ++run) {
            for (int turn = 0; turn < 3; ++turn) {
                Way& way = ways[(run + turn) % 3];
                for (int play = 0; play < kPlaysPerTurn; ++play) {
                    const PlayCost cost = playWithoutSleeping(clip, panel, way.mirrored, way.speed);
                    way.perFrame.push_back(cost.cpuMs / cost.shownFrames);
                }
            }
        }
        std::printf("(e) the same without sleeping (play timer ticked at once, clock at each due time), per shown frame:\n");
        const double plainWork = medianOf(ways[0].perFrame);
        for (const Way& way : ways) {
            report(qPrintable(QStringLiteral("%1 (median of %2 plays)").arg(QString::fromLatin1(way.name)).arg(way.perFrame.size())),
                   medianOf(way.perFrame), "ms CPU");
            if (&way != &ways[0])
                report(qPrintable(QStringLiteral("ratio %1 / plain (target <= 1.10)").arg(QString::fromLatin1(way.name))),
                       medianOf(way.perFrame) / plainWork, "");
        }
    }

    // (f) high definition, as a word in the Tutor's panel.
    if (wanted("f")) {
        const QString hdClip = folder.filePath("hd.mp4");
        const double made = ffmpegCpuMs({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-t", "4", "-c:v",
                                         "libx264", "-pix_fmt", "yuv420p", "-y", hdClip});
        if (made < 0) {
            std::printf("(f) skipped: the ffmpeg command is not installed or cannot make the clip\n");
            return 0;
        }
        QWidget tutorPanel;
        tutorPanel.resize(274, 209);
        tutorPanel.show();
        (void)QTest::qWaitForWindowExposed(&tutorPanel);
        const QSize picture = VideoSurface(&tutorPanel, [](QImage&) {}).pictureRect(QSize(1920, 1080)).size();
        const QString scale = QStringLiteral("scale=%1:%2").arg(picture.width()).arg(picture.height());
        std::vector<double> play, command, wall;
        for (int run = 0; run < runs; ++run) {
            command.push_back(ffmpegCpuMs({"-i", hdClip, "-vf", scale, "-f", "null", "-"}));
            playToTheEnd(hdClip, tutorPanel, play, wall);
        }
        const double playMs = medianOf(play);
        const double commandMs = medianOf(command);
        std::printf("(f) a 4 s 1920 x 1080 H.264 clip in a %d x %d panel (picture %d x %d), medians:\n",
                    tutorPanel.width(), tutorPanel.height(), picture.width(), picture.height());
        report("play to the end (open + play + draw), all threads", playMs, "ms CPU");
        report("play wall time (clip lasts 4000 ms)", medianOf(wall), "ms");
        report(qPrintable(QStringLiteral("ffmpeg -i CLIP -vf %1 -f null - (child process)").arg(scale)), commandMs,
               "ms CPU");
        report("ratio play / ffmpeg command (target <= 1.10)", playMs / commandMs, "");
    }
    return 0;
}
