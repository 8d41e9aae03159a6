#pragma once
// The control's side of the engine's host interface: maps each request of
// the parser, the document root and its pictures onto THtmlView's public
// On... events, and an unassigned event onto its default. Private to the
// control; one per control.

#include "HtmlDocumentHost.h"

class THtmlView;

class HtmlViewHost final : public HtmlDocumentHost {
public:
    explicit HtmlViewHost(THtmlView& view)
        : m_view(view)
    {
    }

    QString expandReference(const QString& reference) const override;
    void requestPicture(const QString& source, std::optional<QByteArray>& stream) override;
    void picturesStepped(const QList<QRect>& documentRects) override;
    void meta(const QString& httpEquiv, const QString& name, const QString& content) override;
    void include(const QString& command, const QStringList& params, QString& text) override;
    void sound(const QString& src, int loop, bool terminate) override;
    void script(const QString& name, const QString& language, const QString& script) override;

private:
    THtmlView& m_view;
};
