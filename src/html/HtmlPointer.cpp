/*
 * Turns mouse events on the drawing surface into selection, link hover and clicks, picture and
 * right-click events, and middle-button panning. The press, move and release handlers share the
 * anchor index, the last pointer position and the flags for left button, selecting and pan mode,
 * and they expect to be called in that order for each gesture. One timer runs hoverTick to clear
 * link state once the pointer has left the surface. The other runs autoScrollStep, which scrolls
 * through the scroller and, while dragging, extends the selection to the last pointer position.
 */
#include "HtmlPointer.h"
#include "HtmlViewState.h"

#include "DocumentRoot.h"
#include "HtmlDocumentHost.h"
#include "HtmlScroller.h"
#include "ScrollArrangement.h"

#include <QBitmap>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Pixels the pointer must move above or below the pan start point before pan mode scrolls; within
// this band the view stays still.
constexpr int kPanDeadZone = 20;

// "DOWNONLYCURSOR" and "UPONLYCURSOR": an arrow pointing one way.
QCursor arrowCursor(bool up)
{
    // The cursor is 32 by 32 pixels with its hot spot at the centre (16, 16); the up arrow's tip
    // is at y 4 and the down arrow's at y 28.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    const QPolygon arrow = up ? QPolygon({QPoint(16, 4), QPoint(26, 16), QPoint(19, 16), QPoint(19, 28), QPoint(13, 28), QPoint(13, 16), QPoint(6, 16)})
                              : QPolygon({QPoint(16, 28), QPoint(26, 16), QPoint(19, 16), QPoint(19, 4), QPoint(13, 4), QPoint(13, 16), QPoint(6, 16)});
    p.drawPolygon(arrow);
    return QCursor(pixmap, 16, 16);
}

const QCursor& upDownCursor()
{
    // Function-local statics are built on first use, after the application exists, and are then
    // shared by every pointer.
    static const QCursor cursor(Qt::SizeVerCursor);
    return cursor;
}

const QCursor& upOnlyCursor()
{
    static const QCursor cursor = arrowCursor(true);
    return cursor;
}

const QCursor& downOnlyCursor()
{
    static const QCursor cursor = arrowCursor(false);
    return cursor;
}

}

HtmlPointer::HtmlPointer(TDocumentRoot& root, HtmlViewState& state, HtmlScroller& scroller, QWidget& surface,
                         QWidget& control, HtmlDocumentHost& host)
    : m_root(root)
    , m_state(state)
    , m_scroller(scroller)
    , m_surface(surface)
    , m_control(control)
    , m_host(host)
{
    m_hoverTimer.setInterval(200);
    connect(&m_hoverTimer, &QTimer::timeout, this, &HtmlPointer::hoverTick);
    m_autoScrollTimer.setInterval(100);
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &HtmlPointer::autoScrollStep);
}

void HtmlPointer::setCursorShape(const QCursor& cursor)
{
    m_surface.setCursor(cursor);
}

QPointF HtmlPointer::toDocument(QPointF surfacePoint) const
{
    return m_scroller.toDocument(surfacePoint);
}

void HtmlPointer::repaint(const QRect& documentRect)
{
    m_surface.update(m_scroller.toSurface(documentRect));
}

void HtmlPointer::endPanMode()
{
    m_panMode = false;
    m_autoScroll = false;
    m_autoScrollTimer.stop();
    setCursorShape(m_control.cursor());
}

void HtmlPointer::keyPressed()
{
    if (m_panMode)
        endPanMode();
}

