// THtmlView: formatting, the scroller's inputs, keys, the wheel, focus
// and painting. See HtmlView.cpp for the settings.

#include "HtmlView.h"

#include "FormEditor.h"
#include "HtmlPointer.h"

#include <QCursor>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {
bool isVerticalStyle(TScrollStyle s)
{
    return s == TScrollStyle::ssVertical || s == TScrollStyle::ssBoth;
}
}

// ---- frame, formatting and scroll bars ----

void THtmlView::applyFrameRule()
{
    const bool framed = (hasFocus() && m_borderStyle == THTMLBorderStyle::htFocused)
        || m_borderStyle == THTMLBorderStyle::htSingle;
    const int style = framed ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame;
    if (m_borderPanel->frameStyle() != style) {
        m_borderPanel->setFrameStyle(style);
        m_borderPanel->setLineWidth(1);
    }
    m_borderPanel->setVisible(m_borderStyle != THTMLBorderStyle::htNone);
}

int THtmlView::formatWidth() const
{
    const int frame = m_borderStyle == THTMLBorderStyle::htNone ? 1 : 3;
    int available = width() - frame - 2 * m_leftMargin;
    if (isVerticalStyle(m_scrollBars))
        available -= m_scroller->thickness();
    return available;
}

void THtmlView::formatDocument()
{
    m_formatting = true;
    const TDocumentRoot::Formatted f = m_root.format(formatWidth());
    m_formatting = false;
    m_documentHeight = f.height + (isVerticalStyle(m_scrollBars) ? 2 : 1) * m_topMargin;
    m_documentWidth = std::min(f.widestLine + 2 * m_leftMargin, kMaxDocumentWidth);
    m_linkTargets.clear();
    arrangeScrollBars();
    m_formEditor->placeEditor();
}

void THtmlView::arrangeScrollBars()
{
    ScrollInput in;
    in.width = width();
    in.height = height();
    in.documentWidth = m_documentWidth;
    in.documentHeight = m_documentHeight;
    in.scrollBars = m_scrollBars;
    in.showVScroll = m_options.testFlag(THtmlViewOption::htShowVScroll);
    in.noBorder = m_borderStyle == THTMLBorderStyle::htNone;
    m_borderPanel->setGeometry(rect());
    m_scroller->arrange(in, in.noBorder ? 0 : 1);
}

void THtmlView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_processing || m_root.isEmpty()) {
        arrangeScrollBars();
    } else {
        setProcessing(true);
        const DocumentPlace at = place();
        formatDocument();
        restorePlace(at);
        setProcessing(false);
    }
    if (m_documentHeight < m_scroller->arrangement().panelHeight)
        setVerticalPosition(0, Scroll::Invalidate);
    else
        setVerticalPosition(m_scroller->vPos(), Scroll::Invalidate);
    setHorizontalPosition(std::min(m_scroller->hPos(), m_scroller->arrangement().horizontalMax));
}

// ---- positions ----

void THtmlView::setVerticalPosition(int position, Scroll how)
{
    m_scroller->setVertical(position, how);
}

void THtmlView::setHorizontalPosition(int position)
{
    m_scroller->setHorizontal(position);
}

void THtmlView::setVScrollBarPosition(int position)
{
    setVerticalPosition(position, Scroll::Invalidate);
}

THtmlView::DocumentPlace THtmlView::place() const
{
    DocumentPlace p;
    p.section = m_root.sectionAt(m_scroller->vPos(), &p.offset);
    return p;
}

void THtmlView::restorePlace(const DocumentPlace& p)
{
    if (p.section < m_root.sectionCount())
        setVerticalPosition(m_root.sectionTop(p.section) + p.offset, Scroll::Invalidate);
}

quint32 THtmlView::position() const
{
    const DocumentPlace p = place();
    return (quint32(std::clamp(p.section, 0, 0xFFFF)) << 16) | quint32(std::clamp(p.offset, 0, 0xFFFF));
}

void THtmlView::setPosition(quint32 position)
{
    restorePlace({int(position >> 16), int(position & 0xFFFF)});
}

int THtmlView::selStart() const
{
    return m_root.textPosition(m_state.selectionStart());
}

int THtmlView::selLength() const
{
    return std::max(0, m_root.textPosition(m_state.selectionEnd()) - m_root.textPosition(m_state.selectionStart()));
}

// ---- keyboard and wheel ----

void THtmlView::keyPressEvent(QKeyEvent* event)
{
    m_pointer->keyPressed();
    int key = event->key();
    if (OnKeyDown)
        OnKeyDown(key, event->modifiers());
    const QString text = event->text();
    if (key != 0 && !m_scroller->moveByKey(key))
        QWidget::keyPressEvent(event);
    if (!text.isEmpty() && OnKeyPress) {
        QChar typed = text.front();
        OnKeyPress(typed);
    }
}

void THtmlView::keyReleaseEvent(QKeyEvent* event)
{
    int key = event->key();
    if (OnKeyUp)
        OnKeyUp(key, event->modifiers());
    QWidget::keyReleaseEvent(event);
}

