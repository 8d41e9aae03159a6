// The HTML viewer control loading a page of arbitrary bytes, laying it out
// and painting it, as the Tips section shows a tip page. A missing file is
// the control's error path; a refusal must say why.

#include "FuzzSupport.h"

#include "html/HtmlView.h"
#include "platform/AppError.h"

#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EnsureOffscreenApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static THtmlView* view = [] {
        auto* made = new THtmlView;
        made->resize(320, 240);
        return made;
    }();
    const QString page = WriteScratchFile(QStringLiteral("page.html"), InputBytes(data, size));
    try {
        view->LoadDocumentFile(page);
    } catch (const AppError& e) {
        Require(!e.message().isEmpty(), "a refusal without a message");
        return 0;
    }

    QImage canvas(view->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    view->render(&painter);
    view->setVScrollBarPosition(view->documentHeight());
    view->ClearDocument();
    return 0;
}
