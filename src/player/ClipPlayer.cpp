#include "player/ClipPlayer.h"

#include "content/TempFileList.h"
#include "platform/AppError.h"
#include "platform/Events.h"
#include "platform/PictureFile.h"
#include "platform/PlainMessage.h"
#include "platform/Seams.h"
#include "player/DocumentViewer.h"
#include "player/TrackBar.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cerrno>

namespace {
const QString kPlayFailure = QStringLiteral("An error occurred while trying to play ");
const QString kCodecHint = QStringLiteral("This error can be a result of incorrect codecs.");
constexpr int kProgressIntervalMs = 200;
constexpr int kSlowPlayIntervalMs = 100;
// Lets the panel settle before the first frames are drawn into it.
constexpr int kWaitBeforePlayMs = 100;

QTimer* makeTimer(QObject* parent, const QString& name, int intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(intervalMs);
    return timer;
}
}

ClipPlayer::ClipPlayer(TempFileList& tempFiles, std::unique_ptr<MediaDevice> device, QObject* parent)
    : QObject(parent),
      m_tempFiles(tempFiles),
      m_device(std::move(device)),
      m_progressTimer(makeTimer(this, QStringLiteral("tmrMediaPlayerProgress"), kProgressIntervalMs)),
      m_slowPlayTimer(makeTimer(this, QStringLiteral("tmrSlowPlay"), kSlowPlayIntervalMs))
{
    if (!m_device)
        throw AppError(QStringLiteral("The clip player was given no media device."));
    setObjectName(QStringLiteral("MediaPlayer"));
    connect(m_progressTimer, &QTimer::timeout, this, &ClipPlayer::tmrMediaPlayerProgressTimer);
    connect(m_slowPlayTimer, &QTimer::timeout, this, &ClipPlayer::tmrSlowPlayTimer);
    handOnViewingChoices();
}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::PlayClip(const QString& fileName, QWidget* panel, TrackBar* trackBar)
{
    switchTimersOff();
    try {
        if (m_state != State::None)
            m_device->stop();
        loadClip(fileName, panel);
        if (trackBar)
            trackBar->setValue(0);
        takeTrackBar(trackBar);
        m_tempFiles.add(fileName);
        const quint64 stopsBefore = m_stops;
        processPendingEvents();
        waitMilliseconds(kWaitBeforePlayMs);
        // A click while events ran may have stopped this clip or started
        // another one; then there is nothing left to start here.
        if (m_state != State::Stopped || m_currentFileName != fileName || m_stops != stopsBefore)
            return;
        m_progressTimer->start();
        m_device->play([this] { clipEnded(); });
        setState(State::Playing);
    } catch (const std::exception&) {
        const int lastError = errno;
        switchTimersOff();
        if (m_state != State::None)
            setState(State::Stopped);
        showPlainMessage(kPlayFailure + '\n' + fileName + ".\n" + kCodecHint + '\n'
                         + QStringLiteral("Error code: %1.").arg(lastError));
    }
}

void ClipPlayer::SlowPlayClip(int intervalMs, const QString& fileName, TrackBar* trackBar, QWidget* panel)
{
    switchTimersOff();
    try {
        loadClip(fileName, panel);
        takeTrackBar(trackBar);
        m_tempFiles.add(fileName);
        m_slowPlayTimer->setInterval(intervalMs);
        m_slowPlayTimer->start();
        m_progressTimer->start();
        setState(State::SlowPlaying);
    } catch (const std::exception&) {
        switchTimersOff();
        if (m_state != State::None)
            setState(State::Stopped);
        showPlainMessage(kPlayFailure + fileName + ".\n" + kCodecHint);
    }
}

bool ClipPlayer::ShowPictureFile(const QString& fileName, QLabel* image)
{
    const QFileInfo file(fileName);
    if (!file.isFile())
        return false;
    m_tempFiles.add(fileName);
    image->setPixmap(QPixmap::fromImage(loadPicture(fileName)));
    return true;
}

bool ClipPlayer::ShowHtmlFile(const QString& fileName, DocumentViewer& viewer)
{
    if (!QFileInfo(fileName).isFile())
        return false;
    m_tempFiles.add(fileName);
    viewer.LoadDocumentFile(fileName);
    return true;
}

// The timers go off too: without a clip nothing may go on moving a track
// bar or stepping frames in a panel that is no longer shown.
void ClipPlayer::StopClip()
{
    ++m_stops;
    if (m_state == State::None)
        return;
    switchTimersOff();
    m_device->stop();
    setState(State::None);
    if (m_display)
        m_display->repaint();
}

void ClipPlayer::stopPlay()
{
    ++m_stops;
    if (m_state == State::None)
        return;
    switchTimersOff();
    m_device->stop();
    setState(State::Stopped);
}

void ClipPlayer::stopTimers()
{
    switchTimersOff();
    if (m_state == State::SlowPlaying)
        setState(State::Stopped);
}