void HtmlPointer::press(QMouseEvent* event)
{
    // The control takes the focus even when the click ends pan mode or uses a button other than
    // left or middle.
    m_control.setFocus(Qt::MouseFocusReason);
    m_linkJustClicked = false;
    m_lastPos = event->position().toPoint();
    // Any press while panning only leaves pan mode, so a click never also starts a selection or a
    // pan.
    if (m_panMode) {
        endPanMode();
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        // The press height becomes the pan reference; moving more than kPanDeadZone from it starts
        // auto-scroll, whose speed and direction come from this value.
        m_panMode = true;
        m_panY = m_lastPos.y();
        setCursorShape(upDownCursor());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_leftDown = true;
    m_selecting = true;
    const int index = m_root.charIndexAt(toDocument(event->position()), false);
    // A press on no character keeps the old anchor and selection.
    if (index >= 0) {
        m_anchorIndex = index;
        // The whole surface is repainted only when a non-empty selection is about to disappear;
        // collapsing an empty one draws nothing new.
        if (m_state.selectionEnd() > m_state.selectionStart())
            m_surface.update();
        m_state.setSelection(index, index);
        m_state.setCaret(index);
    }
}

void HtmlPointer::move(QMouseEvent* event)
{
    m_lastPos = event->position().toPoint();
    if (m_panMode) {
        // In pan mode a move only records the position and, once past the dead zone, starts the
        // timer; autoScrollStep does the scrolling.
        if (std::abs(m_lastPos.y() - m_panY) > kPanDeadZone)
            startAutoScroll();
        return;
    }
    const QPointF doc = toDocument(event->position());
    const int link = m_root.linkIndexAt(doc);
    const bool pictureEvents = m_host.wantsPictureEvents();
    const THtmlImage image = pictureEvents ? m_root.imageAt(doc) : THtmlImage();
    // Cursor precedence: a link or form control shows the pointing hand, then a picture (looked up
    // only when the host wants picture events), then text with the control's own cursor, and
    // anything else an arrow.
    if (link >= 0 || m_root.formControlAt(doc) >= 0)
        setCursorShape(Qt::PointingHandCursor);
    else if (image.isValid())
        setCursorShape(Qt::ArrowCursor);
    else if (m_root.charIndexAt(doc, true) >= 0)
        setCursorShape(m_control.cursor());
    else
        setCursorShape(Qt::ArrowCursor);
    if (image.isValid())
        m_host.imageOver(image, event->modifiers(), doc.toPoint());

    if (m_host.overLinksActive()) {
        const int before = m_state.highlightedLink();
        // When the highlight changes, both the old and the new link rectangles are repainted; -1
        // means no link and is skipped.
        if (m_state.setHighlightedLink(link)) {
            for (int changed : {before, link})
                if (changed >= 0)
                    repaint(m_root.linkRect(changed));
        }
    }
    // The hover timer keeps running while a link is under the pointer or still highlighted, so
    // hoverTick can clear the highlight if the pointer leaves the surface without another move.
    if (link >= 0 || m_state.highlightedLink() >= 0)
        m_hoverTimer.start();
    else
        m_hoverTimer.stop();

    const QString url = link >= 0 ? m_root.links().at(link).href : QString();
    const QString target = link >= 0 ? m_root.links().at(link).target : QString();
    // The host hears of a hot spot only when the link or its target changes, and hears an empty
    // URL when the pointer leaves a link.
    if (url != m_url || target != m_target) {
        m_url = url;
        m_target = target;
        m_host.hotSpotCovered(url);
    }

    if ((event->buttons() & Qt::LeftButton) && m_selecting && m_host.selectionAllowed()) {
        // Reaching or passing the top or bottom edge of the control during a drag starts
        // auto-scroll, which keeps extending the selection while the pointer is held still.
        if (m_lastPos.y() <= 0 || m_lastPos.y() >= m_control.height())
            startAutoScroll();
        extendSelection(m_lastPos);
    }
}

void HtmlPointer::extendSelection(QPoint panelPoint)
{
    if (m_anchorIndex < 0 || !m_host.selectionAllowed())
        return;
    // The height is clamped so that a drag above or below the control selects up to the first or
    // last visible line instead of missing text.
    const QPoint clamped(panelPoint.x(), std::clamp(panelPoint.y(), 0, m_control.height()));
    const int index = m_root.charIndexAt(toDocument(clamped), false);
    if (index < 0)
        return;
    // The range is ordered so a backward drag works: anchor 50 and pointer at 30 select 30 to 50,
    // with the caret at 30.
    const int start = std::min(m_anchorIndex, index);
    const int end = std::max(m_anchorIndex, index);
    if (start != m_state.selectionStart() || end != m_state.selectionEnd()) {
        m_state.setSelection(start, end);
        m_surface.update();
    }
    m_state.setCaret(index);
}

void HtmlPointer::release(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_lastPos = pos;
    if (m_panMode) {
        // Releasing the middle button at exactly the press height keeps pan mode, so a plain
        // middle click leaves panning on until the next click or key; any other release ends it.
        if (!(event->button() == Qt::MiddleButton && pos.y() == m_panY))
            endPanMode();
        return;
    }
    const QPointF doc = toDocument(event->position());
    const THtmlImage image = m_root.imageAt(doc);
    // Picture clicks are raised for every button, before the right-button and left-button
    // handling.
    if (image.isValid())
        m_host.imageClicked(image, event->button(), event->modifiers(), doc.toPoint());
    const int link = m_root.linkIndexAt(doc);
    if (event->button() == Qt::RightButton) {
        TRightClickParameters parameters;
        if (image.isValid()) {
            parameters.Image = image;
            // The offset is taken from the picture's top-left corner: a release at document (120,
            // 45) over a picture at (100, 40) gives (20, 5).
            parameters.ImageX = int(doc.x()) - image.rect.x();
            parameters.ImageY = int(doc.y()) - image.rect.y();
        }
        if (link >= 0) {
            parameters.URL = m_root.links().at(link).href;
            parameters.Target = m_root.links().at(link).target;
        }
        const int index = m_root.charUnder(doc);
        if (index >= 0)
            parameters.ClickWord = m_root.wordAt(index);
        m_host.rightClicked(parameters);
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_autoScroll = false;
    m_autoScrollTimer.stop();
    if (m_selecting)
        extendSelection(pos);
    m_selecting = false;
    // m_leftDown is set only by a left press here, so a release whose press began elsewhere
    // activates neither a form control nor a link.
    const bool wentDownHere = m_leftDown;
    m_leftDown = false;
    const int control = wentDownHere ? m_root.formControlAt(doc) : -1;
    if (control >= 0) {
        m_host.formControlClicked(control, doc.toPoint());
        return;
    }
    // A link is followed only when no text is selected, so a drag that starts or ends on a link
    // selects text without navigating.
    if (wentDownHere && link >= 0 && m_state.selectionStart() >= m_state.selectionEnd()) {
        m_url = m_root.links().at(link).href;
        m_target = m_root.links().at(link).target;
        // The flag stops the double click that may follow a link click from also selecting a word;
        // the next press clears it.
        m_linkJustClicked = true;
        m_host.linkClicked(m_url);
    }
}

void HtmlPointer::doubleClick(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Word selection needs an idle, selectable view and no link clicked just before; the
    // double-click event is still raised to the host in every case.
    if (!m_host.busy() && !m_linkJustClicked && m_host.selectionAllowed()) {
            const int index = m_root.charUnder(toDocument(event->position()));
        int start = 0;
        int end = 0;
        if (index >= 0 && !m_root.wordAt(index, &start, &end).isEmpty()) {
            m_state.setSelection(start, end);
            m_surface.update();
        }
    }
    m_host.doubleClicked(event->modifiers(), event->position().toPoint());
}

void HtmlPointer::hoverTick()
{
    // While the pointer is still on the surface, move keeps the hover state current and the tick
    // does nothing.
    if (m_surface.underMouse())
        return;
    if (m_state.highlightedLink() >= 0) {
        m_state.setHighlightedLink(-1);
        m_surface.update();
    }
    m_hoverTimer.stop();
    if (!m_url.isEmpty() || !m_target.isEmpty()) {
        m_url.clear();
        m_target.clear();
        m_host.hotSpotCovered(QString());
    }
}

void HtmlPointer::startAutoScroll()
{
    // Starting again while already running would restart the timer, so repeated calls during a
    // drag leave its rhythm alone.
    if (m_autoScroll)
        return;
    m_autoScroll = true;
    m_autoScrollTimer.start();
}

void HtmlPointer::autoScrollStep()
{
    const int y = m_lastPos.y();
    const int height = m_control.height();
    // Drag scrolling goes on only while the left button is held with the pointer above the top (y
    // < 1) or below the bottom of the control.
    const bool selecting = m_autoScroll && m_leftDown && (y < 1 || y > height);
    const bool panning = m_panMode && std::abs(y - m_panY) > kPanDeadZone;
    if (!selecting && !panning) {
        m_autoScroll = false;
        m_autoScrollTimer.stop();
        if (m_panMode)
            setCursorShape(upDownCursor());
        return;
    }
    int delta = 0;
    if (selecting) {
        const int beyond = y < 1 ? 1 - y : y - height;
        // The speed has two steps: more than 15 pixels past the edge scrolls 8 small steps per
        // tick, otherwise one, so y = -20 gives beyond 21 and 8 steps upward.
        delta = (beyond > 15 ? 8 : 1) * kVerticalSmallStep * (y < 1 ? -1 : 1);
    } else {
        const int distance = std::abs(y - m_panY);
        // The pan speed is 8 pixels per 100 ms tick near the start point and 32 once more than 60
        // pixels away; the arrow cursor shows the direction.
        delta = (distance > 60 ? 32 : 8) * (y < m_panY ? -1 : 1);
        setCursorShape(y < m_panY ? upOnlyCursor() : downOnlyCursor());
    }
    m_scroller.setVertical(m_scroller.vPos() + delta, HtmlScroller::Scroll::MovePixels);
    if (selecting)
        extendSelection(m_lastPos);
}
