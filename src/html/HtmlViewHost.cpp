#include "HtmlViewHost.h"

#include "HtmlView.h"

QString HtmlViewHost::expandReference(const QString& reference) const
{
    // A picture document's one picture is its file, named in full: no
    // escapes, no server root.
    if (m_view.m_fileType == THtmlFileType::ImgType && reference == m_view.m_currentFile)
        return reference;
    return m_view.ExpandLinkFileName(reference);
}

void HtmlViewHost::requestPicture(const QString& source, std::optional<QByteArray>& stream)
{
    if (m_view.OnImageRequest)
        m_view.OnImageRequest(source, stream);
}

void HtmlViewHost::picturesStepped(const QList<QRect>& documentRects)
{
    for (const QRect& r : documentRects)
        m_view.repaint(m_view.toSurface(r));
}

void HtmlViewHost::meta(const QString& httpEquiv, const QString& name, const QString& content)
{
    if (m_view.OnMeta)
        m_view.OnMeta(httpEquiv, name, content);
    if (m_view.OnMetaRefresh)
        m_view.m_navigator.noteMeta(httpEquiv, content);
}

void HtmlViewHost::include(const QString& command, const QStringList& params, QString& text)
{
    if (m_view.OnInclude)
        m_view.OnInclude(command, params, text);
}

void HtmlViewHost::sound(const QString& src, int loop, bool terminate)
{
    if (m_view.OnSoundRequest)
        m_view.OnSoundRequest(src, loop, terminate);
}

void HtmlViewHost::script(const QString& name, const QString& language, const QString& script)
{
    if (m_view.OnScript)
        m_view.OnScript(name, language, script);
}
