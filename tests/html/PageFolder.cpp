/*
 * Writes test pages and pictures into a temporary folder, and offers helpers that find points on a
 * shown THtmlView and send mouse input to its drawing surface. Points are given in the drawing
 * surface's coordinates. Document positions are shifted by the margins and back by the scroll bar
 * positions, so a point holds only while the view's layout and scroll position stay as they were.
 */
#include "PageFolder.h"
#include "HtmlViewTestAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

PageFolder::PageFolder() = default;

QString PageFolder::path(const QString& name) const
{
    return m_dir.path() + QLatin1Char('/') + name;
}

QString PageFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString full = path(name);
    // Any sub-folders in name are created first, so a name like "a/b.htm" works.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    // A short write counts as a failure too, and qFatal stops the run rather than let a test read
    // a half-written page.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(full));
    return full;
}

QString PageFolder::writePicture(const QString& name, int width, int height, const char* format) const
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    const QString full = path(name);
    QDir().mkpath(QFileInfo(full).path());
    if (!image.save(full, format))
        qFatal("cannot write %s", qPrintable(full));
    return full;
}

QByteArray longPage(int lines, const QByteArray& extra)
{
    QByteArray html = "<html><head><title>Long</title></head><body>" + extra;
    for (int i = 0; i < lines; ++i) {
        if (i == lines / 2)
            html += "<p><a name=\"Middle\">Middle</a> of the page</p>";
        html += "<p>Line " + QByteArray::number(i) + " of a long page.</p>";
    }
    return html + "</body></html>";
}

QPoint linkPoint(THtmlView& view, int index)
{
    const QRect r = HtmlViewTestAccess::documentRoot(view).linkRect(index);
    // To go from document to surface, add the margins and take away how far the view is scrolled.
    return r.center() + QPoint(view.MarginWidth() - view.hScrollBarPosition(), view.MarginHeight() - view.vScrollBarPosition());
}

QPoint charPoint(THtmlView& view, int index)
{
    const QPoint toSurface(view.MarginWidth() - view.hScrollBarPosition(), view.MarginHeight() - view.vScrollBarPosition());
    const QSize area = HtmlViewTestAccess::paintPanel(view)->size();
    // Scans every second row and every column of the surface, mapping each point back to the
    // document. It returns the first hit moved one pixel right, or the null point when the
    // character is not in view.
    for (int y = 1; y < area.height(); y += 2)
        for (int x = 1; x < area.width(); ++x)
            if (HtmlViewTestAccess::documentRoot(view).charUnder(QPointF(QPoint(x, y) - toSurface)) == index)
                return QPoint(x + 1, y);
    return {};
}

void clickAt(THtmlView& view, QPoint point, Qt::MouseButton button)
{
    // A press and then a release at the same point, sent to the drawing surface rather than the
    // control.
    QTest::mousePress(HtmlViewTestAccess::paintPanel(view), button, Qt::NoModifier, point);
    QTest::mouseRelease(HtmlViewTestAccess::paintPanel(view), button, Qt::NoModifier, point);
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(point), widget->mapToGlobal(QPointF(point)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
