#pragma once
// A temporary folder of test pages and pictures, and helpers that drive a
// shown THtmlView the way a user would.

#include "html/HtmlView.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class PageFolder {
public:
    PageFolder();
    QString path(const QString& name) const;  // full path of a file in the folder
    QString write(const QString& name, const QByteArray& bytes) const;
    QString writePicture(const QString& name, int width, int height, const char* format = "PNG") const;

private:
    QTemporaryDir m_dir;
};

// A page `lines` paragraphs long with an anchor named "Middle" halfway.
QByteArray longPage(int lines, const QByteArray& extra = QByteArray());

// The centre of link `index` in the drawing surface's coordinates.
QPoint linkPoint(THtmlView& view, int index);
// A point of the drawing surface over character `index` of the document, or
// a null point when none is in view.
QPoint charPoint(THtmlView& view, int index);
void clickAt(THtmlView& view, QPoint point, Qt::MouseButton button = Qt::LeftButton);

// Sends a mouse event with the given buttons held, as a drag would.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons);
