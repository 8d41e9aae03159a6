#include "player/ClipDecoder.h"

#include "platform/AppError.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

[[noreturn]] void fail(const QString& message)
{
    throw AppError(message, ErrorKind::Media);
}

// A seek decodes forward from a key frame; reading on from the current frame
// is preferred while it costs no more than that.
constexpr int kReadOnAllowance = 2;

// From this many pixels a frame (1280 x 720) the decoder runs on threads.
constexpr std::int64_t kThreadedPixels = 1280 * 720;

}

std::unique_ptr<ClipDecoder> ClipDecoder::open(const QString& fileName)
{
    std::unique_ptr<ClipDecoder> decoder(new ClipDecoder(fileName));
    decoder->openInput();
    decoder->openDecoder();
    decoder->scanPackets();
    if (decoder->m_frameCount == 0)
        fail(QStringLiteral("The clip \"%1\" holds no video frames.").arg(fileName));
    decoder->rewindTo(decoder->m_keyFrames.front());
    if (!decoder->decodeNext())
        fail(QStringLiteral("The video of the clip \"%1\" cannot be decoded.").arg(fileName));
    return decoder;
}

ClipDecoder::ClipDecoder(const QString& fileName)
    : m_fileName(fileName), m_packet(av_packet_alloc()), m_scratch(av_frame_alloc()), m_frame(av_frame_alloc())
{
    if (!m_packet || !m_scratch || !m_frame)
        fail(QStringLiteral("Out of memory while opening the clip \"%1\".").arg(fileName));
}

ClipDecoder::~ClipDecoder() = default;

void ClipDecoder::openInput()
{
    AVFormatContext* input = nullptr;
    const QByteArray path = QFile::encodeName(m_fileName);
    const int opened = avformat_open_input(&input, path.constData(), nullptr, nullptr);
    if (opened < 0)
        fail(QStringLiteral("The clip \"%1\" cannot be opened: %2.").arg(m_fileName, errorText(opened)));
    m_input.reset(input);

    const int found = avformat_find_stream_info(m_input.get(), nullptr);
    if (found < 0)
        fail(QStringLiteral("The clip \"%1\" cannot be read: %2.").arg(m_fileName, errorText(found)));

    const char* format = m_input->iformat->name;
    m_seekByByte = std::strcmp(format, "mpeg") == 0 || std::strcmp(format, "mpegts") == 0
        || std::strcmp(format, "mpegvideo") == 0;

    m_streamIndex = av_find_best_stream(m_input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_streamIndex == AVERROR_DECODER_NOT_FOUND)
        fail(QStringLiteral("There is no decoder for the video of \"%1\".").arg(m_fileName));
    if (m_streamIndex < 0)
        fail(QStringLiteral("The file \"%1\" has no video stream.").arg(m_fileName));
}

