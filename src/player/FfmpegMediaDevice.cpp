#include "player/FfmpegMediaDevice.h"

#include "platform/AppError.h"
#include "player/ClipDecoder.h"
#include "player/VideoSurface.h"

#include <algorithm>
#include <cmath>

FfmpegMediaDevice::FfmpegMediaDevice(QObject* parent) : QObject(parent)
{
    m_playTimer.setSingleShot(true);
    m_playTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_playTimer, &QTimer::timeout, this, &FfmpegMediaDevice::playTick);
}

FfmpegMediaDevice::~FfmpegMediaDevice()
{
    close();
}

void FfmpegMediaDevice::open(const QString& fileName, QWidget* display)
{
    close();
    m_decoder = ClipDecoder::open(fileName);
    m_position = 0;
    if (display) {
        m_surface = new VideoSurface(display);
        connect(m_surface, &VideoSurface::resized, this, &FfmpegMediaDevice::showCurrentFrame);
    }
    showCurrentFrame();
}

void FfmpegMediaDevice::close()
{
    m_playTimer.stop();
    m_onEnd = nullptr;
    delete m_surface;
    m_decoder.reset();
    m_position = 0;
}

bool FfmpegMediaDevice::isOpen() const
{
    return m_decoder != nullptr;
}

void FfmpegMediaDevice::play(std::function<void()> onEnd)
{
    requireOpen();
    if (m_position >= length())
        seek(0);
    m_onEnd = std::move(onEnd);
    m_playStartFrame = m_position;
    m_clock.start();
    m_playTimer.start(static_cast<int>(std::ceil(1000.0 / m_decoder->framesPerSecond())));
}

void FfmpegMediaDevice::stop()
{
    requireOpen();
    m_playTimer.stop();
    m_onEnd = nullptr;
}

void FfmpegMediaDevice::seek(int position)
{
    requireOpen();
    m_playTimer.stop();
    m_onEnd = nullptr;
    const int frames = length();
    m_position = std::clamp(position, 0, frames);
    m_decoder->seekTo(std::min(m_position, frames - 1));
    showCurrentFrame();
}

int FfmpegMediaDevice::length() const
{
    return m_decoder ? m_decoder->frameCount() : 0;
}

int FfmpegMediaDevice::position() const
{
    return m_decoder ? m_position : 0;
}

QImage FfmpegMediaDevice::currentFrameImage()
{
    if (!m_decoder)
        return {};
    return m_exportConverter.convert(m_decoder->frame(), m_decoder->displaySize());
}

void FfmpegMediaDevice::requireOpen() const
{
    if (!m_decoder)
        throw AppError(QStringLiteral("No MCI device open"), ErrorKind::Media);
}

// Shows the frame that the clock asks for, decoding but not showing the ones
// before it that are already late, and sleeps until the next one is due.
void FfmpegMediaDevice::playTick()
{
    const double framesPerSecond = m_decoder->framesPerSecond();
    const double elapsedMs = m_clock.nsecsElapsed() / 1e6;
    const int due = m_playStartFrame + static_cast<int>(elapsedMs * framesPerSecond / 1000.0);
    const int frames = length();
    if (due >= frames) {
        finishPlay();
        return;
    }
    if (due > m_decoder->currentFrame()) {
        // At the end of the file decodeNext returns at once; the last frame
        // then stays until the clip's time is up.
        while (m_decoder->currentFrame() < due && m_decoder->decodeNext()) {
        }
        m_position = std::clamp(m_decoder->currentFrame(), 0, frames - 1);
        showCurrentFrame();
    }
    const int next = std::max(m_decoder->currentFrame(), due) + 1;
    const double nextMs = (next - m_playStartFrame) * 1000.0 / framesPerSecond;
    m_playTimer.start(std::max(0, static_cast<int>(std::ceil(nextMs - elapsedMs))));
}

void FfmpegMediaDevice::finishPlay()
{
    m_playTimer.stop();
    m_position = length();
    // The handler may close or reopen the device; nothing here runs after it.
    const std::function<void()> onEnd = std::exchange(m_onEnd, nullptr);
    if (onEnd)
        onEnd();
}

void FfmpegMediaDevice::showCurrentFrame()
{
    if (!m_surface || !m_decoder)
        return;
    const QSize frameSize = m_decoder->displaySize();
    const QSize pictureSize = m_surface->pictureRect(frameSize).size();
    m_surface->showPicture(m_converter.convert(m_decoder->frame(), pictureSize), frameSize);
}
