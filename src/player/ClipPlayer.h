#pragma once
// The main window's one clip player. It plays a deciphered clip in a
// section's panel and moves that section's track bar, steps a clip in slow
// motion, shows a deciphered picture or page, and stops. Every file it is
// handed goes on the temporary-file list with its ".tmp" sibling.
//
// Failures of the play operations are shown here, once, in the platform's
// plain message dialog, and go no further. Everything runs on the GUI thread;
// the ticks let pending events run, so a click may arrive in the middle.

#include "player/MediaDevice.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class DocumentViewer;
class QLabel;
class QTimer;
class QWidget;
class TempFileList;
class TrackBar;

class ClipPlayer : public QObject {
    Q_OBJECT
public:
    // `tempFiles` must outlive the player. Without a device the player uses
    // the one on FFmpeg.
    explicit ClipPlayer(TempFileList& tempFiles, std::unique_ptr<MediaDevice> device = nullptr,
                        QObject* parent = nullptr);
    ~ClipPlayer() override;

    void PlayClip(const QString& fileName, QWidget* panel, TrackBar* trackBar);
    void SlowPlayClip(int intervalMs, const QString& fileName, TrackBar* trackBar, QWidget* panel);
    // Show `fileName` when it exists and return true; otherwise false, and
    // nothing changes. A picture that cannot be read throws AppError.
    bool ShowPictureFile(const QString& fileName, QLabel* image);
    bool ShowHtmlFile(const QString& fileName, DocumentViewer& viewer);
    void StopClip();

    // The clip last handed to a play call; blank when none is loaded.
    QString currentFileName() const { return m_currentFileName; }
    MediaDevice& device() { return *m_device; }
    TrackBar* activeTrackBar() const { return m_activeTrackBar; }

    QTimer* tmrMediaPlayerProgress() const { return m_progressTimer; }
    QTimer* tmrSlowPlay() const { return m_slowPlayTimer; }
    void StopTimers();
    void StopSlowPlayTimer();

    // The two timers' handlers; tests call them to tick without waiting.
    void tmrMediaPlayerProgressTimer();
    void tmrSlowPlayTimer();

signals:
    // The clip started by PlayClip played to its end.
    void playEnded();

private:
    void loadClip(const QString& fileName, QWidget* panel);
    void takeTrackBar(TrackBar* trackBar);
    void forgetFailedClip();

    TempFileList& m_tempFiles;
    std::unique_ptr<MediaDevice> m_device;
    QString m_currentFileName;
    QPointer<QWidget> m_display;
    QPointer<TrackBar> m_activeTrackBar;
    QTimer* m_progressTimer;
    QTimer* m_slowPlayTimer;
};
