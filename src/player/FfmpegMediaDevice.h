#pragma once
// The media device on FFmpeg: plays MPEG-1 and MPEG-2 program streams, and
// anything else that libavformat opens with a video stream, in a panel.
//
// Decoding runs on the GUI thread. A precise timer wakes the device when the
// next frame is due by the clip's frame rate times the speed, measured
// against a clock from the start of play (or from the last change of speed).
// At full speed a device that falls behind decodes the frames it missed
// without showing them, so play never drifts from the clock; slower than
// that it shows every frame, and a late frame moves the schedule on instead.

#include "player/FrameConverter.h"
#include "player/MediaDevice.h"
#include "player/VideoSurface.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class ClipDecoder;

class FfmpegMediaDevice : public QObject, public MediaDevice {
    Q_OBJECT
public:
    // Nanoseconds from a fixed origin, never going back.
    using Clock = std::function<qint64()>;

    explicit FfmpegMediaDevice(QObject* parent = nullptr);
    ~FfmpegMediaDevice() override;

    // Replaces the monotonic clock that paces play; for tests, before play.
    // The timer that wakes the device is the child named "playTimer".
    void setClock(Clock clock);

    void open(const QString& fileName, QWidget* display) override;
    void close() override;
    bool isOpen() const override;
    void play(std::function<void()> onEnd) override;
    void stop() override;
    void seek(int position) override;
    int length() const override;
    int position() const override;
    void setMirrored(bool mirrored) override;
    void setSpeed(double speed) override;

    bool isMirrored() const { return m_mirrored; }
    double speed() const { return m_speed; }
    bool isPlaying() const { return m_playTimer->isActive(); }
    // The current frame at its display size as the clip holds it (never
    // mirrored); a null image when closed.
    QImage currentFrameImage();
    // The surface in the display panel while a clip is open.
    VideoSurface* surface() const { return m_surface; }
    // The decoder of the open clip, for measurements; null when closed.
    const ClipDecoder* decoder() const { return m_decoder.get(); }

private:
    void requireOpen() const;
    void playTick();
    void finishPlay();
    void showCurrentFrame();
    void writeCurrentFrame(QImage& target);
    double nanosecondsPerFrame() const;
    qint64 dueTime(int frame) const;
    int dueFrame(qint64 now) const;
    void sleepUntilNextFrame(qint64 now);

    std::unique_ptr<ClipDecoder> m_decoder;
    FrameConverter m_converter;
    FrameConverter m_exportConverter;
    QPointer<VideoSurface> m_surface;
    QTimer* m_playTimer;
    QElapsedTimer m_elapsed;
    Clock m_clock;
    std::function<void()> m_onEnd;
    int m_position = 0;
    bool m_mirrored = false;
    double m_speed = 1.0;
    // The schedule of play: frame m_anchorFrame was due at m_anchorTime, and
    // every later frame one frame time (divided by the speed) after the one
    // before. m_scheduledFrame is the last frame that the schedule reached.
    int m_anchorFrame = 0;
    qint64 m_anchorTime = 0;
    int m_scheduledFrame = 0;
};
