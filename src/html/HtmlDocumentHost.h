#pragma once
// Everything the HTML engine (the parser, the document root and its
// pictures) asks of the control that hosts it: the engine's whole view of
// its host. The engine holds a non-owning pointer; every call comes on the
// GUI thread, while a page is read or, for picture steps, from the
// animation timer. A host that wants none of these leaves the defaults.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class HtmlDocumentHost {
public:
    virtual ~HtmlDocumentHost() = default;

    // The file that a link, picture or style-sheet reference of the page names.
    virtual QString expandReference(const QString& reference) const { return reference; }
    // The bytes of a picture, when the host supplies them itself; left
    // empty, the picture is read from the file expandReference() names.
    virtual void requestPicture(const QString& /*source*/, std::optional<QByteArray>& /*stream*/) {}
    // Animated pictures moved; the rectangles are in document pixels.
    virtual void picturesStepped(const QList<QRect>& /*documentRects*/) {}

    // While a page is read: each META tag, each server-side include (the
    // host puts the text that replaces it into `text`), each background
    // sound and each script.
    virtual void meta(const QString& /*httpEquiv*/, const QString& /*name*/, const QString& /*content*/) {}
    virtual void include(const QString& /*command*/, const QStringList& /*params*/, QString& /*text*/) {}
    virtual void sound(const QString& /*src*/, int /*loop*/, bool /*terminate*/) {}
    virtual void script(const QString& /*name*/, const QString& /*language*/, const QString& /*script*/) {}
};
