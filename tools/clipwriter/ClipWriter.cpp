/*
 * Encodes pictures drawn by the caller into an MPEG-1 or MPEG-2 program stream with FFmpeg.
 * writeClip drives a Writer in a fixed order. open() sets up the muxer, encoder, stream, output
 * file, frame and colour converter. writeFrame() converts each picture to YUV 4:2:0 and feeds it
 * to the encoder, and finish() drains the encoder and writes the trailer. Each FFmpeg object sits
 * in a unique_ptr with a matching deleter, so a throw at any step frees what was made, and
 * writeClip then removes any file the writer created.
 */
#include "ClipWriter.h"

#include "platform/AppError.h"

#include <QFile>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// The FFmpeg free functions take the pointer's address and null it, so each deleter passes the
// address of its local copy.
struct CodecContextDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct OutputContextDeleter {
    void operator()(AVFormatContext* context) const
    {
        // pb is set only once avio_open has succeeded, so a context that failed earlier is freed
        // without closing. After finish(), avio_closep has already nulled it.
        if (context->pb)
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerDeleter {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextDeleter>;
using OutputContextPtr = std::unique_ptr<AVFormatContext, OutputContextDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerDeleter>;

// A fixed quantiser keeps the pictures sharp whatever the content, and makes
// the size of a clip depend only on its pictures.
constexpr int kQuantiser = 4;
// The muxer is told 15 Mbit/s as both the peak and the average rate.
constexpr int64_t kPeakBitRate = 15'000'000;
// This is 230 KiB in bits: 230 × 1024 × 8 = 1,884,160.
constexpr int kDecoderBufferBits = 230 * 1024 * 8;

QString errorText(int code)
{
    // The buffer is zero-filled, so the text stays empty if av_strerror has no description for the
    // code.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

[[noreturn]] void fail(const QString& path, const QString& what)
{
    throw AppError(QStringLiteral("Cannot write the clip \"%1\": %2.").arg(path, what), ErrorKind::InputOutput);
}

void check(int code, const QString& path, const char* step)
{
    // FFmpeg reports errors as negative codes; zero and positive results pass.
    if (code < 0)
        fail(path, QStringLiteral("%1 failed (%2)").arg(QString::fromLatin1(step), errorText(code)));
}

class Writer {
public:
    Writer(const QString& path, const ClipSpec& format) : m_path(path), m_format(format) {}

    void open();
    void writeFrame(const QImage& picture, int index);
    void finish();
    bool createdFile() const { return m_createdFile; }

private:
    void describeBuffer();
    void encode(const AVFrame* frame);

    QString m_path;
    ClipSpec m_format;
    OutputContextPtr m_output;
    CodecContextPtr m_encoder;
    AVStream* m_stream = nullptr;
    FramePtr m_frame;
    PacketPtr m_packet;
    ScalerPtr m_scaler;
    bool m_createdFile = false;
};

void Writer::open()
{
    // Sizes must lie between 16 and 4095 and be even in both directions, because 4:2:0 halves the
    // chroma planes both ways. For example, 320 x 240 passes and 321 x 240 is rejected.
    if (m_format.width < 16 || m_format.height < 16 || m_format.width > 4095 || m_format.height > 4095
        || m_format.width % 2 || m_format.height % 2)
        fail(m_path, QStringLiteral("unsupported picture size %1 x %2").arg(m_format.width).arg(m_format.height));

    AVFormatContext* output = nullptr;
    const QByteArray fileName = QFile::encodeName(m_path);
    // The "mpeg" name selects the program-stream muxer whatever the file's extension.
    check(avformat_alloc_output_context2(&output, nullptr, "mpeg", fileName.constData()), m_path,
          "creating the muxer");
    m_output.reset(output);
    m_output->flags |= AVFMT_FLAG_BITEXACT;

    const AVCodecID codecId = m_format.codec == ClipSpec::Codec::Mpeg1 ? AV_CODEC_ID_MPEG1VIDEO : AV_CODEC_ID_MPEG2VIDEO;
    const AVCodec* codec = avcodec_find_encoder(codecId);
    if (!codec)
        fail(m_path, QStringLiteral("no MPEG video encoder"));
    m_encoder.reset(avcodec_alloc_context3(codec));
    m_encoder->width = m_format.width;
    m_encoder->height = m_format.height;
    m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // A time base of 1/fps makes each frame's index its timestamp: at 25 fps, frame 25 falls at
    // one second.
    m_encoder->time_base = AVRational{1, m_format.framesPerSecond};
    m_encoder->framerate = AVRational{m_format.framesPerSecond, 1};
    // A group of 12 pictures with up to two B-pictures between references; the B-pictures are why
    // finish() must drain the encoder.
    m_encoder->gop_size = 12;
    m_encoder->max_b_frames = 2;
    // One thread, together with the bit-exact flags, keeps the bytes the same for the same frames.
    m_encoder->thread_count = 1;
    m_encoder->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
    // With QSCALE set, the encoder uses global_quality as a fixed quantiser, and FF_QP2LAMBDA
    // turns quantiser 4 into lambda units.
    m_encoder->global_quality = FF_QP2LAMBDA * kQuantiser;
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int opened = avcodec_open2(m_encoder.get(), codec, nullptr);
    if (opened < 0)
        fail(m_path, QStringLiteral("the encoder refuses %1 x %2 at %3 frames per second (%4)")
                         .arg(m_format.width)
                         .arg(m_format.height)
                         .arg(m_format.framesPerSecond)
                         .arg(errorText(opened)));

    m_stream = avformat_new_stream(m_output.get(), nullptr);
    if (!m_stream)
        fail(m_path, QStringLiteral("no memory for the video stream"));
    // The stream starts with the encoder's time base. encode() still rescales every packet,
    // because the muxer may change the stream's time base when it writes the header.
    m_stream->time_base = m_encoder->time_base;
    check(avcodec_parameters_from_context(m_stream->codecpar, m_encoder.get()), m_path, "describing the stream");
    describeBuffer();

    check(avio_open(&m_output->pb, fileName.constData(), AVIO_FLAG_WRITE), m_path, "opening the file");
    // This is set only after avio_open has succeeded, so writeClip deletes only a file this writer
    // opened.
    m_createdFile = true;
    check(avformat_write_header(m_output.get(), nullptr), m_path, "writing the header");

    m_frame.reset(av_frame_alloc());
    m_packet.reset(av_packet_alloc());
    if (!m_frame || !m_packet)
        fail(m_path, QStringLiteral("out of memory"));
    m_frame->format = m_encoder->pix_fmt;
    m_frame->width = m_format.width;
    m_frame->height = m_format.height;
    // An alignment of 0 lets FFmpeg choose the row alignment of the planes.
    check(av_frame_get_buffer(m_frame.get(), 0), m_path, "allocating a frame");

    // Source and target have the same size, so the converter only changes Qt's RGB32 pixels into
    // YUV 4:2:0.
    m_scaler.reset(sws_getContext(m_format.width, m_format.height, AV_PIX_FMT_RGB32, m_format.width, m_format.height,
                                  AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr,
                                  nullptr, nullptr));
    if (!m_scaler)
        fail(m_path, QStringLiteral("no colour converter"));
}

// With a fixed quantiser the encoder states no bit rate, and the muxer would
// then plan its packets for a rate far below what the pictures need. A
// generous peak rate and the usual decoder buffer keep the muxer's model of
// the decoder from running dry.
void Writer::describeBuffer()
{
    size_t size = 0;
    // size receives the allocated size of the structure, which the side data must be given.
    AVCPBProperties* properties = av_cpb_properties_alloc(&size);
    if (!properties)
        fail(m_path, QStringLiteral("out of memory"));
    properties->max_bitrate = kPeakBitRate;
    properties->avg_bitrate = kPeakBitRate;
    properties->buffer_size = kDecoderBufferBits;
    // On success the stream takes ownership of the properties; on failure it does not, so they are
    // freed here.
    if (av_stream_add_side_data(m_stream, AV_PKT_DATA_CPB_PROPERTIES, reinterpret_cast<uint8_t*>(properties), size)
        < 0) {
        av_free(properties);
        fail(m_path, QStringLiteral("out of memory"));
    }
    // The rate is also set on the stream parameters, so the muxer sees a rate there too.
    m_stream->codecpar->bit_rate = kPeakBitRate;
}

void Writer::writeFrame(const QImage& picture, int index)
{
    if (picture.isNull())
        fail(m_path, QStringLiteral("frame %1 has no picture").arg(index));
    // Pictures are converted to RGB32 to match the converter's source format. Other sizes are
    // stretched without keeping the aspect ratio; for example, 640 x 480 is halved in both
    // directions.
    QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.size() != QSize(m_format.width, m_format.height))
        rgb = rgb.scaled(m_format.width, m_format.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The encoder may still hold a reference to the previous picture.
    check(av_frame_make_writable(m_frame.get()), m_path, "preparing a frame");
    const uint8_t* source[1] = {rgb.constBits()};
    const int sourceStride[1] = {static_cast<int>(rgb.bytesPerLine())};
    // All rows, from 0 to the height, are converted in one call.
    sws_scale(m_scaler.get(), source, sourceStride, 0, m_format.height, m_frame->data, m_frame->linesize);
    m_frame->pts = index;
    // Setting the quality on each frame makes every picture use the fixed quantiser.
    m_frame->quality = m_encoder->global_quality;
    encode(m_frame.get());
}

void Writer::encode(const AVFrame* frame)
{
    // The null frame passed by finish() puts the encoder into draining, and later receive calls
    // end with AVERROR_EOF.
    check(avcodec_send_frame(m_encoder.get(), frame), m_path, "encoding");
    for (;;) {
        const int received = avcodec_receive_packet(m_encoder.get(), m_packet.get());
        // EAGAIN means the encoder needs more input and EOF means it is fully drained; both end
        // the loop without error.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        check(received, m_path, "encoding");
        av_packet_rescale_ts(m_packet.get(), m_encoder->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        // The interleaved write takes over the packet's data, so the same packet can be reused for
        // the next receive.
        check(av_interleaved_write_frame(m_output.get(), m_packet.get()), m_path, "writing");
    }
}

void Writer::finish()
{
    // The empty frame flushes the B-pictures that the encoder still holds.
    encode(nullptr);
    check(av_write_trailer(m_output.get()), m_path, "writing the trailer");
    // The file is closed here so that a close error is reported; avio_closep leaves pb null, so
    // the deleter does not close it again.
    check(avio_closep(&m_output->pb), m_path, "closing the file");
}

}

void writeClip(const QString& path, const ClipSpec& format, int frameCount,
               const std::function<QImage(int frame)>& drawFrame)
{
    // This is checked before a Writer exists, so no file is created for an empty clip.
    if (frameCount < 1)
        fail(path, QStringLiteral("a clip needs at least one frame"));
    Writer writer(path, format);
    try {
        writer.open();
        // drawFrame is called exactly once for each index, in order from 0 to frameCount - 1.
        for (int index = 0; index < frameCount; ++index)
            writer.writeFrame(drawFrame(index), index);
        writer.finish();
    } catch (...) {
        // A half-written clip would be mistaken for a broken one later.
        if (writer.createdFile())
            QFile::remove(path);
        throw;
    }
}