void ClipDecoder::openDecoder()
{
    AVStream* stream = m_input->streams[m_streamIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        fail(QStringLiteral("There is no decoder for the video of \"%1\".").arg(m_fileName));
    m_codec.reset(avcodec_alloc_context3(codec));
    if (!m_codec || avcodec_parameters_to_context(m_codec.get(), stream->codecpar) < 0)
        fail(QStringLiteral("Out of memory while opening the clip \"%1\".").arg(m_fileName));
    m_codec->pkt_timebase = stream->time_base;
    // A small picture decodes far faster than it plays, on one thread and
    // with no frame held back. A large one uses FFmpeg's threads (one per
    // core, on frames or slices as the codec allows), so that it keeps up;
    // frame numbers come from timestamps, so a seek stays exact.
    const bool large = std::int64_t(stream->codecpar->width) * stream->codecpar->height >= kThreadedPixels;
    m_largeFrames = large;
    m_codec->thread_count = large ? 0 : 1;
    m_codec->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    const int opened = avcodec_open2(m_codec.get(), codec, nullptr);
    if (opened < 0)
        fail(QStringLiteral("The video of \"%1\" cannot be decoded: %2.").arg(m_fileName, errorText(opened)));

    m_timeBase = av_q2d(stream->time_base);
    const AVRational rate = av_guess_frame_rate(m_input.get(), stream, nullptr);
    if (rate.num > 0 && rate.den > 0)
        m_framesPerSecond = av_q2d(rate);

    const int width = stream->codecpar->width;
    const int height = stream->codecpar->height;
    if (width <= 0 || height <= 0)
        fail(QStringLiteral("The video of \"%1\" has no picture size.").arg(m_fileName));
    const AVRational aspect = av_guess_sample_aspect_ratio(m_input.get(), stream, nullptr);
    const double widthScale = aspect.num > 0 && aspect.den > 0 ? av_q2d(aspect) : 1.0;
    m_displaySize = QSize(std::max(1, static_cast<int>(std::lround(width * widthScale))), height);
}

// One pass over the packets without decoding: the frame count (the muxer
// states none for program streams) and where the key frames lie.
void ClipDecoder::scanPackets()
{
    std::int64_t firstPosition = -1;
    int withTimestamp = 0;
    std::int64_t smallestTimestamp = INT64_MAX;
    std::vector<std::pair<std::int64_t, std::int64_t>> keys;  // byte position, timestamp
    while (av_read_frame(m_input.get(), m_packet.get()) >= 0) {
        if (m_packet->stream_index == m_streamIndex) {
            ++m_frameCount;
            if (firstPosition < 0)
                firstPosition = std::max<std::int64_t>(m_packet->pos, 0);
            if (m_packet->pts != AV_NOPTS_VALUE) {
                ++withTimestamp;
                smallestTimestamp = std::min(smallestTimestamp, m_packet->pts);
            }
            if ((m_packet->flags & AV_PKT_FLAG_KEY) && m_packet->pos >= 0 && m_packet->pts != AV_NOPTS_VALUE)
                keys.emplace_back(m_packet->pos, m_packet->pts);
        }
        av_packet_unref(m_packet.get());
    }

    const std::int64_t streamStart = m_input->streams[m_streamIndex]->start_time;
    if (smallestTimestamp != INT64_MAX)
        m_startTimestamp = smallestTimestamp;
    else if (streamStart != AV_NOPTS_VALUE)
        m_startTimestamp = streamStart;

    // Decoding from the first packet on reaches every frame, whatever the
    // key frame flags say.
    m_keyFrames.push_back({std::max<std::int64_t>(firstPosition, 0), m_startTimestamp, INT_MIN});
    // Where pictures carry no timestamps of their own (elementary streams),
    // the decoder's guesses lag behind; such clips are numbered by counting
    // from the start, and every seek back starts there.
    m_numberByTimestamp = m_frameCount > 0 && withTimestamp == m_frameCount;
    if (!m_numberByTimestamp)
        return;
    for (const auto& [position, timestamp] : keys) {
        const int frame = frameNumberOf(timestamp);
        if (frame > m_keyFrames.back().frame && position > m_keyFrames.back().bytePosition)
            m_keyFrames.push_back({position, timestamp, frame});
    }
}

void ClipDecoder::rewindTo(const KeyFrame& key)
{
    // MPEG program and transport streams have no index: a byte position is
    // the one exact way back to a key frame. Containers with an index land
    // on a key frame at or before a timestamp instead.
    int sought = m_seekByByte ? av_seek_frame(m_input.get(), -1, key.bytePosition, AVSEEK_FLAG_BYTE)
                              : av_seek_frame(m_input.get(), m_streamIndex, key.timestamp, AVSEEK_FLAG_BACKWARD);
    if (sought < 0 && !m_seekByByte && key.frame == INT_MIN)
        sought = av_seek_frame(m_input.get(), -1, key.bytePosition, AVSEEK_FLAG_BYTE);
    if (sought < 0)
        fail(QStringLiteral("Cannot seek in the clip \"%1\": %2.").arg(m_fileName, errorText(sought)));
    avcodec_flush_buffers(m_codec.get());
    m_draining = false;
    m_currentFrame = -1;
    m_lastDecoded = -1;
    for (WaitingFrame& waiting : m_waiting) {
        av_frame_unref(waiting.frame.get());
        m_spareFrames.push_back(std::move(waiting.frame));
    }
    m_waiting.clear();
}

bool ClipDecoder::readPacket()
{
    for (;;) {
        if (av_read_frame(m_input.get(), m_packet.get()) < 0)
            return false;
        if (m_packet->stream_index == m_streamIndex)
            return true;
        av_packet_unref(m_packet.get());
    }
}

// The next frame out of the codec into m_scratch, fed with packets as it
// asks for them.
bool ClipDecoder::receiveFrame()
{
    for (;;) {
        const int received = avcodec_receive_frame(m_codec.get(), m_scratch.get());
        if (received == 0) {
            const std::int64_t timestamp = m_scratch->best_effort_timestamp;
            m_lastDecoded = !m_numberByTimestamp || timestamp == AV_NOPTS_VALUE ? m_lastDecoded + 1
                                                                               : frameNumberOf(timestamp);
            ++m_decodedFrames;
            return true;
        }
        if (received != AVERROR(EAGAIN) || m_draining)
            return false;
        if (!readPacket()) {
            // The end of the file: let the decoder hand out what it holds.
            m_draining = true;
            avcodec_send_packet(m_codec.get(), nullptr);
            continue;
        }
        // A damaged packet is passed over; the decoder recovers at the next
        // picture it can use.
        avcodec_send_packet(m_codec.get(), m_packet.get());
        av_packet_unref(m_packet.get());
    }
}

bool ClipDecoder::decodeNext()
{
    if (!m_waiting.empty()) {
        WaitingFrame& next = m_waiting.front();
        av_frame_unref(m_frame.get());
        av_frame_move_ref(m_frame.get(), next.frame.get());
        m_currentFrame = next.number;
        m_spareFrames.push_back(std::move(next.frame));
        m_waiting.pop_front();
        return true;
    }
    if (!receiveFrame())
        return false;
    av_frame_unref(m_frame.get());
    av_frame_move_ref(m_frame.get(), m_scratch.get());
    m_currentFrame = m_lastDecoded;
    return true;
}

void ClipDecoder::readAhead(int frames)
{
    if (!m_waiting.empty() || m_largeFrames)
        return;
    while (static_cast<int>(m_waiting.size()) < frames && receiveFrame()) {
        FramePtr kept;
        if (m_spareFrames.empty()) {
            kept.reset(av_frame_alloc());
            if (!kept)
                fail(QStringLiteral("Out of memory while playing the clip \"%1\".").arg(m_fileName));
        } else {
            kept = std::move(m_spareFrames.back());
            m_spareFrames.pop_back();
        }
        av_frame_move_ref(kept.get(), m_scratch.get());
        m_waiting.push_back({std::move(kept), m_lastDecoded});
    }
}

void ClipDecoder::seekTo(int frame)
{
    const int target = std::clamp(frame, 0, m_frameCount - 1);
    if (target == m_currentFrame)
        return;
    const KeyFrame& key = keyFrameFor(target);
    const bool readOn = m_currentFrame >= 0 && target > m_currentFrame
        && target - m_currentFrame <= target - std::max(key.frame, 0) + kReadOnAllowance;
    if (!readOn)
        rewindTo(key);
    while (m_currentFrame < target && decodeNext()) {
    }
}

int ClipDecoder::frameNumberOf(std::int64_t timestamp) const
{
    return static_cast<int>(std::lround((timestamp - m_startTimestamp) * m_timeBase * m_framesPerSecond));
}

const ClipDecoder::KeyFrame& ClipDecoder::keyFrameFor(int frame) const
{
    // The last key frame at or before `frame`; the first entry stands before
    // every frame.
    auto after = std::upper_bound(m_keyFrames.begin(), m_keyFrames.end(), frame,
                                  [](int wanted, const KeyFrame& key) { return wanted < key.frame; });
    return *std::prev(after);
}
