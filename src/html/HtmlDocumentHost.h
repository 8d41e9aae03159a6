#pragma once
// Everything the HTML engine (the parser, the document root and its
// pictures, the pointer code and the form editor) asks of the control that
// hosts it: the engine's whole view of its host. The engine holds a
// non-owning reference; every call comes on the GUI thread, while a page is
// read, from the reader's input, or, for picture steps, from the animation
// timer. A host that wants none of these leaves the defaults.

#include "HtmlForms.h"
#include "HtmlTypes.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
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

    // The host's settings that decide what a gesture means.
    virtual bool busy() const { return false; }
    virtual bool selectionAllowed() const { return true; }
    virtual bool overLinksActive() const { return false; }
    // Whether pictures under the pointer are looked for at every move.
    virtual bool wantsPictureEvents() const { return false; }

    // What the reader's gestures raise. Document points are document
    // pixels; a surface point is drawing-surface pixels.
    virtual void hotSpotCovered(const QString& /*url*/) {}
    virtual void linkClicked(const QString& /*url*/) {}
    virtual void imageOver(const THtmlImage& /*image*/, Qt::KeyboardModifiers /*shift*/, QPoint /*documentPoint*/) {}
    virtual void imageClicked(const THtmlImage& /*image*/, Qt::MouseButton /*button*/, Qt::KeyboardModifiers /*shift*/,
                              QPoint /*documentPoint*/) {}
    virtual void rightClicked(const TRightClickParameters& /*parameters*/) {}
    virtual void doubleClicked(Qt::KeyboardModifiers /*shift*/, QPoint /*surfacePoint*/) {}
    // A click on a form control's area; the host hands it to its form editor.
    virtual void formControlClicked(int /*index*/, QPoint /*documentPoint*/) {}
    // A click on a form control that has an ONCLICK attribute.
    virtual void objectClicked(const FormControl& /*control*/, const QString& /*onClick*/) {}
    // A form was submitted; the host delivers it after the click that made it.
    virtual void formSubmitted(const FormSubmission& /*submission*/) {}
};
