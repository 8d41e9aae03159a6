// htmlview: shows a page, a text file or a picture in the HTML viewer
// control, or renders it off-screen to a PNG and exits. Alt+Left and
// Alt+Right walk back and forward through the pages shown; a submitted
// form is printed on standard output.
//
//   htmlview FILE [--width W] [--height H] [--scrollbars none|horizontal|vertical|both]
//                 [--background COLOR] [--screenshot OUT.png]

#include "html/HtmlView.h"
#include "html/LinkExpansion.h"
#include "platform/AppError.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QShortcut>
#include <QTextStream>

#include <cstdio>

namespace {

// Scans the raw arguments because the platform plugin must be chosen before QApplication is built,
// and so before the parser can run.
bool wantsScreenshot(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--screenshot")
            return true;
    return false;
}

// Any other name, including a misspelt one, gives both bars, the same as the default.
TScrollStyle scrollStyle(const QString& name)
{
    if (name == QLatin1String("none"))
        return TScrollStyle::ssNone;
    if (name == QLatin1String("horizontal"))
        return TScrollStyle::ssHorizontal;
    if (name == QLatin1String("vertical"))
        return TScrollStyle::ssVertical;
    return TScrollStyle::ssBoth;
}

void load(THtmlView& view, const QString& file)
{
    // The anchor is stripped first, so "page.htm#Top" is judged by ".htm". Pictures go to the
    // picture loader, ".TXT" to the text loader, and everything else is loaded as a page.
    const QString extension = linkExtension(splitAnchor(file).file);
    if (isPictureExtension(extension))
        view.LoadPictureFile(file);
    else if (extension == QLatin1String(".TXT"))
        view.loadTextFile(file);
    else
        view.LoadDocumentFile(file);
}

}

int main(int argc, char** argv)
{
    // A platform the user has already chosen is kept.
    if (wantsScreenshot(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("htmlview"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows a page in the HTML viewer control."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("page, text file or picture; FILE#Name scrolls to an anchor"));
    const QCommandLineOption widthOption(QStringLiteral("width"), QStringLiteral("control width"), QStringLiteral("W"), QStringLiteral("640"));
    const QCommandLineOption heightOption(QStringLiteral("height"), QStringLiteral("control height"), QStringLiteral("H"), QStringLiteral("480"));
    const QCommandLineOption barsOption(QStringLiteral("scrollbars"), QStringLiteral("none, horizontal, vertical or both"), QStringLiteral("STYLE"), QStringLiteral("both"));
    const QCommandLineOption backgroundOption(QStringLiteral("background"), QStringLiteral("page colour when the page sets none"), QStringLiteral("COLOR"), QStringLiteral("white"));
    const QCommandLineOption shotOption(QStringLiteral("screenshot"), QStringLiteral("render to OUT.png and exit"), QStringLiteral("OUT.png"));
    parser.addOptions({widthOption, heightOption, barsOption, backgroundOption, shotOption});
    parser.process(app);
    // Exactly one FILE is required; otherwise showHelp prints the usage and exits with status 2.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    THtmlView view;
    view.setWindowTitle(QStringLiteral("htmlview"));
    view.setDefBackground(QColor::fromString(parser.value(backgroundOption)));
    view.setScrollBars(scrollStyle(parser.value(barsOption)));
    view.setVisitedMaxCount(50);
    view.setHistoryMaxCount(50);
    // A width or height that is not a number converts to 0.
    view.resize(parser.value(widthOption).toInt(), parser.value(heightOption).toInt());
    // The title is the page's own title or, when it has none, the file name of the current file.
    const auto showTitle = [&view] {
        view.setWindowTitle(view.documentTitle().isEmpty() ? QFileInfo(view.currentFile()).fileName() : view.documentTitle());
    };
    // Hovering over a link puts its target in the tooltip and the title; leaving the link restores
    // the page's title.
    view.OnHotSpotCovered = [&view, showTitle](const QString& src) {
        view.setToolTip(src);
        if (src.isEmpty())
            showTitle();
        else
            view.setWindowTitle(src);
    };
    // A form's submission is printed, one "name=value" line per entry.
    view.OnFormSubmit = [&view](const QString& action, const QString& target, const QString& encType,
                                const QString& method, const QStringList& results) {
        QTextStream out(stdout);
        out << "submit " << method << ' ' << action << " target=" << target << " enctype=" << encType << '\n';
        for (const QString& line : results)
            out << "  " << line << '\n';
        out.flush();
        // After printing, the title shows how many entries went where, for example "Sent 2 entries
        // to form.cgi".
        view.setWindowTitle(QStringLiteral("Sent %1 entries to %2").arg(results.size()).arg(action));
    };
    // A file that cannot be loaded ends the program with status 1 before any window appears.
    try {
        load(view, parser.positionalArguments().first());
    } catch (const AppError& error) {
        std::fprintf(stderr, "htmlview: %s\n", qPrintable(error.message()));
        return 1;
    }
    showTitle();
    // The history handler is installed only after the first load, whose title the call above has
    // already set.
    view.OnHistoryChange = showTitle;
    // A page that cannot be reopened is reported, and the viewer stays.
    const auto walk = [&view](bool (THtmlView::*step)()) {
        try {
            (view.*step)();
        } catch (const AppError& error) {
            std::fprintf(stderr, "htmlview: %s\n", qPrintable(error.message()));
        }
    };
    // The shortcuts are children of the view and use it as the connection context, so they go away
    // with it.
    auto* back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), &view);
    QObject::connect(back, &QShortcut::activated, &view, [walk] { walk(&THtmlView::goBack); });
    auto* forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), &view);
    QObject::connect(forward, &QShortcut::activated, &view, [walk] { walk(&THtmlView::goForward); });

    if (parser.isSet(shotOption)) {
        view.show();
        // Processing pending events lets the shown view lay out and paint before it is grabbed.
        // Screenshot mode never enters the event loop: it exits with 0, or with 1 when the PNG
        // cannot be written.
        QApplication::processEvents();
        const QString out = parser.value(shotOption);
        if (!view.grab().save(out)) {
            std::fprintf(stderr, "htmlview: cannot write %s\n", qPrintable(out));
            return 1;
        }
        return 0;
    }
    view.show();
    return app.exec();
}
