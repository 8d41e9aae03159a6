#pragma once
// A QTextDocument that asks its owner for every picture instead of reading
// files itself, and loads nothing else (no style sheets from disk). Each
// answer is kept as a document resource, so a picture is asked for once.

#include <QTextDocument>

#include <functional>

class ResourceDocument : public QTextDocument {
public:
    using PictureLoader = std::function<QVariant(const QUrl& name)>;
    explicit ResourceDocument(PictureLoader loader);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    PictureLoader m_loader;
};
