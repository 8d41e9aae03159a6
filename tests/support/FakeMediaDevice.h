#pragma once
// A media device for tests of the clip player: no decoding, a scripted
// length and position, and a log of the calls it received.

#include "player/MediaDevice.h"

#include <QStringList>

#include <functional>
#include <memory>

class FakeMediaDevice : public MediaDevice {
public:
    void open(const QString& fileName, QWidget* display) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    void play(std::function<void()> onEnd) override;
    void stop() override;
    void seek(int position) override;
    int length() const override { return m_open ? m_length : 0; }
    int position() const override { return m_open ? m_position : 0; }
    // Kept, not logged: the player hands them on at every open.
    void setMirrored(bool mirrored) override { m_mirrored = mirrored; }
    void setSpeed(double speed) override { m_speed = speed; }

    // The length that the next Open gives the clip.
    void setLength(int length) { m_length = length; }
    // Moves the position as play would.
    void setPosition(int position) { m_position = position; }
    // Makes every later Open throw `message` (an empty text: succeed again).
    void failOpenWith(const QString& message) { m_openFailure = message; }
    // Makes every later Seek throw `message` (an empty text: succeed again).
    void failSeekWith(const QString& message) { m_seekFailure = message; }
    // Ends play: the position becomes the length and the end handler runs.
    void finishPlay();

    bool isPlaying() const { return m_playing; }
    bool isMirrored() const { return m_mirrored; }
    double speed() const { return m_speed; }
    QWidget* display() const { return m_display; }
    // "Open <file>", "Close", "Play", "Stop", "Seek <n>", in call order.
    const QStringList& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    void requireOpen(const char* operation);

    QStringList m_calls;
    QString m_openFailure;
    QString m_seekFailure;
    QWidget* m_display = nullptr;
    std::function<void()> m_onEnd;
    int m_length = 50;
    int m_position = 0;
    double m_speed = 1.0;
    bool m_mirrored = false;
    bool m_open = false;
    bool m_playing = false;
};

// A device factory for the main window's options: it makes a fake device
// (owned by the player) and leaves a pointer to it in `made`.
inline std::function<std::unique_ptr<MediaDevice>()> fakeDeviceFactory(FakeMediaDevice*& made)
{
    return [&made] {
        auto device = std::make_unique<FakeMediaDevice>();
        made = device.get();
        return device;
    };
}
