#include "app/HelpWindow.h"

#include "html/HtmlView.h"
#include "platform/ScreenSize.h"
#include "platform/Seams.h"

#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Velorin Oruk Pro Help"));
    resize(700, 560);
    centreOnScreen(this);

    htmHelp = new THtmlView(this);
    htmHelp->setObjectName(QStringLiteral("htmHelp"));
    htmHelp->setAccessibleName(QStringLiteral("Help"));
    htmHelp->setAccessibleDescription(QStringLiteral("The help of Velorin Oruk Pro"));
    htmHelp->setDefBackground(Qt::white);
    htmHelp->setScrollBars(TScrollStyle::ssVertical);
    htmHelp->setDefFontName(QStringLiteral("DejaVu Sans"));
    htmHelp->setDefFontSize(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(htmHelp);
}

void HelpWindow::ShowTopic(const QString& fileName, const QString& topic)
{
    // The viewer lays the page out at its real size before it looks for the topic.
    layout()->activate();
    htmHelp->LoadDocumentFile(fileName + QLatin1Char('#') + topic);
    // The same page again keeps its place; the topic is the place asked for.
    htmHelp->ScrollToAnchor(topic);
    show();
    raise();
    activateWindow();
}
