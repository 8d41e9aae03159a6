#pragma once
// A QTextDocument that asks its owner for every picture and style sheet
// instead of reading files itself, and loads nothing else. Each answer is
// kept as a document resource, so a resource is asked for once.

#include <QTextDocument>

#include <functional>

class ResourceDocument : public QTextDocument {
public:
    using Loader = std::function<QVariant(const QUrl& name)>;
    ResourceDocument(Loader pictures, Loader styleSheets);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    Loader m_pictures;
    Loader m_styleSheets;
};
