#pragma once
// What the pointer code (HtmlPointer) needs of the control that hosts it:
// the document, conversions between the drawing surface and the document,
// repainting, scrolling, the cursor, the control's settings that decide
// what a gesture means, and the events that gestures raise. The control
// implements it; the pointer code knows nothing else of the control.

#include "HtmlTypes.h"

#include <QPoint>
#include <QRect>
#include <QString>

class QCursor;
class TDocumentRoot;
struct HtmlViewState;

class HtmlPointerHost {
public:
    virtual ~HtmlPointerHost() = default;

    virtual TDocumentRoot& document() = 0;
    virtual HtmlViewState& viewState() = 0;

    // Positions: drawing-surface pixels <-> document pixels.
    virtual QPointF toDocument(QPointF surfacePoint) const = 0;
    virtual QRect toSurface(const QRect& documentRect) const = 0;
    // The control's height: dragging past 0 or past it scrolls.
    virtual int viewHeight() const = 0;

    virtual void repaint(const QRect& surfaceRect) = 0;
    virtual void repaintAll() = 0;
    // Scrolls by `delta` pixels, moving the pixels already drawn.
    virtual void scrollBy(int delta) = 0;

    virtual void setSurfaceCursor(const QCursor& cursor) = 0;
    virtual QCursor textCursor() const = 0;  // the control's own cursor, over text
    virtual void takeFocus() = 0;
    virtual bool pointerOnSurface() const = 0;

    virtual bool busy() const = 0;
    virtual bool selectionAllowed() const = 0;
    virtual bool overLinksActive() const = 0;
    virtual bool wantsPictureEvents() const = 0;

    // Events raised by gestures.
    virtual void hotSpotCovered(const QString& url) = 0;
    virtual void imageOver(const THtmlImage& image, Qt::KeyboardModifiers shift, QPoint documentPoint) = 0;
    virtual void imageClicked(const THtmlImage& image, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                              QPoint documentPoint) = 0;
    virtual void rightClicked(const TRightClickParameters& parameters) = 0;
    virtual void doubleClicked(Qt::KeyboardModifiers shift, QPoint surfacePoint) = 0;
    virtual void linkClicked(const QString& url) = 0;
    // A click on a form control's area activates the control.
    virtual void formControlClicked(int index, QPoint documentPoint) = 0;
};
