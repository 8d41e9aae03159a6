// THtmlView: formatting and the scroll-bar arrangement, positions, keys,
// the wheel, focus and painting. See HtmlView.cpp for the settings.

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
        available -= m_thickness;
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
    in.thickness = m_thickness;
    in.scrollBars = m_scrollBars;
    in.showVScroll = m_options.testFlag(THtmlViewOption::htShowVScroll);
    in.noBorder = m_borderStyle == THTMLBorderStyle::htNone;
    m_arrangement = ::arrangeScrollBars(in);
    const ScrollArrangement& a = m_arrangement;
    const int origin = in.noBorder ? 0 : 1;

    m_borderPanel->setGeometry(rect());
    m_paintPanel->setGeometry(origin, origin, a.panelWidth, a.panelHeight);
    m_vScrollBar->setGeometry(origin + a.panelWidth, origin, m_thickness, a.panelHeight);
    m_hScrollBar->setGeometry(origin, origin + a.panelHeight, a.panelWidth, m_thickness);

    const QSignalBlocker blockV(m_vScrollBar);
    const QSignalBlocker blockH(m_hScrollBar);
    m_vScrollBar->setRange(0, a.verticalMax);
    m_vScrollBar->setPageStep(std::max(1, a.panelHeight));
    m_vScrollBar->setEnabled(a.verticalEnabled);
    m_vScrollBar->setVisible(a.verticalShown);
    m_hScrollBar->setRange(0, a.horizontalMax);
    m_hScrollBar->setPageStep(std::max(1, a.panelWidth));
    m_hScrollBar->setVisible(a.horizontalShown);
    m_vPos = std::clamp(m_vPos, 0, a.verticalMax);
    m_hPos = std::clamp(m_hPos, 0, a.horizontalMax);
    m_vScrollBar->setValue(m_vPos);
    m_hScrollBar->setValue(m_hPos);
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
    if (m_documentHeight < m_arrangement.panelHeight)
        setVerticalPosition(0, Scroll::Invalidate);
    else
        setVerticalPosition(m_vPos, Scroll::Invalidate);
    setHorizontalPosition(std::min(m_hPos, m_arrangement.horizontalMax));
}

// ---- positions ----

void THtmlView::setVerticalPosition(int position, Scroll how)
{
    const int clamped = std::clamp(position, 0, m_arrangement.verticalMax);
    const int delta = clamped - m_vPos;
    m_vPos = clamped;
    {
        const QSignalBlocker block(m_vScrollBar);
        m_vScrollBar->setValue(clamped);
    }
    if (delta == 0)
        return;
    if (how == Scroll::MovePixels && std::abs(delta) < m_paintPanel->height())
        m_paintPanel->scroll(0, -delta);
    else
        m_paintPanel->update();
    m_formEditor->placeEditor();
}

void THtmlView::setHorizontalPosition(int position)
{
    const int clamped = std::clamp(position, 0, m_arrangement.horizontalMax);
    const bool changed = clamped != m_hPos;
    m_hPos = clamped;
    const QSignalBlocker block(m_hScrollBar);
    m_hScrollBar->setValue(clamped);
    if (changed) {
        m_paintPanel->update();
        m_formEditor->placeEditor();
    }
}

void THtmlView::setVScrollBarPosition(int position)
{
    setVerticalPosition(position, Scroll::Invalidate);
}

THtmlView::DocumentPlace THtmlView::place() const
{
    DocumentPlace p;
    p.section = m_root.sectionAt(m_vPos, &p.offset);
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
    return m_root.textPosition(m_root.selectionStart());
}

int THtmlView::selLength() const
{
    return std::max(0, m_root.textPosition(m_root.selectionEnd()) - m_root.textPosition(m_root.selectionStart()));
}

// ---- keyboard and wheel ----

void THtmlView::keyPressEvent(QKeyEvent* event)
{
    m_pointer->keyPressed();
    int key = event->key();
    if (OnKeyDown)
        OnKeyDown(key, event->modifiers());
    const QString text = event->text();
    if (key != 0)
        moveByKey(key, event);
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

void THtmlView::moveByKey(int key, QKeyEvent* event)
{
    const int largeStep = m_arrangement.verticalLargeStep;
    int target = m_vPos;
    switch (key) {
    case Qt::Key_PageUp: target -= largeStep; break;
    case Qt::Key_PageDown: target += largeStep; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = m_documentHeight; break;
    case Qt::Key_Up: target -= kVerticalSmallStep; break;
    case Qt::Key_Down: target += kVerticalSmallStep; break;
    case Qt::Key_Left: setHorizontalPosition(m_hPos - kHorizontalSmallStep); return;
    case Qt::Key_Right: setHorizontalPosition(m_hPos + kHorizontalSmallStep); return;
    default: QWidget::keyPressEvent(event); return;
    }
    const int clamped = std::clamp(target, 0, m_arrangement.verticalMax);
    setVerticalPosition(clamped, std::abs(clamped - m_vPos) == kVerticalSmallStep ? Scroll::MovePixels : Scroll::Invalidate);
}

void THtmlView::wheelEvent(QWheelEvent* event)
{
    setVerticalPosition(m_vPos - event->angleDelta().y() / 2, Scroll::MovePixels);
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
        painter.drawTiledPixmap(clip, m_backgroundTile, QPoint((m_hPos + clip.x()) % w, (m_vPos + clip.y()) % h));
    }
    const QRect area = clip & QRect(m_leftMargin, 0, std::max(0, m_paintPanel->width() - m_leftMargin), m_paintPanel->height());
    if (area.isEmpty() || m_root.isEmpty())
        return;
    painter.save();
    painter.translate(m_leftMargin - m_hPos, m_topMargin - m_vPos);
    m_root.draw(painter, QRectF(area.translated(m_hPos - m_leftMargin, m_vPos - m_topMargin)));
    painter.restore();
}

// ---- the pointer code's view of the control ----

QPointF THtmlView::toDocument(QPointF p) const
{
    return {p.x() + m_hPos - m_leftMargin, p.y() + m_vPos - m_topMargin};
}

QRect THtmlView::toSurface(const QRect& documentRect) const
{
    return documentRect.translated(m_leftMargin - m_hPos, m_topMargin - m_vPos);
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
    setVerticalPosition(m_vPos + delta, Scroll::MovePixels);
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
