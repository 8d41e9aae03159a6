#pragma once
// Whatever shows a local HTML page for the clip player: the HTML viewer
// control, through a small adapter.

#include <QString>

class DocumentViewer {
public:
    virtual ~DocumentViewer() = default;
    // Loads and shows the page in `fileName`.
    virtual void LoadDocumentFile(const QString& fileName) = 0;
};
