/*
 * Each deleter hands its pointer to the matching FFmpeg release call when the owning unique_ptr
 * lets it go.
 */
#include "player/FfmpegHandles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

void InputContextDeleter::operator()(AVFormatContext* context) const
{
    // The close and free calls null the pointer they get; here that is only the deleter's own
    // copy.
    avformat_close_input(&context);
}

void CodecContextDeleter::operator()(AVCodecContext* context) const
{
    avcodec_free_context(&context);
}

void FrameDeleter::operator()(AVFrame* frame) const
{
    av_frame_free(&frame);
}

void PacketDeleter::operator()(AVPacket* packet) const
{
    av_packet_free(&packet);
}

void ScalerDeleter::operator()(SwsContext* context) const
{
    sws_freeContext(context);
}
