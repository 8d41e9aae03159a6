// THtmlView: construction and the published settings. Formatting, scroll
// bars, keys and painting are in HtmlViewDisplay.cpp; loading, links and
// the history in HtmlViewLoading.cpp.

#include "HtmlView.h"

#include "FormEditor.h"
#include "HtmlPointer.h"
#include "ImageCache.h"

#include <QApplication>

#include <algorithm>

THtmlView::THtmlView(QWidget* parent)
    : QWidget(parent)
{
    // The starting colours come from the widget's palette, before any page sets its own.
    m_defaults.background = palette().color(QPalette::Button);  // clBtnFace
    m_defaults.fontColor = palette().color(QPalette::ButtonText);  // clBtnText
    setFocusPolicy(Qt::StrongFocus);

    m_borderPanel = new QFrame(this);
    m_borderPanel->setFrameStyle(QFrame::NoFrame);
    // The paint panel draws through drawSurface and is filtered by this widget, which handles its
    // events.
    m_paintPanel = new TPaintPanel([this](QPainter& painter, const QRect& clip) { drawSurface(painter, clip); }, this);
    m_paintPanel->installEventFilter(this);
    m_scroller = new HtmlScroller(*this, *m_paintPanel);
    m_scroller->onBarUsed = [this] { setFocus(); };
    // The host is built before the pointer and form editor because both keep a reference to it, as
    // they do to the scroller.
    m_host = makeHost(*this);
    m_pointer = std::make_unique<HtmlPointer>(m_root, m_state, *m_scroller, *m_paintPanel, *this, *m_host);
    m_formEditor = std::make_unique<FormEditor>(m_root, *m_scroller, *m_paintPanel, *m_host);

    // Every scroll moves the form editor, so an open editor stays over its control.
    m_scroller->onMoved = [this] { m_formEditor->placeEditor(); };

    m_root.setHost(m_host.get());
    m_root.setDefaults(m_defaults);

    resize(150, 150);
    applyFrameRule();
    arrangeScrollBars();
}

THtmlView::~THtmlView()
{
    // The drawing surface and the document call back into this object;
    // they let go first.
    m_root.setHost(nullptr);
    // The panel is deleted first, while the members its drawing callback uses still exist.
    delete m_paintPanel;
    m_paintPanel = nullptr;
}

// ---- the busy state and settings that need it ----

void THtmlView::setProcessing(bool on)
{
    // Only real changes go through, so OnProcessing is not raised twice for the same state.
    if (m_processing == on)
        return;
    m_processing = on;
    updatePaintGate();
    if (OnProcessing)
        OnProcessing(on);
}

void THtmlView::busySetter(const std::function<void()>& change)
{
    // Restore puts back the busy state that held before, not false, so a nested call leaves the
    // outer one busy; its destructor runs even if change throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool wasBusy = m_processing;
    setProcessing(true);
    struct Restore {
        THtmlView* view;
        bool wasBusy;
        ~Restore()
        {
            view->setProcessing(wasBusy);
            QApplication::restoreOverrideCursor();
        }
    } restore{this, wasBusy};
    change();
}

void THtmlView::setViewImages(bool value)
{
    // Nothing changes while a load or format is in progress, nor when the value is already set.
    if (m_processing || value == m_viewImages)
        return;
    busySetter([&] {
        m_viewImages = value;
        // The place in the document and the horizontal position are saved before formatting and
        // put back after it, so the reader stays at the same spot.
        const DocumentPlace at = place();
        const int h = m_scroller->hPos();
        m_root.setViewImages(value);
        m_backgroundTile = m_root.backgroundPicture().isNull() ? QPixmap() : QPixmap::fromImage(m_root.backgroundPicture());
        if (!m_root.isEmpty()) {
            formatDocument();
            restorePlace(at);
            setHorizontalPosition(h);
        }
        m_paintPanel->update();
    });
}

void THtmlView::setMarginWidth(int value)
{
    if (m_processing || value < 0)
        return;
    busySetter([&] {
        // Negative margins are ignored and larger ones are capped at 200 pixels; the scroller's
        // offsets follow the new value.
        m_marginWidth = std::min(value, 200);
        m_scroller->setMargins(m_marginWidth, m_scroller->topMargin());
        const DocumentPlace at = place();
        formatDocument();
        restorePlace(at);
    });
}

void THtmlView::setMarginHeight(int value)
{
    if (m_processing || value < 0)
        return;
    busySetter([&] {
        m_marginHeight = std::min(value, 200);
        m_scroller->setMargins(m_scroller->leftMargin(), m_marginHeight);
        const DocumentPlace at = place();
        formatDocument();
        restorePlace(at);
    });
}

void THtmlView::setDefBackground(const QColor& value)
{
    if (m_processing)
        return;
    m_defaults.background = value;
    m_root.setDefaults(m_defaults);
    m_paintPanel->update();
}

