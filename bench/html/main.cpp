// bench_html: loads and formats a 1 MB page and scrolls through it page by
// page, in THtmlView and in a plain QTextBrowser, alternating, and prints
// the medians and their ratio; then counts the area that one-step
// scrolling repaints; then times pages made of long runs with no break
// opportunity (a hexadecimal blob), up to the 16 MiB that the viewer
// shows, in wall-clock and processor time.

#include "HtmlViewTestAccess.h"
#include "html/HtmlView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <ctime>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QByteArray makePage(int targetBytes)
{
    QByteArray html = "<html><head><title>Benchmark page</title></head><body bgcolor=white>\n";
    int section = 0;
    while (html.size() < targetBytes) {
        ++section;
        const QByteArray n = QByteArray::number(section);
        html += "<h2><a name=\"s" + n + "\">Section " + n + "</a></h2>\n";
        html += "<p>Signs are made with the <b>hands</b>, the <i>face</i> and the body. This paragraph " + n
            + " repeats ordinary text with a <a href=\"page" + n + ".htm\">link to page " + n + "</a> and "
            "<font color=\"#15426a\" face=\"Arial\">some coloured words</font> so that the layout has real work "
            "to do: several fonts, runs of formatting and lines that wrap at the edge of the view.</p>\n";
        html += "<ul><li>First point of section " + n + "</li><li>Second point, a little longer than the first "
            "one</li><li>Third point with <code>code text</code></li></ul>\n";
        if (section % 10 == 0)
            html += "<table border=1 cellpadding=3><tr><td>cell one</td><td>cell two</td></tr>"
                    "<tr><td>cell three</td><td>cell four with more words</td></tr></table>\n";
    }
    return html + "</body></html>\n";
}

// A page holding one run of `runBytes` hexadecimal digits, as a blob would.
QByteArray makeBlobPage(qint64 runBytes)
{
    QByteArray html = "<html><body><p>Before the blob.</p><p>";
    html.reserve(runBytes + 100);
    static const char digits[] = "0123456789abcdef";
    quint32 seed = 12345;
    for (qint64 i = 0; i < runBytes; ++i) {
        seed = seed * 1664525u + 1013904223u;
        html += digits[seed >> 28];
    }
    return html + "</p><p>After the blob.</p></body></html>\n";
}

double processorMs()
{
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Timing {
    double load = 0;  // milliseconds to the first painted page
    double loadProcessor = 0;  // the processor time of it
    double total = 0; // and through the last page
};

Timing runView(const QString& file, QSize size)
{
    Timing timing;
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = processorMs();
    THtmlView view;
    view.setDefBackground(Qt::white);
    view.resize(size);
    view.show();
    view.LoadDocumentFile(file);
    QApplication::processEvents();
    timing.load = timer.nsecsElapsed() / 1e6;
    timing.loadProcessor = processorMs() - cpuStart;
    while (view.vScrollBarPosition() < HtmlViewTestAccess::vScrollBar(view)->maximum()) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&view, &key);
        QApplication::processEvents();
    }
    timing.total = timer.nsecsElapsed() / 1e6;
    return timing;
}

