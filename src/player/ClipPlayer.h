#pragma once
// The main window's one clip player. It plays a deciphered clip in a
// section's panel and moves that section's track bar, steps a clip in slow
// motion, shows a deciphered picture or page, and stops. Every file it is
// handed goes on the temporary-file list with its ".tmp" sibling.
//
// The player keeps its state as a value (no clip, playing, slow playing,
// stopped) and reports every change through `stateChanged`. Sections talk
// only to the player: its media device and its two timers are its own.
//
// Failures of the play operations are shown here, once, in the platform's
// plain message dialog, and go no further; PlayClip also writes the
// decoder's own message to the error log. Everything runs on the GUI thread;
// the ticks let pending events run, so a click may arrive in the middle.

#include "player/MediaDevice.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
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
    // None: no clip loaded (the current file name is blank). Stopped: a clip
    // is loaded and shows a frame; it may have played to its end.
    enum class State { None, Playing, SlowPlaying, Stopped };
    Q_ENUM(State)

    // `tempFiles` must outlive the player; `device` must not be null (the
    // program's one is chosen by the main window, tests pass a fake).
    ClipPlayer(TempFileList& tempFiles, std::unique_ptr<MediaDevice> device, QObject* parent = nullptr);
    ~ClipPlayer() override;

    State state() const { return m_state; }
    // A clip is loaded: played, stepped or stopped with a frame on show.
    bool hasClip() const { return m_state != State::None; }

    void PlayClip(const QString& fileName, QWidget* panel, TrackBar* trackBar);
    // The frame interval of slow play in the sections that slow a sign
    // down for study (the Tutor and the Review).
    static constexpr int kStudySlowPlayInterval = 150;
    void SlowPlayClip(int intervalMs, const QString& fileName, TrackBar* trackBar, QWidget* panel);
    // Show `fileName` when it exists and return true; otherwise false, and
    // nothing changes. A picture that cannot be read throws AppError.
    bool ShowPictureFile(const QString& fileName, QLabel* image);
    bool ShowHtmlFile(const QString& fileName, DocumentViewer& viewer);
    // Stops the loaded clip, keeping its frame, and forgets it.
    void StopClip();
    // Stops play or stepping and keeps the clip loaded at the frame shown,
    // so that its track bar can still move through it.
    void stopPlay();

    // The clip last handed to a play call; blank when none is loaded.
    QString currentFileName() const { return m_currentFileName; }
    TrackBar* activeTrackBar() const { return m_activeTrackBar; }

    // Both timers off: a section's track bar is about to seek.
    void stopTimers();
    // The slow-play timer off: a section's track bar got the focus.
    void stopSlowPlayTimer();
    // Stops play or stepping (both timers off) and shows frame `position`
    // (clamped to the clip). Does nothing without a clip, or when the clip's
    // file no longer exists.
    void seek(int position);
    // The loaded clip's length and position in frames; 0 without a clip.
    int length() const;
    int position() const;

    // The viewing choices of the session, kept from clip to clip and shared
    // by every panel: the picture mirrored left to right, the speed of normal
    // play (one of `speeds`; slow play steps frames as before) and looping
    // (a clip started by PlayClip starts again at its first frame when it
    // ends, until another clip is chosen; slow play stops at the last frame).
    static constexpr std::array<double, 4> speeds{0.25, 0.5, 0.75, 1.0};
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    double speed() const { return m_speed; }
    // A speed that is not one of `speeds` is refused with AppError.
    void setSpeed(double speed);
    // The next speed down or up; nothing changes at either end.
    void slower();
    void faster();
    bool isLooping() const { return m_looping; }
    void setLooping(bool looping);

signals:
    void stateChanged(ClipPlayer::State state);
    // Mirror, speed or loop changed.
    void viewingChoicesChanged();
    // The clip started by PlayClip played to its end (a looping clip never
    // does: it starts again).
    void playEnded();

private:
    void tmrMediaPlayerProgressTimer();
    void tmrSlowPlayTimer();
    void switchTimersOff();
    void loadClip(const QString& fileName, QWidget* panel);
    void takeTrackBar(TrackBar* trackBar);
    void clipEnded();
    void handOnViewingChoices();
    void setState(State state);

    TempFileList& m_tempFiles;
    std::unique_ptr<MediaDevice> m_device;
    State m_state = State::None;
    QString m_currentFileName;
    QPointer<QWidget> m_display;
    QPointer<TrackBar> m_activeTrackBar;
    QTimer* m_progressTimer;
    QTimer* m_slowPlayTimer;
    bool m_mirrored = false;
    double m_speed = 1.0;
    bool m_looping = false;
    // Counts StopClip and stopPlay calls, so that a play that lets events
    // run can tell that it was stopped meanwhile.
    quint64 m_stops = 0;
};
