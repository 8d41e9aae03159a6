/*
 * Sends QTextDocument's resource requests to two loader functions chosen by resource type, and
 * stores each valid answer as a document resource.
 */
#include "ResourceDocument.h"

ResourceDocument::ResourceDocument(Loader pictures, Loader styleSheets)
    : m_pictures(std::move(pictures))
    , m_styleSheets(std::move(styleSheets))
{
}

QVariant ResourceDocument::loadResource(int type, const QUrl& name)
{
    const Loader& loader = type == QTextDocument::ImageResource ? m_pictures
        : type == QTextDocument::StyleSheetResource ? m_styleSheets : Loader();
    // Other resource types, or an empty loader, give an invalid QVariant, and nothing is stored.
    if (!loader)
        return QVariant();
    const QVariant resource = loader(name);
    if (resource.isValid())
        addResource(type, name, resource);
    return resource;
}
