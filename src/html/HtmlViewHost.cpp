// The control's side of the engine's host interface: maps each request of
// the parser, the document and its pictures, the pointer code and the form
// editor onto THtmlView's public On... events, and an unassigned event onto
// its default. Private to the control; one per control.

#include "FormEditor.h"
#include "HtmlDocumentHost.h"
#include "HtmlView.h"

// Holds a reference to its view and reaches the view's private members as a nested class. Each
// override forwards to the matching event or takes the default.
class THtmlView::Host final : public HtmlDocumentHost {
public:
    explicit Host(THtmlView& view)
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

    bool busy() const override;
    bool selectionAllowed() const override;
    bool overLinksActive() const override;
    bool wantsPictureEvents() const override;

    void hotSpotCovered(const QString& url) override;
    void linkClicked(const QString& url) override;
    void imageOver(const THtmlImage& image, Qt::KeyboardModifiers shift, QPoint documentPoint) override;
    void imageClicked(const THtmlImage& image, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                      QPoint documentPoint) override;
    void rightClicked(const TRightClickParameters& parameters) override;
    void doubleClicked(Qt::KeyboardModifiers shift, QPoint surfacePoint) override;
    void formControlClicked(int index, QPoint documentPoint) override;
    void objectClicked(const FormControl& control, const QString& onClick) override;
    void formSubmitted(const FormSubmission& submission) override;

private:
    THtmlView& m_view;
};

// The only place a Host is made; the view keeps it as its HtmlDocumentHost.
std::unique_ptr<HtmlDocumentHost> THtmlView::makeHost(THtmlView& view)
{
    return std::make_unique<Host>(view);
}

QString THtmlView::Host::expandReference(const QString& reference) const
{
    // A picture document's one picture is its file, named in full: no
    // escapes, no server root.
    if (m_view.m_fileType == THtmlFileType::ImgType && reference == m_view.m_currentFile)
        return reference;
    return m_view.ExpandLinkFileName(reference);
}

void THtmlView::Host::requestPicture(const QString& source, std::optional<QByteArray>& stream)
{
    if (m_view.OnImageRequest)
        m_view.OnImageRequest(source, stream);
}

void THtmlView::Host::picturesStepped(const QList<QRect>& documentRects)
{
    // The rects are in document coordinates; each is mapped onto the surface and only that area is
    // repainted.
    for (const QRect& r : documentRects)
        m_view.m_paintPanel->update(m_view.m_scroller->toSurface(r));
}

void THtmlView::Host::meta(const QString& httpEquiv, const QString& name, const QString& content)
{
    if (m_view.OnMeta)
        m_view.OnMeta(httpEquiv, name, content);
    // The refresh request is recorded by the navigator only while OnMetaRefresh is assigned,
    // whether or not OnMeta is.
    if (m_view.OnMetaRefresh)
        m_view.m_navigator.noteMeta(httpEquiv, content);
}

void THtmlView::Host::include(const QString& command, const QStringList& params, QString& text)
{
    if (m_view.OnInclude)
        m_view.OnInclude(command, params, text);
}

void THtmlView::Host::sound(const QString& src, int loop, bool terminate)
{
    if (m_view.OnSoundRequest)
        m_view.OnSoundRequest(src, loop, terminate);
}

void THtmlView::Host::script(const QString& name, const QString& language, const QString& script)
{
    if (m_view.OnScript)
        m_view.OnScript(name, language, script);
}

bool THtmlView::Host::busy() const
{
    // The engine counts as busy for exactly as long as the view is processing.
    return m_view.m_processing;
}

bool THtmlView::Host::selectionAllowed() const
{
    return !m_view.m_noSelect;
}

bool THtmlView::Host::overLinksActive() const
{
    return m_view.m_options.testFlag(THtmlViewOption::htOverLinksActive);
}

bool THtmlView::Host::wantsPictureEvents() const
{
    // Picture events are wanted when either picture handler is assigned.
    return bool(m_view.OnImageClick) || bool(m_view.OnImageOver);
}

void THtmlView::Host::hotSpotCovered(const QString& url)
{
    if (m_view.OnHotSpotCovered)
        m_view.OnHotSpotCovered(url);
}

void THtmlView::Host::linkClicked(const QString& url)
{
    // handled starts false. A handler that sets it to true stops the default, and otherwise the
    // view follows the link itself.
    if (m_view.OnHotSpotClick) {
        bool handled = false;
        m_view.OnHotSpotClick(url, handled);
        if (handled)
            return;
    }
    m_view.followLink(url);
}

void THtmlView::Host::imageOver(const THtmlImage& image, Qt::KeyboardModifiers shift, QPoint at)
{
    if (m_view.OnImageOver)
        m_view.OnImageOver(image, shift, at.x(), at.y());
}

void THtmlView::Host::imageClicked(const THtmlImage& image, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at)
{
    if (m_view.OnImageClick)
        m_view.OnImageClick(image, button, shift, at.x(), at.y());
}

void THtmlView::Host::rightClicked(const TRightClickParameters& parameters)
{
    if (m_view.OnRightClick)
        m_view.OnRightClick(parameters);
}

void THtmlView::Host::doubleClicked(Qt::KeyboardModifiers shift, QPoint at)
{
    // The button passed on is always the left one.
    if (m_view.OnMouseDouble)
        m_view.OnMouseDouble(Qt::LeftButton, shift, at.x(), at.y());
}

void THtmlView::Host::formControlClicked(int index, QPoint documentPoint)
{
    // There is no public event for this; the form editor handles the click.
    m_view.m_formEditor->controlClicked(index, documentPoint);
}

void THtmlView::Host::objectClicked(const FormControl& control, const QString& onClick)
{
    if (m_view.OnObjectClick)
        m_view.OnObjectClick(control, onClick);
}

void THtmlView::Host::formSubmitted(const FormSubmission& submission)
{
    // Without a handler the submission is dropped.
    if (!m_view.OnFormSubmit)
        return;
    // A copy, so an empty target can take the base target; the lambda captures it by value, so it
    // outlives the call.
    FormSubmission s = submission;
    if (s.target.isEmpty())
        s.target = m_view.m_baseTarget;
    // Delivered from the event loop, outside the handler of the click.
    QMetaObject::invokeMethod(&m_view, [view = &m_view, s] {
        // The handler is checked again on delivery, since it may have been cleared while the call
        // was queued.
        if (view->OnFormSubmit)
            view->OnFormSubmit(s.action, s.target, s.encType, s.method, s.results);
    }, Qt::QueuedConnection);
}
