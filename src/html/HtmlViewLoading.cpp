// THtmlView: loading and parsing documents, links, the visited list and the
// history. The widget side (settings, scrolling, painting) is HtmlView.cpp.

#include "HtmlView.h"

#include "FormEditor.h"
#include "HtmlPointer.h"
#include "ImageCache.h"
#include "PageEncoding.h"
#include "platform/AppError.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A page longer than this shows its beginning only: Qt's document model
// would take minutes over a larger one.
constexpr qint64 kMaxPageBytes = 16 * 1024 * 1024;

}

LinkContext THtmlView::linkContext() const
{
    return {m_serverRoot, m_base, m_currentFile};
}

QString THtmlView::ExpandLinkFileName(const QString& reference) const
{
    return ::ExpandLinkFileName(reference, linkContext());
}

// The snapshot stored in the history. It includes the scroll position, so going back returns to
// the place that was shown.
HistoryPage THtmlView::currentPage() const
{
    return {m_currentFile, m_title, position(), m_fileType};
}

void THtmlView::LoadDocumentFile(const QString& fileName)
{
    // Calls made while a load or parse is running are ignored. History is recorded only when the
    // file or its type changed, so loading the same file again adds no entry.
    if (m_processing || fileName.isEmpty())
        return;
    const HistoryPage old = currentPage();
    loadFile(fileName, THtmlFileType::HTMLType);
    if (m_currentFile != old.fileName || m_fileType != old.fileType)
        recordHistory(old);
}

void THtmlView::LoadPictureFile(const QString& fileName)
{
    if (m_processing || fileName.isEmpty())
        return;
    const HistoryPage old = currentPage();
    loadFile(fileName, THtmlFileType::ImgType);
    if (m_currentFile != old.fileName || m_fileType != old.fileType)
        recordHistory(old);
}

void THtmlView::loadTextFile(const QString& fileName)
{
    if (m_processing || fileName.isEmpty())
        return;
    const HistoryPage old = currentPage();
    loadFile(fileName, THtmlFileType::TextType);
    if (m_currentFile != old.fileName || m_fileType != old.fileType)
        recordHistory(old);
}

void THtmlView::loadFile(const QString& name, THtmlFileType type)
{
    // A file that exists is taken whole even when its name holds "#". Otherwise "page.htm#Top" is
    // split into "page.htm" and "#Top".
    const AnchorSplit split = QFileInfo(name).isFile() ? AnchorSplit{name, QString()} : splitAnchor(name);
    const QString file = split.file;
    const QString previous = m_currentFile;
    {
        setProcessing(true);
        // Turns processing off and repaints on every exit, including when an AppError is thrown
        // below.
        struct Leave {
            THtmlView* view;
            ~Leave()
            {
                view->setProcessing(false);
                view->m_paintPanel->update();
            }
        } leave{this};

        const QFileInfo info(file);
        if (!info.isFile())
            throw AppError(QStringLiteral("Can't locate file: ") + file, ErrorKind::InputOutput);
        QString text;
        // The picture is shown as a one-tag page, so it goes through the same parsing and layout
        // as a document.
        if (type == THtmlFileType::ImgType) {
            // The file name itself, which the pictures' expansion takes as
            // it stands (no escapes, no server root).
            text = QStringLiteral("<img src=\"") + info.absoluteFilePath().toHtmlEscaped() + QStringLiteral("\">");
        } else {
            QFile in(file);
            if (!in.open(QIODevice::ReadOnly))
                throw AppError(QStringLiteral("Can't locate file: ") + file, ErrorKind::InputOutput);
            text = decodePage(in.read(kMaxPageBytes), type == THtmlFileType::HTMLType ? PageKind::Html : PageKind::PlainText);
        }
        // Set before parsing and marking, because linkTarget() builds the targets of the new
        // page's links against m_currentFile.
        m_currentFile = info.absoluteFilePath();
        m_fileType = type;
        parseText(text, type == THtmlFileType::TextType);
        markVisitedLinks();

        // An anchor that is found decides the position. Otherwise only a different file scrolls
        // back to the top, and reloading the same file keeps its place.
        const bool found = !split.anchor.isEmpty() && ScrollToAnchor(split.anchor);
        if (!found && m_currentFile != previous) {
            setVerticalPosition(0, Scroll::Invalidate);
            setHorizontalPosition(0);
        }
    }
    // Runs after the guard has turned processing off, so a handler that loads the refresh target
    // is not ignored.
    if (m_navigator.refreshDelay() > 0 && OnMetaRefresh)
        OnMetaRefresh(m_navigator.refreshDelay(), m_navigator.refreshUrl());
}

