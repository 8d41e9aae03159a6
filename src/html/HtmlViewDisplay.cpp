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
// True for the two styles that show a vertical bar; formatWidth and formatDocument use it to
// reserve room for that bar.
bool isVerticalStyle(TScrollStyle s)
{
    return s == TScrollStyle::ssVertical || s == TScrollStyle::ssBoth;
}
}

// ---- frame, formatting and scroll bars ----

void THtmlView::applyFrameRule()
{
    // The frame is drawn while the control has focus under htFocused, and always under htSingle;
    // under htNone the panel is hidden whatever the result (see below).
    const bool framed = (hasFocus() && m_borderStyle == THTMLBorderStyle::htFocused)
        || m_borderStyle == THTMLBorderStyle::htSingle;
    const int style = framed ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame;
    // drawSurface calls this on every paint, so the style and line width are set only when they
    // differ from the current ones.
    if (m_borderPanel->frameStyle() != style) {
        m_borderPanel->setFrameStyle(style);
        m_borderPanel->setLineWidth(1);
    }
    m_borderPanel->setVisible(m_borderStyle != THTMLBorderStyle::htNone);
}

int THtmlView::formatWidth() const
{
    // The frame allowance is 1 pixel without a border and 3 with one. For example, width 400, a
    // single border, left margin 10 and a 16-pixel vertical bar leave 400 - 3 - 20 - 16 = 361
    // pixels for the text.
    const int frame = m_borderStyle == THTMLBorderStyle::htNone ? 1 : 3;
    int available = width() - frame - 2 * m_scroller->leftMargin();
    if (isVerticalStyle(m_scrollBars))
        available -= m_scroller->thickness();
    return available;
}

void THtmlView::formatDocument()
{
    // The flag stays set only for the call to format, so updatePaintGate keeps the surface from
    // painting a half-formatted page.
    m_formatting = true;
    updatePaintGate();
    const TDocumentRoot::Formatted f = m_root.format(formatWidth());
    m_formatting = false;
    updatePaintGate();
    // The top margin counts twice when a vertical bar is in use and once otherwise. For example, a
    // formatted height of 1000 with a top margin of 5 gives 1010 or 1005.
    m_documentHeight = f.height + (isVerticalStyle(m_scrollBars) ? 2 : 1) * m_scroller->topMargin();
    // The widest line plus both side margins, never more than kMaxDocumentWidth.
    m_documentWidth = std::min(f.widestLine + 2 * m_scroller->leftMargin(), kMaxDocumentWidth);
    // Reformatting invalidates the cached link targets; linkTarget rebuilds them when next asked.
    m_linkTargets.clear();
    arrangeScrollBars();
    // The form editor is moved to match the new layout of its control.
    m_formEditor->placeEditor();
}

void THtmlView::arrangeScrollBars()
{
    // Packs the control's size, the document's extent and the scroll settings for the scroller.
    // The border panel always covers the whole control, and the frame width given to the scroller
    // is 0 without a border and 1 with one.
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
    // While a load is running, or when there is no page, only the bars are rearranged. Otherwise
    // the page is reformatted to the new width, and the section and offset under the top edge are
    // kept.
    if (m_processing || m_root.isEmpty()) {
        arrangeScrollBars();
    } else {
        setProcessing(true);
        const DocumentPlace at = place();
        formatDocument();
        restorePlace(at);
        setProcessing(false);
    }
    // A page shorter than the panel goes back to the top; otherwise the current position is
    // applied again under the new arrangement. The horizontal position is cut to the new
    // horizontal maximum.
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
    // sectionAt returns the section at the current vertical position and writes the distance into
    // that section to p.offset.
    p.section = m_root.sectionAt(m_scroller->vPos(), &p.offset);
    return p;
}

void THtmlView::restorePlace(const DocumentPlace& p)
{
    // The position changes only while the section still exists in the document; otherwise it is
    // left alone.
    if (p.section < m_root.sectionCount())
        setVerticalPosition(m_root.sectionTop(p.section) + p.offset, Scroll::Invalidate);
}

quint32 THtmlView::position() const
{
    const DocumentPlace p = place();
    // The section goes in the high 16 bits and the offset in the low 16, each clamped to 0..65535.
    // For example, section 3 at offset 120 gives (3 << 16) | 120 = 196728.
    return (quint32(std::clamp(p.section, 0, 0xFFFF)) << 16) | quint32(std::clamp(p.offset, 0, 0xFFFF));
}

void THtmlView::setPosition(quint32 position)
{
    // Splits the value back into section and offset, as position packs them.
    restorePlace({int(position >> 16), int(position & 0xFFFF)});
}

int THtmlView::selStart() const
{
    return m_root.textPosition(m_state.selectionStart());
}

int THtmlView::selLength() const
{
    // Both ends are turned into text positions; the result is 0 when the end comes before the
    // start.
    return std::max(0, m_root.textPosition(m_state.selectionEnd()) - m_root.textPosition(m_state.selectionStart()));
}

// ---- keyboard and wheel ----

