#pragma once
// The media service that the clip player drives: one clip at a time, opened
// with a display panel, played, stopped and positioned in frames.
//
// Positions and lengths are frame counts. While a clip is open its position
// runs from 0 (the first frame) to length(): position() == length() means
// that play has run past the last frame. seek(n) shows frame n.
//
// Threading: every call happens on the GUI thread, and the end-of-play
// handler is called there too, from the event loop. A device may call back
// into nothing else.
//
// Ownership: the device does not own the display panel; it puts its own
// child widget into it while a clip is open and removes it on Close. The
// panel must outlive the open clip, or be closed first.
//
// Errors are AppError (ErrorKind::Media) with a message for the user.

#include <QString>

#include <functional>

class QWidget;

class MediaDevice {
public:
    virtual ~MediaDevice() = default;

    // Closes any open clip, then opens `fileName` and shows its first frame
    // in `display` (which may be null: nothing is shown). Throws when the
    // file cannot be opened or holds no video that can be shown; the device
    // is then closed.
    virtual void open(const QString& fileName, QWidget* display) = 0;
    // Stops and closes the clip; does nothing when none is open.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Plays from the current position, first rewinding to 0 when the
    // position equals the length. When play runs past the last frame the
    // position becomes length() and `onEnd` is called (unless Stop, Seek or
    // Close came first). Throws when no clip is open.
    virtual void play(std::function<void()> onEnd) = 0;
    // Stops playing and keeps the current frame. Throws "No MCI device open"
    // when no clip is open.
    virtual void stop() = 0;
    // Stops playing and shows frame `position`, clamped to 0 .. length().
    // Throws when no clip is open.
    virtual void seek(int position) = 0;

    // The clip's length in frames and the current position; 0 when no clip
    // is open.
    virtual int length() const = 0;
    virtual int position() const = 0;

    // How pictures are shown, kept from clip to clip until changed: flipped
    // left to right or not, and the speed of play as a factor of the clip's
    // own rate (0 < speed <= 1; below 1 every frame is shown). Both apply at
    // once, also to a clip that is playing or showing a frame, and to every
    // frame shown after, by play or by seek.
    virtual void setMirrored(bool mirrored) = 0;
    virtual void setSpeed(double speed) = 0;
};