void THtmlView::ParseDocumentText(const QString& text, bool asPlainText)
{
    if (m_processing)
        return;
    parseText(text, asPlainText);
}

void THtmlView::parseText(const QString& text, bool asPlainText)
{
    // The earlier flag is restored on exit, so a parse nested in loadFile does not end loadFile's
    // processing state.
    const bool wasBusy = m_processing;
    setProcessing(true);
    struct Leave {
        THtmlView* view;
        bool wasBusy;
        ~Leave() { view->setProcessing(wasBusy); }
    } leave{this, wasBusy};

    m_formEditor->stopEditing();
    m_navigator.clearRefresh();
    // The old document goes first: switching pictures on a shown page
    // resolves all of them again.
    m_root.clear();
    m_state.reset();
    m_root.setDefaults(m_defaults);
    m_root.setViewImages(m_viewImages);
    // Each parse is one ageing pass. A picture unused for more than m_imageCacheCount pages is
    // freed.
    ImageCache::instance().age(m_imageCacheCount);
    m_scroller->setMargins(m_marginWidth, m_marginHeight);
    m_root.expectWidth(formatWidth());
    m_documentHeight = 0;
    m_documentWidth = 0;
    m_pointer->resetSelectionAnchor();
    // linkTarget() rebuilds its table lazily from the new page's links.
    m_linkTargets.clear();
    m_backgroundTile = QPixmap();
    requestSoundStop();

    if (asPlainText) {
        m_title.clear();
        m_base.clear();
        m_baseTarget.clear();
        m_root.loadPlainText(text);
    } else {
        const ParsedPage page = m_parser.parseHtml(text, *m_host);
        m_title = page.title;
        m_base = page.base;
        m_baseTarget = page.baseTarget;
        m_root.loadHtml(page);
    }
    // An empty root skips formatting and only refits the scroll bars.
    if (!m_root.isEmpty()) {
        if (!m_root.backgroundPicture().isNull())
            m_backgroundTile = QPixmap::fromImage(m_root.backgroundPicture());
        formatDocument();
    } else {
        arrangeScrollBars();
    }
    m_paintPanel->update();
}

void THtmlView::reformatKeepingPlace()
{
    if (m_processing || m_root.isEmpty())
        return;
    // The document place and horizontal offset are saved first, because formatting moves content
    // to new coordinates.
    const DocumentPlace at = place();
    const int h = m_scroller->hPos();
    formatDocument();
    restorePlace(at);
    setHorizontalPosition(h);
    m_paintPanel->update();
}

void THtmlView::ClearDocument()
{
    if (m_processing)
        return;
    m_formEditor->stopEditing();
    m_root.setDefaults(m_defaults);
    m_root.clear();
    m_state.reset();
    m_title.clear();
    m_base.clear();
    m_baseTarget.clear();
    m_backgroundTile = QPixmap();
    m_linkTargets.clear();
    m_documentHeight = 0;
    m_documentWidth = 0;
    m_scroller->reset();
    m_pointer->resetSelectionAnchor();
    arrangeScrollBars();
    m_scroller->reset();
    requestSoundStop();
    m_paintPanel->update();
}

void THtmlView::requestSoundStop()
{
    // An empty source with terminate set asks the host to stop any sound that is playing.
    if (OnSoundRequest)
        OnSoundRequest(QString(), 0, true);
}

