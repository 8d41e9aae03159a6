#pragma once
// The Tips section's page viewer: the HTML viewer control `htmWebBrowser`
// with the Tips settings (white background, the vertical bar only, no
// history), shown to the clip player as a DocumentViewer. Its pictures and
// links are resolved against the Tips folder by TipPageResources, so a page
// deciphered into the temporary folder still shows its pictures and its
// links open the other tip pages; links to web and mail addresses go to the
// shell.

#include "player/DocumentViewer.h"
#include "sections/TipPageResources.h"

class SectionHost;
class THtmlView;
class QWidget;

class TipPageViewer : public DocumentViewer {
public:
    // Creates `htmWebBrowser` in `parent`, filling it, hidden.
    TipPageViewer(SectionHost& host, QWidget* parent);

    void LoadDocumentFile(const QString& fileName) override;

    THtmlView* view() const { return m_view; }

private:
    void hotSpotClick(const QString& url, bool& handled);

    TipPageResources m_resources;
    THtmlView* m_view;
};
