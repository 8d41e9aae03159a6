#include "ResourceDocument.h"

ResourceDocument::ResourceDocument(PictureLoader loader)
    : m_loader(std::move(loader))
{
}

QVariant ResourceDocument::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource || !m_loader)
        return QVariant();
    const QVariant picture = m_loader(name);
    if (picture.isValid())
        addResource(type, name, picture);
    return picture;
}