void THtmlView::setBorderStyle(THTMLBorderStyle value)
{
    m_borderStyle = value;
    applyFrameRule();
    // A new frame changes the space left for the page, so a loaded document is formatted again;
    // when busy or empty only the bars are placed.
    if (!m_processing && !m_root.isEmpty()) {
        const DocumentPlace at = place();
        formatDocument();
        restorePlace(at);
    } else {
        arrangeScrollBars();
    }
}

void THtmlView::setHistoryMaxCount(int value)
{
    if (m_navigator.setHistoryMaxCount(value) && OnHistoryChange)
        OnHistoryChange();
}

void THtmlView::setDefFontName(const QString& value)
{
    // Names are compared without case; a stored name keeps at most 32 characters.
    if (value.compare(m_defaults.fontName, Qt::CaseInsensitive) == 0)
        return;
    m_defaults.fontName = value.left(32);
    m_root.setDefaults(m_defaults);
    reformatKeepingPlace();
}

void THtmlView::setDefPreFontName(const QString& value)
{
    if (value.compare(m_defaults.preFontName, Qt::CaseInsensitive) == 0)
        return;
    m_defaults.preFontName = value.left(32);
    m_root.setDefaults(m_defaults);
    reformatKeepingPlace();
}

void THtmlView::setDefFontSize(int value)
{
    // Sizes under 6 are raised to 6.
    m_defaults.fontSize = std::max(6, value);
    m_root.setDefaults(m_defaults);
    reformatKeepingPlace();
}

void THtmlView::setCharSet(int value)
{
    // Qt's fonts carry no character set: the page is formatted again only.
    m_charSet = value;
    reformatKeepingPlace();
}

void THtmlView::setDefFontColor(const QColor& value)
{
    m_defaults.fontColor = value;
    m_root.setDefaults(m_defaults);
    m_paintPanel->update();
}

void THtmlView::setDefHotSpotColor(const QColor& value)
{
    m_defaults.hotSpotColor = value;
    m_root.setDefaults(m_defaults);
    m_paintPanel->update();
}

void THtmlView::setDefVisitedLinkColor(const QColor& value)
{
    m_defaults.visitedColor = value;
    m_root.setDefaults(m_defaults);
    m_paintPanel->update();
}

void THtmlView::setDefOverLinkColor(const QColor& value)
{
    m_defaults.overLinkColor = value;
    m_root.setDefaults(m_defaults);
    m_paintPanel->update();
}

void THtmlView::setVisitedMaxCount(int value)
{
    m_navigator.visited().setMaxCount(value);
    // A limit of 0 also clears the visited marks that are already drawn.
    if (m_navigator.visited().maxCount() == 0) {
        m_state.clearVisited();
        m_paintPanel->update();
    }
}

void THtmlView::setImageCacheCount(int value)
{
    // The count is kept between 0 and 20.
    m_imageCacheCount = std::clamp(value, 0, 20);
}

void THtmlView::setNoSelect(bool value)
{
    m_noSelect = value;
    // Turning selection off also removes any current selection from the display.
    if (value) {
        m_state.setSelection(-1, -1);
        m_paintPanel->update();
    }
}

void THtmlView::setScrollBars(TScrollStyle value)
{
    if (value == m_scrollBars)
        return;
    m_scrollBars = value;
    if (!m_processing && !m_root.isEmpty()) {
        const DocumentPlace at = place();
        formatDocument();
        restorePlace(at);
    } else {
        arrangeScrollBars();
    }
}

void THtmlView::setServerRoot(const QString& value)
{
    QString root = value.trimmed();
    // Trailing slashes and backslashes are cut but a one-character root stays, so "/" is kept
    // while "web/" becomes "web".
    while (root.size() > 1 && (root.endsWith(QLatin1Char('/')) || root.endsWith(QLatin1Char('\\'))))
        root.chop(1);
    m_serverRoot = root;
}

void THtmlView::sethtOptions(THtmlViewOptions value)
{
    const THtmlViewOptions old = m_options;
    m_options = value;
    // The option stores the opposite of underlining, so the default is inverted here.
    m_defaults.underlineLinks = !value.testFlag(THtmlViewOption::htNoLinkUnderline);
    m_defaults.showDummyCaret = value.testFlag(THtmlViewOption::htShowDummyCaret);
    m_root.setDefaults(m_defaults);
    // Turning over-link highlighting off clears any highlighted link at once.
    if (!value.testFlag(THtmlViewOption::htOverLinksActive) && m_state.setHighlightedLink(-1))
        m_paintPanel->update();
    // Comparing old and new options with XOR re-places the bars only when the vertical bar option
    // changed.
    if ((old ^ value).testFlag(THtmlViewOption::htShowVScroll))
        arrangeScrollBars();
    m_paintPanel->update();
}