void THtmlView::keyPressEvent(QKeyEvent* event)
{
    // The pointer is told first. A key that OnKeyDown sets to 0 skips both the scroller and the
    // default handling, and a key the scroller does not consume goes to QWidget.
    m_pointer->keyPressed();
    int key = event->key();
    if (OnKeyDown)
        OnKeyDown(key, event->modifiers());
    const QString text = event->text();
    if (key != 0 && !m_scroller->moveByKey(key))
        QWidget::keyPressEvent(event);
    // OnKeyPress gets the first character of the event's text, even when OnKeyDown zeroed the key.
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
    // Only the vertical wheel delta is used. The event is always accepted, so it does not travel
    // on to the parent.
    m_scroller->wheel(event->angleDelta().y());
    event->accept();
}

void THtmlView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The frame is refreshed on each focus change because htFocused depends on focus; OnEnter
    // fires after that.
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

void THtmlView::updatePaintGate()
{
    // Painting is suspended while either flag is set.
    m_paintPanel->setSuspended(m_formatting || m_processing);
}

void THtmlView::drawSurface(QPainter& painter, const QRect& clip)
{
    // The page colour fills the clip first, and the tiled background is drawn over it only while
    // images are shown.
    applyFrameRule();
    painter.fillRect(clip, m_root.pageColor());
    if (m_viewImages && !m_backgroundTile.isNull()) {
        const int w = m_backgroundTile.width();
        const int h = m_backgroundTile.height();
        // The tile offset is the scroll position plus the clip origin, modulo the tile size, so
        // the background moves with the page. For example, a tile 64 wide with hPos 100 and clip x
        // 10 starts at 110 % 64 = 46.
        painter.drawTiledPixmap(clip, m_backgroundTile, QPoint((m_scroller->hPos() + clip.x()) % w, (m_scroller->vPos() + clip.y()) % h));
    }
    const int left = m_scroller->leftMargin();
    // Nothing is drawn left of the left margin, and the width never goes below 0.
    const QRect area = clip & QRect(left, 0, std::max(0, m_paintPanel->width() - left), m_paintPanel->height());
    if (area.isEmpty() || m_root.isEmpty())
        return;
    // The scroller maps an empty rect to find the document's origin on the surface. The painter is
    // shifted by that origin and the area shifted back, so the document draws in its own
    // coordinates; save and restore undo the shift.
    const QPoint origin = m_scroller->toSurface(QRect()).topLeft();
    painter.save();
    painter.translate(origin);
    m_root.draw(painter, QRectF(area.translated(-origin)), m_state);
    painter.restore();
}

// ---- the drawing surface's input ----

bool THtmlView::eventFilter(QObject* watched, QEvent* event)
{
    // Only the paint panel's events are taken here. Returning true keeps the panel from handling
    // them itself.
    if (watched != m_paintPanel)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        surfaceMouse(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        surfaceDragMove(static_cast<QDragMoveEvent*>(event));
        return true;
    case QEvent::DragLeave:
        surfaceDragLeave();
        return true;
    case QEvent::Drop:
        surfaceDrop(static_cast<QDropEvent*>(event));
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void THtmlView::surfaceMouse(QMouseEvent* event)
{
    // Each public event fires before the pointer handles the input; the default branch handles
    // only double clicks.
    const QPoint at = event->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (OnMouseDown)
            OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
        m_pointer->press(event);
        break;
    case QEvent::MouseMove:
        if (OnMouseMove)
            OnMouseMove(event->modifiers(), at.x(), at.y());
        m_pointer->move(event);
        break;
    case QEvent::MouseButtonRelease:
        // A release in pan mode only ends (or keeps) the mode.
        if (!m_pointer->panMode() && OnMouseUp)
            OnMouseUp(event->button(), event->modifiers(), at.x(), at.y());
        m_pointer->release(event);
        break;
    default:
        m_pointer->doubleClick(event);
        break;
    }
}

void THtmlView::surfaceDragMove(QDragMoveEvent* event)
{
    // A drag is refused unless OnDragOver sets accept.
    bool accept = false;
    if (OnDragOver)
        OnDragOver(this, event->source(), int(event->position().x()), int(event->position().y()), event->type(), accept);
    event->setAccepted(accept);
}

void THtmlView::surfaceDragLeave()
{
    // A leave carries no position, so the cursor's global position is mapped to the surface; the
    // source is null and the accept result is not used.
    const QPoint at = m_paintPanel->mapFromGlobal(QCursor::pos());
    bool accept = false;
    if (OnDragOver)
        OnDragOver(this, nullptr, at.x(), at.y(), QEvent::DragLeave, accept);
}

void THtmlView::surfaceDrop(QDropEvent* event)
{
    if (OnDragDrop)
        OnDragDrop(this, event->source(), int(event->position().x()), int(event->position().y()));
    // The drop's proposed action is accepted whether or not OnDragDrop is assigned.
    event->acceptProposedAction();
}

QWidget* THtmlView::formEditor() const
{
    // The form editor's current editor widget, or null when no control is being typed into.
    return m_formEditor->editor();
}