Timing runBrowser(const QString& file, QSize size)
{
    Timing timing;
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = processorMs();
    QTextBrowser browser;
    // The same body font as the control's default, so both lay out the same text.
    browser.document()->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    browser.resize(size);
    browser.show();
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    browser.setHtml(QString::fromUtf8(in.readAll()));
    // QTextBrowser lays a long document out in the background; its size
    // finishes the layout so that the scroll range covers the whole page.
    browser.document()->size();
    QApplication::processEvents();
    timing.load = timer.nsecsElapsed() / 1e6;
    timing.loadProcessor = processorMs() - cpuStart;
    QScrollBar* bar = browser.verticalScrollBar();
    while (bar->value() < bar->maximum()) {
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
    }
    timing.total = timer.nsecsElapsed() / 1e6;
    return timing;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    // A second argument runs one part alone, for a profiler: "view" loads
    // the page in the control only, "blob" the 16 MiB run only.
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();

    QTemporaryDir dir;
    const QString file = dir.filePath("big.htm");
    const QByteArray page = makePage(1024 * 1024);
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(page);
    out.close();
    const QSize size(800, 600);

    if (only == "blob") {
        const QString blob = dir.filePath(QStringLiteral("blob.htm"));
        QFile blobFile(blob);
        blobFile.open(QIODevice::WriteOnly);
        blobFile.write(makeBlobPage(16 * 1024 * 1024 - 200));
        blobFile.close();
        THtmlView view;
        view.resize(size);
        view.show();
        view.LoadDocumentFile(blob);
        QApplication::processEvents();
        return 0;
    }
    if (only == "view") {
        for (int i = 0; i < runs; ++i)
            std::printf("view load: %.1f ms\n", runView(file, size).load);
        return 0;
    }
    std::vector<double> viewLoad, viewTotal, browserLoad, browserTotal, viewCpu, browserCpu;
    runView(file, size);  // warm-up: fonts and caches
    runBrowser(file, size);
    for (int i = 0; i < runs; ++i) {
        const Timing v = runView(file, size);
        const Timing b = runBrowser(file, size);
        viewLoad.push_back(v.load);
        viewCpu.push_back(v.loadProcessor);
        browserCpu.push_back(b.loadProcessor);
        viewTotal.push_back(v.total);
        browserLoad.push_back(b.load);
        browserTotal.push_back(b.total);
    }
    std::printf("page: %lld bytes, %dx%d, %d runs each, alternating\n", qint64(page.size()), size.width(), size.height(), runs);
    std::printf("load + format, median:         THtmlView %7.1f ms, QTextBrowser %7.1f ms, ratio %.2f (target at most 1.10)\n",
                median(viewLoad), median(browserLoad), median(viewLoad) / median(browserLoad));
    std::printf("load + format, processor median: THtmlView %7.1f ms, QTextBrowser %7.1f ms, ratio %.2f (target at most 1.10)\n",
                median(viewCpu), median(browserCpu), median(viewCpu) / median(browserCpu));
    std::printf("... + page-by-page scroll:     THtmlView %7.1f ms, QTextBrowser %7.1f ms, ratio %.2f (target at most 1.30)\n",
                median(viewTotal), median(browserTotal), median(viewTotal) / median(browserTotal));

    THtmlView shown;
    shown.resize(size);
    shown.show();
    shown.LoadDocumentFile(file);
    QApplication::processEvents();
    TPaintPanel* panel = HtmlViewTestAccess::paintPanel(shown);
    std::vector<double> oneStep;
    for (int i = 0; i < 20; ++i) {
        panel->resetPaintStatistics();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&shown, &key);
        QApplication::processEvents();
        oneStep.push_back(double(panel->paintedArea()));
    }
    const double full = double(panel->width()) * panel->height();
    const double repainted = median(oneStep);
    std::printf("one-step scroll (16 px) repaints, median: %.0f px of a %dx%d surface (%.1f%%, strip %d px)\n",
                repainted, panel->width(), panel->height(), 100.0 * repainted / full, panel->width() * 16);

    // Long runs: load to the first painted page (target: within 5 s). On a
    // shared machine the processor time is the steadier of the two.
    for (const qint64 runBytes : {qint64(1024 * 1024), qint64(16 * 1024 * 1024 - 200)}) {
        const QString blob = dir.filePath(QStringLiteral("blob%1.htm").arg(runBytes));
        QFile blobFile(blob);
        blobFile.open(QIODevice::WriteOnly);
        blobFile.write(makeBlobPage(runBytes));
        blobFile.close();
        QElapsedTimer wall;
        wall.start();
        const double cpuStart = processorMs();
        {
            THtmlView view;
            view.resize(size);
            view.show();
            view.LoadDocumentFile(blob);
            QApplication::processEvents();
        }
        const double processor = processorMs() - cpuStart;
        std::printf("one run of %8lld characters, load + format + paint: %7.0f ms wall, %7.0f ms processor, "
                    "ratio to the 5000 ms target %.2f (target at most 1.00)\n",
                    runBytes, wall.nsecsElapsed() / 1e6, processor, processor / 5000.0);
    }
    return 0;
}