void ClipPlayer::stopSlowPlayTimer()
{
    m_slowPlayTimer->stop();
    if (m_state == State::SlowPlaying)
        setState(State::Stopped);
}

void ClipPlayer::seek(int position)
{
    m_slowPlayTimer->stop();
    m_device->seek(position);
    if (m_state != State::None)
        setState(State::Stopped);
}

int ClipPlayer::length() const
{
    return m_device->length();
}

int ClipPlayer::position() const
{
    return m_device->position();
}

// A looping clip keeps its bar: it starts again at 0 when the clip does.
void ClipPlayer::tmrMediaPlayerProgressTimer()
{
    if (m_activeTrackBar && m_activeTrackBar->maximum() != 0) {
        m_activeTrackBar->setValue(m_device->position());
        m_activeTrackBar->repaint();
    }
    const bool loops = m_looping && m_state == State::Playing;
    if (!loops && m_device->position() >= m_device->length() - 1) {
        m_progressTimer->stop();
        if (m_activeTrackBar) {
            m_activeTrackBar->setValue(0);
            m_activeTrackBar->setMaximum(0);
        }
    }
    processPendingEvents();
}

void ClipPlayer::tmrSlowPlayTimer()
{
    // Only a slow play starts this timer; should it tick after the clip was
    // stopped or replaced, it stops instead of stepping.
    if (m_state != State::SlowPlaying) {
        m_slowPlayTimer->stop();
        return;
    }
    try {
        m_device->seek(m_device->position() + 1);
    } catch (...) {
        // The error goes on to the application's handler; the timer must not
        // raise it again on every tick while the message is shown.
        m_slowPlayTimer->stop();
        setState(State::Stopped);
        throw;
    }
    if (m_display)
        m_display->repaint();
    if (m_device->position() >= m_device->length() - 1) {
        m_slowPlayTimer->stop();
        setState(State::Stopped);
    }
    processPendingEvents();
}

void ClipPlayer::switchTimersOff()
{
    m_progressTimer->stop();
    m_slowPlayTimer->stop();
}

// A clip that fails to open leaves no clip loaded (the state None, a blank
// file name), so a later StopClip has nothing to stop instead of failing with
// "No MCI device open" after the failure has already been shown.
void ClipPlayer::loadClip(const QString& fileName, QWidget* panel)
{
    m_device->close();
    m_display = panel;
    handOnViewingChoices();
    try {
        m_device->open(fileName, panel);
    } catch (...) {
        setState(State::None);
        throw;
    }
    m_currentFileName = fileName;
    setState(State::Stopped);
}

// The track bar shows this clip's progress from now on. Its change handling
// is detached so that the progress tick moving the thumb does not seek.
void ClipPlayer::takeTrackBar(TrackBar* trackBar)
{
    m_activeTrackBar = trackBar;
    if (!trackBar)
        return;
    trackBar->setMaximum(0);
    trackBar->setMaximum(m_device->length());
    trackBar->detachChangeHandler();
}

// A looping clip starts again from its first frame, and its track bar with
// it (the progress tick may have reset the bar just before the end, when
// looping was switched on late).
void ClipPlayer::clipEnded()
{
    if (m_looping && m_state == State::Playing) {
        try {
            m_device->seek(0);
            m_device->play([this] { clipEnded(); });
        } catch (...) {
            switchTimersOff();
            setState(State::Stopped);
            throw;
        }
        if (m_activeTrackBar) {
            m_activeTrackBar->setMaximum(m_device->length());
            m_activeTrackBar->setValue(0);
        }
        m_progressTimer->start();
        return;
    }
    if (m_state == State::Playing)
        setState(State::Stopped);
    emit playEnded();
}

void ClipPlayer::handOnViewingChoices()
{
    m_device->setMirrored(m_mirrored);
    m_device->setSpeed(m_speed);
}

// The one place where the state changes. Without a clip there is no file
// name either.
void ClipPlayer::setState(State state)
{
    if (state == State::None)
        m_currentFileName.clear();
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void ClipPlayer::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    m_device->setMirrored(mirrored);
    emit viewingChoicesChanged();
}

void ClipPlayer::setSpeed(double speed)
{
    if (std::find(speeds.begin(), speeds.end(), speed) == speeds.end())
        throw AppError(QStringLiteral("%1 is not a speed of play.").arg(speed));
    if (speed == m_speed)
        return;
    m_speed = speed;
    m_device->setSpeed(speed);
    emit viewingChoicesChanged();
}

void ClipPlayer::slower()
{
    const auto current = std::find(speeds.begin(), speeds.end(), m_speed);
    if (current != speeds.begin())
        setSpeed(*(current - 1));
}

void ClipPlayer::faster()
{
    const auto current = std::find(speeds.begin(), speeds.end(), m_speed);
    if (current + 1 < speeds.end())
        setSpeed(*(current + 1));
}

void ClipPlayer::setLooping(bool looping)
{
    if (looping == m_looping)
        return;
    m_looping = looping;
    emit viewingChoicesChanged();
}
