#pragma once
// The media device on FFmpeg: plays MPEG-1 and MPEG-2 program streams, and
// anything else that libavformat opens with a video stream, in a panel.
//
// Decoding runs on the GUI thread. A precise timer wakes the device when the
// next frame is due by the clip's frame rate, measured against a clock from
// the start of play; when the device falls behind it decodes the frames it
// missed without showing them, so play never drifts from the clock.

#include "player/FrameConverter.h"
#include "player/MediaDevice.h"
#include "player/VideoSurface.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class ClipDecoder;

class FfmpegMediaDevice : public QObject, public MediaDevice {
    Q_OBJECT
public:
    explicit FfmpegMediaDevice(QObject* parent = nullptr);
    ~FfmpegMediaDevice() override;

    void open(const QString& fileName, QWidget* display) override;
    void close() override;
    bool isOpen() const override;
    void play(std::function<void()> onEnd) override;
    void stop() override;
    void seek(int position) override;
    int length() const override;
    int position() const override;

    bool isPlaying() const { return m_playTimer.isActive(); }
    // The current frame at its display size; a null image when closed.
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

    std::unique_ptr<ClipDecoder> m_decoder;
    FrameConverter m_converter;
    FrameConverter m_exportConverter;
    QPointer<VideoSurface> m_surface;
    QTimer m_playTimer;
    QElapsedTimer m_clock;
    std::function<void()> m_onEnd;
    int m_position = 0;
    int m_playStartFrame = 0;
};
