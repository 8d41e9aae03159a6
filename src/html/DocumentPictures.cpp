/*
 * Resolves the pictures one document asks for, remembers the cache entries it took, and steps
 * animated pictures on a timer. A request enters through load, which records the name, maps it
 * back to the reference as written and calls resolve. resolve tries the host's stream first and
 * the process-wide ImageCache only after it. reset, which the destructor also calls, releases
 * every entry recorded in m_acquired before taking a new document. notePainted marks animations
 * visible and starts the timer; step advances the visible ones and stops the timer once none are
 * visible.
 */
#include "DocumentPictures.h"

#include <QImageReader>
#include <QPainter>
#include <QTextDocument>

namespace {
constexpr int kAnimationTick = 50;

HtmlDocumentHost& noHost()
{
    // A shared fallback for when no host is set, so m_host is never null.
    static HtmlDocumentHost host;
    return host;
}
}

DocumentPictures::DocumentPictures()
    : m_host(&noHost())
{
    m_timer.setInterval(kAnimationTick);
    connect(&m_timer, &QTimer::timeout, this, &DocumentPictures::step);
}

DocumentPictures::~DocumentPictures()
{
    reset(nullptr, {});
}

void DocumentPictures::setHost(HtmlDocumentHost* host)
{
    m_host = host ? host : &noHost();
}

void DocumentPictures::reset(QTextDocument* document, const QStringList& sources)
{
    m_timer.stop();
    // Only entries recorded in m_acquired are released, so pictures from the host's stream are
    // never released.
    for (const QString& fileName : std::as_const(m_acquired))
        ImageCache::instance().release(fileName);
    m_acquired.clear();
    m_animations.clear();
    m_fileNames.clear();
    m_sources.clear();
    m_requested.clear();
    m_document = document;
    for (const QString& source : sources)
        m_sources.insert(QUrl(source), source);
}

QImage DocumentPictures::placeholder(QSize size)
{
    // The image is at least 4x4, so the cross from (4,4) to (width-5, height-5) fits; at the
    // default 20x20 it runs to (15,15).
    QImage image(size.expandedTo(QSize(4, 4)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.setPen(QColor(192, 0, 0));
    p.drawLine(4, 4, image.width() - 5, image.height() - 5);
    p.drawLine(image.width() - 5, 4, 4, image.height() - 5);
    return image;
}

DocumentPictures::Resolved DocumentPictures::resolve(const QString& source)
{
    Resolved r;
    std::optional<QByteArray> stream;
    // A host stream wins: it is decoded on its own, never enters the cache, and no file name is
    // recorded for it.
    m_host->requestPicture(source, stream);
    if (stream) {
        r.picture = std::make_shared<const DecodedPicture>(ImageCache::decode(*stream));
        return r;
    }
    r.fileName = m_host->expandReference(source);
    m_fileNames.insert(source, r.fileName);
    if (!m_viewImages)
        return r;
    r.picture = ImageCache::instance().acquire(r.fileName);
    if (ImageCache::instance().contains(r.fileName))
        m_acquired << r.fileName;
    return r;
}

QVariant DocumentPictures::load(const QUrl& name)
{
    if (!m_requested.contains(name))
        m_requested << name;
    const QString source = m_sources.value(name, name.toString());
    const Resolved r = resolve(source);
    if (!m_viewImages) {
        // A frame the size of the picture, read from its header only.
        const QSize size = QImageReader(r.fileName).size();
        // A size that cannot be read or is empty falls back to 20x20; a larger one is capped at
        // 6000x6000.
        QImage frame(size.isValid() && !size.isEmpty() ? size.boundedTo(QSize(6000, 6000)) : QSize(20, 20),
                     QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(frame.rect().adjusted(0, 0, -1, -1));
        return frame;
    }
    if (!r.picture || r.picture->isNull())
        return placeholder();
    if (r.picture->isAnimated()) {
        m_animations.append(Animation{name, r.picture, 0, 0, {}, false});
    }
    return r.picture->frames.first();
}

void DocumentPictures::reload()
{
    m_timer.stop();
    m_animations.clear();
    if (!m_document)
        return;
    for (const QUrl& name : QList<QUrl>(m_requested))
        m_document->addResource(QTextDocument::ImageResource, name, load(name));
}

QImage DocumentPictures::picture(const QString& source)
{
    if (!m_viewImages)
        return {};
    const Resolved r = resolve(source);
    return r.picture && !r.picture->isNull() ? r.picture->frames.first() : QImage();
}

void DocumentPictures::notePainted(const std::function<QList<QRect>(const QUrl&)>& rectsOf, const QRectF& area)
{
    bool any = false;
    for (Animation& a : m_animations) {
        // Rectangles are asked for again on each paint, since layout may have moved the picture.
        a.rects = rectsOf(a.url);
        a.visible = false;
        for (const QRect& r : std::as_const(a.rects))
            a.visible = a.visible || area.intersects(r);
        any = any || a.visible;
    }
    if (any && !m_timer.isActive())
        m_timer.start();
}

void DocumentPictures::step()
{
    QList<QRect> changed;
    bool any = false;
    for (Animation& a : m_animations) {
        if (!a.visible)
            continue;
        any = true;
        a.elapsed += kAnimationTick;
        // With a 120 ms delay the frame changes on the third tick, when elapsed reaches 150.
        if (a.elapsed < a.picture->delays.at(a.frame))
            continue;
        a.elapsed = 0;
        a.frame = (a.frame + 1) % a.picture->frames.size();
        if (m_document)
            m_document->addResource(QTextDocument::ImageResource, a.url, a.picture->frames.at(a.frame));
        changed << a.rects;
        // Unless the repaint of these rectangles meets the painted area again, the next step finds
        // nothing visible and stops the timer.
        a.visible = false;  // painting the change marks it visible again
    }
    if (!any)
        m_timer.stop();
    if (!changed.isEmpty())
        m_host->picturesStepped(changed);
}
