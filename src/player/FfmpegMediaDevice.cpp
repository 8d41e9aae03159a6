#include "player/FfmpegMediaDevice.h"

#include "platform/AppError.h"
#include "player/ClipDecoder.h"
#include "player/VideoSurface.h"

#include <algorithm>
#include <cmath>

namespace {
// Absorbs the rounding of a due time computed back from a frame number, so
// that a frame is due at its own time and not a nanosecond later.
constexpr double kFrameEpsilon = 1e-6;

// Frames decoded at once during play: 0.4 s at 25 frames a second, about a
// megabyte of 320 x 240 frames, which stays in the processor's cache. Many
// more no longer fit and cost more.
constexpr int kFramesReadAhead = 10;
}

FfmpegMediaDevice::FfmpegMediaDevice(QObject* parent)
    : QObject(parent), m_playTimer(new QTimer(this)), m_clock([this] { return m_elapsed.nsecsElapsed(); })
{
    m_elapsed.start();
    m_playTimer->setObjectName(QStringLiteral("playTimer"));
    m_playTimer->setSingleShot(true);
    m_playTimer->setTimerType(Qt::PreciseTimer);
    connect(m_playTimer, &QTimer::timeout, this, &FfmpegMediaDevice::playTick);
}

FfmpegMediaDevice::~FfmpegMediaDevice()
{
    close();
}

void FfmpegMediaDevice::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void FfmpegMediaDevice::open(const QString& fileName, QWidget* display)
{
    close();
    m_decoder = ClipDecoder::open(fileName);
    m_position = 0;
    if (display) {
        m_surface = new VideoSurface(display, [this](QImage& target) { writeCurrentFrame(target); });
    }
    showCurrentFrame();
}

void FfmpegMediaDevice::close()
{
    m_playTimer->stop();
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
    const qint64 now = m_clock();
    m_anchorFrame = m_position;
    m_anchorTime = now;
    m_scheduledFrame = m_position;
    sleepUntilNextFrame(now);
}

void FfmpegMediaDevice::stop()
{
    requireOpen();
    m_playTimer->stop();
    m_onEnd = nullptr;
}

void FfmpegMediaDevice::seek(int position)
{
    requireOpen();
    m_playTimer->stop();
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

void FfmpegMediaDevice::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    showCurrentFrame();
}

// During play the schedule starts again from the frame on show, keeping the
// share of its time that has passed, so the picture goes on without a jump.
void FfmpegMediaDevice::setSpeed(double speed)
{
    if (!(speed > 0 && speed <= 1))
        throw AppError(QStringLiteral("%1 is not a speed of play.").arg(speed), ErrorKind::Media);
    if (speed == m_speed)
        return;
    if (!isPlaying()) {
        m_speed = speed;
        return;
    }
    const qint64 now = m_clock();
    const double passed = std::clamp((now - dueTime(m_scheduledFrame)) / nanosecondsPerFrame(), 0.0, 1.0);
    m_speed = speed;
    m_anchorFrame = m_scheduledFrame;
    m_anchorTime = now - static_cast<qint64>(passed * nanosecondsPerFrame());
    sleepUntilNextFrame(now);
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

// Shows the frame that the clock asks for and sleeps until the next one is
// due. At full speed the frames before it that are already late are decoded
// but not shown; slower, the next frame is shown however late it is.
void FfmpegMediaDevice::playTick()
{
    const qint64 now = m_clock();
    int due = std::max(dueFrame(now), m_scheduledFrame);
    if (m_speed < 1 && due > m_scheduledFrame + 1) {
        due = m_scheduledFrame + 1;
        m_anchorFrame = due;
        m_anchorTime = now;
    }
    const int frames = length();
    if (due >= frames) {
        finishPlay();
        return;
    }
    m_scheduledFrame = due;
    if (due > m_decoder->currentFrame()) {
        m_decoder->readAhead(kFramesReadAhead);
        // At the end of the file decodeNext returns at once; the last frame
        // then stays until the clip's time is up.
        while (m_decoder->currentFrame() < due && m_decoder->decodeNext()) {
        }
        m_position = std::clamp(m_decoder->currentFrame(), 0, frames - 1);
        showCurrentFrame();
    }
    sleepUntilNextFrame(now);
}

double FfmpegMediaDevice::nanosecondsPerFrame() const
{
    return 1e9 / (m_decoder->framesPerSecond() * m_speed);
}

qint64 FfmpegMediaDevice::dueTime(int frame) const
{
    return m_anchorTime + static_cast<qint64>(std::ceil((frame - m_anchorFrame) * nanosecondsPerFrame()));
}

int FfmpegMediaDevice::dueFrame(qint64 now) const
{
    return m_anchorFrame + static_cast<int>(std::floor((now - m_anchorTime) / nanosecondsPerFrame() + kFrameEpsilon));
}

void FfmpegMediaDevice::sleepUntilNextFrame(qint64 now)
{
    const double waitMs = (dueTime(m_scheduledFrame + 1) - now) / 1e6;
    m_playTimer->start(std::max(0, static_cast<int>(std::ceil(waitMs))));
}

void FfmpegMediaDevice::finishPlay()
{
    m_playTimer->stop();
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
    m_surface->frameChanged(m_decoder->displaySize());
}

// The surface lives only while a clip is open, so a decoder is there.
void FfmpegMediaDevice::writeCurrentFrame(QImage& target)
{
    const auto mirroring = m_mirrored ? FrameConverter::Mirroring::LeftToRight : FrameConverter::Mirroring::None;
    m_converter.convertInto(target, m_decoder->frame(), target.size(), mirroring);
}