bool THtmlView::ScrollToAnchor(const QString& name)
{
    QString anchor = name.startsWith(QLatin1Char('#')) ? name.mid(1) : name;
    // The "#" is optional and the lookup is upper-cased. "#Top" is looked up as "TOP", and an
    // empty name is never found.
    const int y = m_root.anchorY(anchor.toUpper());
    if (y < 0 || anchor.isEmpty())
        return false;
    setVerticalPosition(y, Scroll::Invalidate);
    setHorizontalPosition(0);
    // Records the anchor as it was written, so links to it are marked visited.
    addVisited(m_currentFile + QLatin1Char('#') + anchor);
    return true;
}

// ---- links, visited list, history ----

QString THtmlView::linkTarget(int linkIndex) const
{
    // Built on first use after each parse. An href of "#x" on "/d/a.htm" becomes "/D/A.HTM#X". An
    // index out of range gives an empty string.
    if (m_linkTargets.isEmpty()) {
        for (const DocumentLink& link : m_root.links()) {
            if (link.href.startsWith(QLatin1Char('#'))) {
                m_linkTargets << (m_currentFile + link.href).toUpper();
            } else {
                const AnchorSplit split = splitAnchor(link.href);
                m_linkTargets << (ExpandLinkFileName(split.file) + split.anchor).toUpper();
            }
        }
    }
    return m_linkTargets.value(linkIndex);
}

void THtmlView::markVisitedLinks()
{
    const VisitedLinks& list = m_navigator.visited();
    if (list.isEmpty() || m_root.links().isEmpty())
        return;
    QSet<QString> visited;
    // Visited entries are upper-cased, so they match the upper-cased link targets regardless of
    // case.
    for (const QString& entry : list.entries())
        visited.insert(entry.toUpper());
    for (int i = 0; i < m_root.links().size(); ++i)
        if (visited.contains(linkTarget(i)))
            m_state.setVisited(i, true);
}

void THtmlView::addVisited(const QString& target)
{
    // Links are marked and repainted only when the target is new to the visited list.
    if (m_navigator.visited().add(target) != VisitedLinks::Change::Added)
        return;
    const QString upper = target.toUpper();
    bool marked = false;
    for (int i = 0; i < m_root.links().size(); ++i) {
        if (linkTarget(i) == upper) {
            m_state.setVisited(i, true);
            marked = true;
        }
    }
    if (marked)
        m_paintPanel->update();
}

void THtmlView::recordHistory(const HistoryPage& oldPage)
{
    if (m_navigator.recordMove(oldPage, currentPage()) && OnHistoryChange)
        OnHistoryChange();
}

bool THtmlView::goToHistory(int index)
{
    if (!m_navigator.canGoTo(index) || m_processing)
        return false;
    const HistoryPage leaving = currentPage();
    const HistoryPage target = m_navigator.history().page(index);
    // May throw, in which case the history position is left unchanged. The stored position
    // replaces the scroll that loadFile chose.
    loadFile(target.fileName, target.fileType);
    setPosition(target.position);
    m_navigator.movedTo(index, leaving);
    if (OnHistoryChange)
        OnHistoryChange();
    return true;
}

void THtmlView::followLink(const QString& url)
{
    const HistoryPage old = currentPage();
    // A same-page anchor is recorded in the history only when it exists.
    if (url.startsWith(QLatin1Char('#'))) {
        if (ScrollToAnchor(url)) {
            recordHistory(old);
            addVisited(m_currentFile + url);
        }
        return;
    }
    const AnchorSplit split = splitAnchor(url);
    const QString file = ExpandLinkFileName(split.file);
    const QString extension = linkExtension(file);
    if (isPageExtension(extension)) {
        if (file != m_currentFile) {
            // The anchor is passed back, so loadFile splits it off again and scrolls to it.
            LoadDocumentFile(file + split.anchor);
            addVisited(file + split.anchor);
        } else if (ScrollToAnchor(split.anchor)) {
            recordHistory(old);
            addVisited(file + split.anchor);
        }
    } else if (isPictureExtension(extension)) {
        // Any other extension is ignored, and a picture is not added to the visited list.
        LoadPictureFile(file);
    }
}