void THtmlView::wheelEvent(QWheelEvent* event)
{
    m_scroller->wheel(event->angleDelta().y());
    event->accept();
}

void THtmlView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    applyFrameRule();
    if (OnEnter)
        OnEnter();
}

void THtmlView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    applyFrameRule();
}

// ---- painting ----

bool THtmlView::canPaint() const
{
    return !m_formatting && !m_processing;
}

void THtmlView::beforePaint()
{
    applyFrameRule();
}

void THtmlView::paintArea(QPainter& painter, const QRect& clip)
{
    painter.fillRect(clip, m_root.pageColor());
    if (m_viewImages && !m_backgroundTile.isNull()) {
        const int w = m_backgroundTile.width();
        const int h = m_backgroundTile.height();
        painter.drawTiledPixmap(clip, m_backgroundTile, QPoint((m_scroller->hPos() + clip.x()) % w, (m_scroller->vPos() + clip.y()) % h));
    }
    const QRect area = clip & QRect(m_leftMargin, 0, std::max(0, m_paintPanel->width() - m_leftMargin), m_paintPanel->height());
    if (area.isEmpty() || m_root.isEmpty())
        return;
    painter.save();
    painter.translate(m_leftMargin - m_scroller->hPos(), m_topMargin - m_scroller->vPos());
    m_root.draw(painter, QRectF(area.translated(m_scroller->hPos() - m_leftMargin, m_scroller->vPos() - m_topMargin)), m_state);
    painter.restore();
}

// ---- the pointer code's view of the control ----

QPointF THtmlView::toDocument(QPointF p) const
{
    return {p.x() + m_scroller->hPos() - m_leftMargin, p.y() + m_scroller->vPos() - m_topMargin};
}

QRect THtmlView::toSurface(const QRect& documentRect) const
{
    return documentRect.translated(m_leftMargin - m_scroller->hPos(), m_topMargin - m_scroller->vPos());
}

void THtmlView::repaint(const QRect& surfaceRect)
{
    m_paintPanel->update(surfaceRect);
}

void THtmlView::repaintAll()
{
    m_paintPanel->update();
}

void THtmlView::scrollBy(int delta)
{
    setVerticalPosition(m_scroller->vPos() + delta, Scroll::MovePixels);
}

void THtmlView::setSurfaceCursor(const QCursor& cursor)
{
    m_paintPanel->setCursor(cursor);
}

bool THtmlView::pointerOnSurface() const
{
    return m_paintPanel->underMouse();
}

void THtmlView::hotSpotCovered(const QString& url)
{
    if (OnHotSpotCovered)
        OnHotSpotCovered(url);
}

void THtmlView::imageOver(const THtmlImage& image, Qt::KeyboardModifiers shift, QPoint at)
{
    if (OnImageOver)
        OnImageOver(image, shift, at.x(), at.y());
}

void THtmlView::imageClicked(const THtmlImage& image, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at)
{
    if (OnImageClick)
        OnImageClick(image, button, shift, at.x(), at.y());
}

void THtmlView::rightClicked(const TRightClickParameters& parameters)
{
    if (OnRightClick)
        OnRightClick(parameters);
}

void THtmlView::doubleClicked(Qt::KeyboardModifiers shift, QPoint at)
{
    if (OnMouseDouble)
        OnMouseDouble(Qt::LeftButton, shift, at.x(), at.y());
}

void THtmlView::panelMousePress(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
    m_pointer->press(event);
}

void THtmlView::panelMouseMove(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(event->modifiers(), at.x(), at.y());
    m_pointer->move(event);
}

void THtmlView::panelMouseRelease(QMouseEvent* event)
{
    // A release in pan mode only ends (or keeps) the mode.
    const QPoint at = event->position().toPoint();
    if (!m_pointer->panMode() && OnMouseUp)
        OnMouseUp(event->button(), event->modifiers(), at.x(), at.y());
    m_pointer->release(event);
}
void THtmlView::panelMouseDoubleClick(QMouseEvent* event) { m_pointer->doubleClick(event); }

void THtmlView::panelDragEnter(QDragEnterEvent* event)
{
    panelDragMove(event);
}

void THtmlView::panelDragMove(QDragMoveEvent* event)
{
    bool accept = false;
    if (OnDragOver)
        OnDragOver(this, event->source(), int(event->position().x()), int(event->position().y()), event->type(), accept);
    event->setAccepted(accept);
}

void THtmlView::panelDragLeave(QDragLeaveEvent*)
{
    const QPoint at = m_paintPanel->mapFromGlobal(QCursor::pos());
    bool accept = false;
    if (OnDragOver)
        OnDragOver(this, nullptr, at.x(), at.y(), QEvent::DragLeave, accept);
}

void THtmlView::panelDrop(QDropEvent* event)
{
    if (OnDragDrop)
        OnDragDrop(this, event->source(), int(event->position().x()), int(event->position().y()));
    event->acceptProposedAction();
}

void THtmlView::formControlClicked(int index, QPoint documentPoint)
{
    m_formEditor->controlClicked(index, documentPoint);
}

QWidget* THtmlView::formEditor() const
{
    return m_formEditor->editor();
}
