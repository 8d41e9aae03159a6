#pragma once
// Reads the video of one clip file frame by frame, in display order, and
// moves to any frame exactly. It knows nothing of widgets or time: the media
// device decides when a frame is wanted and how it is shown.
//
// Frames are numbered from 0 in display order. The number of a decoded frame
// comes from its timestamp relative to the first frame, so that a frame keeps
// its number however it was reached (read on, or sought to). Streams whose
// pictures lack timestamps are numbered by counting from the start instead.
//
// Opening scans the packets of the file once, without decoding, to count the
// frames and to list where the key frames lie. A seek goes to the last key
// frame at or before the wanted frame by byte position, then decodes forward.
//
// Not thread-safe; one thread uses a decoder at a time.

#include "player/FfmpegHandles.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class ClipDecoder {
public:
    // Throws AppError (ErrorKind::Media) when the file cannot be opened, has
    // no video stream that can be decoded, or holds no frame.
    static std::unique_ptr<ClipDecoder> open(const QString& fileName);
    ~ClipDecoder();

    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    int frameCount() const { return m_frameCount; }
    double framesPerSecond() const { return m_framesPerSecond; }
    // The size the picture should be shown at: the coded size with the
    // pixels' aspect ratio applied to the width.
    QSize displaySize() const { return m_displaySize; }

    // Decodes the next frame in display order. False at the end of the clip;
    // the current frame then stays what it was.
    bool decodeNext();
    // When no frame is kept waiting, decodes up to `frames` of the next ones
    // at once and keeps them for decodeNext. Played one per wake, a frame
    // finds the decoder's code and tables gone from the caches; a few at a
    // time pay that once. Large frames, which decode on threads that already
    // work ahead, are not kept.
    void readAhead(int frames);
    // Makes `frame` (clamped to the clip) the current frame, exactly. Moving
    // forward by a few frames reads on without going back to a key frame.
    void seekTo(int frame);

    // The last decoded frame and its number; -1 and null before the first.
    int currentFrame() const { return m_currentFrame; }
    const AVFrame* frame() const { return m_frame.get(); }

    // How many frames the decoder has delivered since opening, counting
    // those passed over while seeking. For measurements.
    std::int64_t decodedFrames() const { return m_decodedFrames; }

private:
    struct KeyFrame {
        std::int64_t bytePosition;
        std::int64_t timestamp;
        int frame;
    };

    explicit ClipDecoder(const QString& fileName);
    void openInput();
    void openDecoder();
    void scanPackets();
    void rewindTo(const KeyFrame& key);
    bool readPacket();
    bool receiveFrame();
    int frameNumberOf(std::int64_t timestamp) const;
    const KeyFrame& keyFrameFor(int frame) const;

    QString m_fileName;
    InputContextPtr m_input;
    CodecContextPtr m_codec;
    PacketPtr m_packet;
    FramePtr m_scratch;
    FramePtr m_frame;
    struct WaitingFrame {
        FramePtr frame;
        int number;
    };
    std::deque<WaitingFrame> m_waiting;
    std::vector<FramePtr> m_spareFrames;
    int m_streamIndex = -1;
    double m_timeBase = 0;
    std::int64_t m_startTimestamp = 0;
    double m_framesPerSecond = 25;
    QSize m_displaySize;
    int m_frameCount = 0;
    std::vector<KeyFrame> m_keyFrames;
    int m_currentFrame = -1;
    // The number of the last frame out of the codec, waiting or current.
    int m_lastDecoded = -1;
    bool m_draining = false;
    bool m_seekByByte = true;
    bool m_numberByTimestamp = true;
    bool m_largeFrames = false;
    std::int64_t m_decodedFrames = 0;
};
