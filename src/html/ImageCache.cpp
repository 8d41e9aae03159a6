/*
 * Keeps one shared store of decoded pictures and decodes pictures from memory or from files.
 * acquire() and release() count the users of each entry. age() frees entries that have gone
 * without users for too many passes. A picture is decoded frame by frame until the animation ends,
 * a frame limit is reached or a memory budget is reached.
 */
#include "ImageCache.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

constexpr qint64 kFrameBudgetBytes = 64 * 1024 * 1024;
constexpr int kMaxFrames = 1000;

DecodedPicture readAll(QImageReader& reader)
{
    DecodedPicture picture;
    qint64 bytes = 0;
    // Stops at kMaxFrames, at the first frame that fails to read, or once the budget is passed.
    // The first frame is always kept, so one oversized still picture is still returned.
    while (picture.frames.size() < kMaxFrames) {
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        bytes += frame.sizeInBytes();
        if (!picture.frames.isEmpty() && bytes > kFrameBudgetBytes)
            break;
        const int delay = reader.nextImageDelay();
        picture.frames << frame;
        // A delay of zero or below becomes 100 ms, so an animation never spins without waiting.
        picture.delays << (delay > 0 ? delay : 100);
        // Stops after one frame when the format has no animation or reports a single image.
        if (!reader.supportsAnimation() || reader.imageCount() == 1)
            break;
    }
    return picture;
}

}

ImageCache& ImageCache::instance()
{
    static ImageCache cache;
    return cache;
}

DecodedPicture ImageCache::decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readAll(reader);
}

DecodedPicture ImageCache::decodeFile(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        return {};
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    return readAll(reader);
}

std::shared_ptr<const DecodedPicture> ImageCache::acquire(const QString& fileName)
{
    auto found = m_entries.find(fileName);
    if (found == m_entries.end()) {
        auto picture = std::make_shared<const DecodedPicture>(decodeFile(fileName));
        // Counts every decode attempt, including those of missing or broken files.
        ++m_decodeCount;
        // A missing file is not remembered: it may appear later.
        if (picture->isNull() && !QFileInfo(fileName).isFile())
            return picture;
        found = m_entries.insert(fileName, Entry{picture, 0, 0});
    }
    // Using an entry makes it young again, so a picture shown on each page is never aged out.
    ++found->users;
    found->unusedPasses = 0;
    return found->picture;
}

void ImageCache::release(const QString& fileName)
{
    auto found = m_entries.find(fileName);
    // Never goes below zero. An entry at zero users stays until age() frees it.
    if (found != m_entries.end() && found->users > 0)
        --found->users;
}

void ImageCache::age(int keepPasses)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // With keepPasses 2, an entry left without users is freed on the third call. Its counter
        // reaches 3 there, which is more than 2.
        if (it->users == 0 && ++it->unusedPasses > keepPasses)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

void ImageCache::clear()
{
    m_entries.clear();
}
