// The media device opening a clip of arbitrary bytes and stepping through
// it as slow play does. Refusing the file is the device's own error; a clip
// it opens must show every frame from the first to the last.

#include "FuzzSupport.h"

#include "platform/AppError.h"
#include "player/FfmpegMediaDevice.h"

#include <QWidget>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EnsureOffscreenApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QWidget* panel = [] {
        auto* made = new QWidget;
        made->resize(320, 240);
        return made;
    }();
    static FfmpegMediaDevice* device = new FfmpegMediaDevice;

    const QString clip = WriteScratchFile(QStringLiteral("clip.mpg"), InputBytes(data, size));
    try {
        device->open(clip, panel);
    } catch (const AppError& e) {
        Require(!e.message().isEmpty(), "a refusal without a message");
        Require(!device->isOpen(), "a refused clip stays open");
        return 0;
    }
    const int length = device->length();
    Require(length > 0, "an open clip without frames");
    // Slow play steps one frame at a time; a long clip is sampled instead.
    const int step = std::max(1, length / 64);
    for (int position = 0; position <= length; position += step) {
        device->seek(position);
        Require(device->position() == position, "a seek did not land on its frame");
        device->currentFrameImage();
    }
    device->seek(length);
    device->close();
    return 0;
}
