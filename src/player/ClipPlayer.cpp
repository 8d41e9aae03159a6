#include "player/ClipPlayer.h"

#include "content/TempFileList.h"
#include "content/TextHelpers.h"
#include "platform/Events.h"
#include "platform/PictureFile.h"
#include "platform/PlainMessage.h"
#include "platform/Seams.h"
#include "player/DocumentViewer.h"
#include "player/FfmpegMediaDevice.h"
#include "player/TrackBar.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <cerrno>

namespace {
const QString kPlayFailure = QStringLiteral("An error occurred while trying to play ");
const QString kCodecHint = QStringLiteral("This error can be a result of incorrect codecs.");
constexpr int kProgressIntervalMs = 200;
constexpr int kSlowPlayIntervalMs = 100;
// Lets the panel settle before the first frames are drawn into it.
constexpr int kWaitBeforePlayMs = 100;

QTimer* MakeTimer(QObject* parent, const QString& name, int intervalMs)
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
      m_device(device ? std::move(device) : std::make_unique<FfmpegMediaDevice>()),
      m_progressTimer(MakeTimer(this, QStringLiteral("tmrMediaPlayerProgress"), kProgressIntervalMs)),
      m_slowPlayTimer(MakeTimer(this, QStringLiteral("tmrSlowPlay"), kSlowPlayIntervalMs))
{
    setObjectName(QStringLiteral("MediaPlayer"));
    connect(m_progressTimer, &QTimer::timeout, this, &ClipPlayer::tmrMediaPlayerProgressTimer);
    connect(m_slowPlayTimer, &QTimer::timeout, this, &ClipPlayer::tmrSlowPlayTimer);
}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::PlayClip(const QString& fileName, QWidget* panel, TrackBar* trackBar)
{
    StopTimers();
    try {
        if (IsNonBlank(m_currentFileName))
            m_device->Stop();
        loadClip(fileName, panel);
        if (trackBar)
            trackBar->setValue(0);
        takeTrackBar(trackBar);
        m_tempFiles.add(fileName);
        processPendingEvents();
        waitMilliseconds(kWaitBeforePlayMs);
        m_progressTimer->start();
        m_device->Play([this] { emit playEnded(); });
    } catch (const std::exception&) {
        const int lastError = errno;
        StopTimers();
        forgetFailedClip();
        showPlainMessage(kPlayFailure + '\n' + fileName + ".\n" + kCodecHint + '\n'
                         + QStringLiteral("Error code: %1.").arg(lastError));
    }
}

void ClipPlayer::SlowPlayClip(int intervalMs, const QString& fileName, TrackBar* trackBar, QWidget* panel)
{
    StopTimers();
    try {
        loadClip(fileName, panel);
        takeTrackBar(trackBar);
        m_tempFiles.add(fileName);
        m_slowPlayTimer->setInterval(intervalMs);
        m_slowPlayTimer->start();
        m_progressTimer->start();
    } catch (const std::exception&) {
        StopTimers();
        forgetFailedClip();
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

void ClipPlayer::StopClip()
{
    if (!IsNonBlank(m_currentFileName))
        return;
    m_device->Stop();
    m_currentFileName.clear();
    if (m_display)
        m_display->repaint();
}

void ClipPlayer::StopTimers()
{
    m_progressTimer->stop();
    m_slowPlayTimer->stop();
}

void ClipPlayer::StopSlowPlayTimer()
{
    m_slowPlayTimer->stop();
}

void ClipPlayer::tmrMediaPlayerProgressTimer()
{
    if (m_activeTrackBar && m_activeTrackBar->maximum() != 0) {
        m_activeTrackBar->setValue(m_device->Position());
        m_activeTrackBar->repaint();
    }
    if (m_device->Position() >= m_device->Length() - 1) {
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
    // Only the play calls close the device, and they stop this timer first;
    // should it ever tick without a clip, it stops instead of failing on
    // every tick.
    if (!m_device->IsOpen()) {
        m_slowPlayTimer->stop();
        return;
    }
    try {
        m_device->Seek(m_device->Position() + 1);
    } catch (...) {
        // The error goes on to the application's handler; the timer must not
        // raise it again on every tick while the message is shown.
        m_slowPlayTimer->stop();
        throw;
    }
    if (m_display)
        m_display->repaint();
    if (m_device->Position() >= m_device->Length() - 1)
        m_slowPlayTimer->stop();
    processPendingEvents();
}

void ClipPlayer::loadClip(const QString& fileName, QWidget* panel)
{
    m_device->Close();
    m_currentFileName = fileName;
    m_display = panel;
    m_device->Open(fileName, panel);
}

// The track bar shows this clip's progress from now on. Its handler is
// detached so that the progress tick moving the thumb does not seek.
void ClipPlayer::takeTrackBar(TrackBar* trackBar)
{
    m_activeTrackBar = trackBar;
    if (!trackBar)
        return;
    trackBar->setMaximum(0);
    trackBar->setMaximum(m_device->Length());
    trackBar->DetachChangeHandler();
}

// A clip that failed to open leaves no device open. Keeping its name would
// make every later StopClip fail with "No MCI device open" after the failure
// has already been shown; the name goes, so the failure is reported once.
void ClipPlayer::forgetFailedClip()
{
    if (!m_device->IsOpen())
        m_currentFileName.clear();
}
