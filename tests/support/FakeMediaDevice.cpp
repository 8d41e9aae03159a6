/*
 * Stands in for a clip device in player tests. Each call is logged by name before any check, so
 * calls that throw still appear in calls(). Open resets the state and can be scripted to fail.
 * Play, Stop and Seek throw the "No MCI device open" media error on a closed device, and
 * finishPlay ends a play by running the stored end handler once.
 */
#include "FakeMediaDevice.h"

#include "platform/AppError.h"

#include <algorithm>

void FakeMediaDevice::Open(const QString& fileName, QWidget* display)
{
    m_calls.append(QStringLiteral("Open ") + fileName);
    // The state is cleared before the scripted failure, so a failed Open leaves the device closed
    // with no display.
    m_open = false;
    m_playing = false;
    m_display = nullptr;
    if (!m_openFailure.isEmpty())
        throw AppError(m_openFailure, ErrorKind::Media);
    m_open = true;
    m_display = display;
    m_position = 0;
}

void FakeMediaDevice::Close()
{
    m_calls.append(QStringLiteral("Close"));
    m_open = false;
    m_playing = false;
    m_display = nullptr;
    m_onEnd = nullptr;
}

void FakeMediaDevice::Play(std::function<void()> onEnd)
{
    requireOpen("Play");
    // A clip at or past its end restarts: after finishPlay with a length of 50, Play starts again
    // from 0.
    if (m_position >= m_length)
        m_position = 0;
    m_playing = true;
    m_onEnd = std::move(onEnd);
}

void FakeMediaDevice::Stop()
{
    requireOpen("Stop");
    m_playing = false;
    m_onEnd = nullptr;
}

void FakeMediaDevice::Seek(int position)
{
    requireOpen(qPrintable(QStringLiteral("Seek %1").arg(position)));
    if (!m_seekFailure.isEmpty())
        throw AppError(m_seekFailure, ErrorKind::Media);
    m_playing = false;
    m_onEnd = nullptr;
    // Seeking also stops play and drops the end handler. Out-of-range targets are clamped: with a
    // length of 50, Seek 80 gives 50 and Seek -3 gives 0.
    m_position = std::clamp(position, 0, m_length);
}

void FakeMediaDevice::finishPlay()
{
    m_playing = false;
    m_position = m_length;
    // The handler is taken out before it runs, so a handler that calls Play again keeps its new
    // handler.
    const std::function<void()> onEnd = std::exchange(m_onEnd, nullptr);
    if (onEnd)
        onEnd();
}

void FakeMediaDevice::requireOpen(const char* operation)
{
    m_calls.append(QString::fromLatin1(operation));
    if (!m_open)
        throw AppError(QStringLiteral("No MCI device open"), ErrorKind::Media);
}
