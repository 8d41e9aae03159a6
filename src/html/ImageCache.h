#pragma once
// The process-wide store of decoded pictures, keyed by file name, so that a
// page shown again, or another page with the same pictures, does not decode
// them again. Documents acquire the pictures they show and release them when
// they are dropped; each formatting pass ages the unused entries, and an
// entry unused for more passes than the viewer's ImageCacheCount is freed.
// Lives for the whole process, beyond any viewer. GUI thread only.

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

struct DecodedPicture {
    QList<QImage> frames;  // one for a still picture, several for an animation
    QList<int> delays;     // milliseconds per frame, parallel to `frames`
    bool isNull() const { return frames.isEmpty(); }
    bool isAnimated() const { return frames.size() > 1; }
};

class ImageCache {
public:
    static ImageCache& instance();

    // The decoded picture of `fileName` (a null one when the file is missing
    // or cannot be decoded), counting the caller as a user.
    std::shared_ptr<const DecodedPicture> acquire(const QString& fileName);
    void release(const QString& fileName);

    // One formatting pass: entries without users grow older; those older
    // than `keepPasses` are freed.
    void age(int keepPasses);

    bool contains(const QString& fileName) const { return m_entries.contains(fileName); }
    int decodeCount() const { return m_decodeCount; }  // how many files were decoded so far
    void clear();

    // Decodes every frame of a picture held in memory or in a file. Frames
    // beyond a memory budget are dropped, so a huge animation still shows.
    static DecodedPicture decode(const QByteArray& bytes);
    static DecodedPicture decodeFile(const QString& fileName);

private:
    struct Entry {
        std::shared_ptr<const DecodedPicture> picture;
        int users = 0;
        int unusedPasses = 0;
    };
    QHash<QString, Entry> m_entries;
    int m_decodeCount = 0;
};
