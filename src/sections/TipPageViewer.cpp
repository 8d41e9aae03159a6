/*
 * Wraps the HTML view control for the Tips section. The constructor sets the control up, hidden,
 * filling its parent, and routes its picture requests and link clicks to TipPageResources. Loading
 * a document through LoadDocumentFile clears the picture cache first, so the cache holds the
 * pictures of the page being shown.
 */
#include "sections/TipPageViewer.h"

#include "html/HtmlView.h"
#include "platform/AppError.h"

#include <QDesktopServices>
#include <QUrl>

TipPageViewer::TipPageViewer(SectionHost& host, QWidget* parent) : m_resources(host), m_view(new THtmlView(parent))
{
    m_view->setObjectName(QStringLiteral("htmWebBrowser"));
    m_view->setAccessibleName(QStringLiteral("Tip page"));
    m_view->setAccessibleDescription(QStringLiteral("The page of the chosen tip"));
    m_view->setGeometry(parent->rect());
    m_view->setDefBackground(Qt::white);
    m_view->setBorderStyle(THTMLBorderStyle::htFocused);
    m_view->setHistoryMaxCount(0);
    m_view->setDefFontName(QStringLiteral("Times New Roman"));
    m_view->setDefPreFontName(QStringLiteral("Courier New"));
    m_view->setNoSelect(false);
    m_view->setScrollBars(TScrollStyle::ssVertical);
    m_view->sethtOptions({});
    m_view->hide();

    // The view asks for each picture by its source text. A filled stream is drawn, and an empty
    // one leaves the view's placeholder.
    m_view->OnImageRequest = [this](const QString& source, std::optional<QByteArray>& stream) {
        // A picture that cannot be deciphered shows as the viewer's
        // placeholder, as any picture it cannot read: it never stops the page.
        try {
            stream = m_resources.pictureBytes(source);
        } catch (const AppError&) {
            stream.reset();
        }
    };
    m_view->OnHotSpotClick = [this](const QString& url, bool& handled) { hotSpotClick(url, handled); };
}

void TipPageViewer::LoadDocumentFile(const QString& fileName)
{
    m_resources.clearPictures();
    // A page opened from a link in hotSpotClick goes straight to the view, so its pictures join
    // the ones already kept.
    m_view->LoadDocumentFile(fileName);
}

void TipPageViewer::hotSpotClick(const QString& url, bool& handled)
{
    const QUrl address(url.trimmed());
    const QString scheme = address.scheme().toLower();
    // Web and mail links go to the system's handler. Setting handled stops the view from following
    // them itself.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
        handled = true;
        QDesktopServices::openUrl(address);
        return;
    }
    // Only page and picture links under the Tips folder are opened here. For any other link,
    // handled is left as the view passed it.
    if (TipPageResources::isPageLink(url)) {
        handled = true;
        m_view->LoadDocumentFile(m_resources.pageFile(url));
    } else if (TipPageResources::isPictureLink(url)) {
        handled = true;
        m_view->LoadPictureFile(m_resources.pictureFile(url));
    }
}
