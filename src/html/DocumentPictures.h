#pragma once
// The pictures of one document: finds each one (through the image request
// handler, else as a file through the process-wide cache), stands in a
// placeholder for pictures that are missing or broken and a frame when
// pictures are switched off, and steps animated pictures every 50 ms while
// they were visible at the last paint. Releases its cache entries when the
// document is dropped.

#include "HtmlDocumentHost.h"
#include "ImageCache.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QTextDocument;

class DocumentPictures : public QObject {
public:
    DocumentPictures();
    ~DocumentPictures() override;

    // The host names the files and may supply pictures; null: none.
    void setHost(HtmlDocumentHost* host);
    void setViewImages(bool view) { m_viewImages = view; }

    // Starts over for a new document: releases the previous pictures.
    void reset(QTextDocument* document, const QStringList& sources);

    // The picture for a reference, as the document asks for it.
    QVariant load(const QUrl& name);
    // Resolves again every picture the document has asked for (after the
    // pictures were switched on or off) and hands it to the document.
    void reload();

    // A picture by its reference, or a null image when it cannot be shown.
    QImage picture(const QString& source);

    // The file that a reference of the page names.
    QString expand(const QString& source) const { return m_host->expandReference(source); }

    // The file a reference was read from (empty when none).
    QString fileNameOf(const QString& source) const { return m_fileNames.value(source); }

    // Called for each paint: animated pictures whose rectangle meets the
    // painted area keep moving.
    void notePainted(const std::function<QList<QRect>(const QUrl&)>& rectsOf, const QRectF& area);

    static QImage placeholder(QSize size = QSize(20, 20));
    bool animating() const { return m_timer.isActive(); }

private:
    struct Animation {
        QUrl url;
        std::shared_ptr<const DecodedPicture> picture;
        int frame = 0;
        int elapsed = 0;
        QList<QRect> rects;  // where it was painted, document coordinates
        bool visible = false;
    };
    struct Resolved {
        std::shared_ptr<const DecodedPicture> picture;
        QString fileName;
    };
    Resolved resolve(const QString& source);
    void step();

    HtmlDocumentHost* m_host;
    QTextDocument* m_document = nullptr;
    QHash<QUrl, QString> m_sources;       // the name Qt asks for -> reference as written
    QHash<QString, QString> m_fileNames;  // reference -> file
    QStringList m_acquired;
    QList<QUrl> m_requested;  // every name the document asked for, once
    QList<Animation> m_animations;
    QTimer m_timer;
    bool m_viewImages = true;
};
