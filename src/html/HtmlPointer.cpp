#include "HtmlPointer.h"

#include "HtmlView.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kPanDeadZone = 20;

// "DOWNONLYCURSOR" and "UPONLYCURSOR": an arrow pointing one way.
QCursor arrowCursor(bool up)
{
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

HtmlPointer::HtmlPointer(THtmlView& view)
    : m_view(view)
{
    m_hoverTimer.setInterval(200);
    connect(&m_hoverTimer, &QTimer::timeout, this, &HtmlPointer::hoverTick);
    m_autoScrollTimer.setInterval(100);
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &HtmlPointer::autoScrollStep);
}

void HtmlPointer::setCursorShape(const QCursor& cursor)
{
    m_view.m_paintPanel->setCursor(cursor);
}

void HtmlPointer::endPanMode()
{
    m_panMode = false;
    m_autoScroll = false;
    m_autoScrollTimer.stop();
    setCursorShape(m_view.cursor());
}

void HtmlPointer::keyPressed()
{
    if (m_panMode)
        endPanMode();
}

void HtmlPointer::press(QMouseEvent* event)
{
    m_view.setFocus(Qt::MouseFocusReason);
    m_linkJustClicked = false;
    m_lastPos = event->position().toPoint();
    if (m_panMode) {
        endPanMode();
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        m_panMode = true;
        m_panY = m_lastPos.y();
        setCursorShape(upDownCursor());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_leftDown = true;
    m_selecting = true;
    TDocumentRoot& root = m_view.m_root;
    const int index = root.charIndexAt(m_view.toDocument(event->position()), false);
    if (index >= 0) {
        m_anchorIndex = index;
        if (root.selectionEnd() > root.selectionStart())
            m_view.m_paintPanel->update();
        root.setSelection(index, index);
        root.setCaret(index);
    }
}

void HtmlPointer::move(QMouseEvent* event)
{
    m_lastPos = event->position().toPoint();
    if (m_panMode) {
        if (std::abs(m_lastPos.y() - m_panY) > kPanDeadZone)
            startAutoScroll();
        return;
    }
    THtmlView& v = m_view;
    TDocumentRoot& root = v.m_root;
    const QPointF doc = v.toDocument(event->position());
    const int link = root.linkIndexAt(doc);
    const bool pictureEvents = bool(v.OnImageClick) || bool(v.OnImageOver);
    const THtmlImage image = pictureEvents ? root.imageAt(doc) : THtmlImage();
    if (link >= 0)
        setCursorShape(Qt::PointingHandCursor);
    else if (image.isValid())
        setCursorShape(Qt::ArrowCursor);
    else if (root.charIndexAt(doc, true) >= 0)
        setCursorShape(v.cursor());
    else
        setCursorShape(Qt::ArrowCursor);
    if (image.isValid() && v.OnImageOver)
        v.OnImageOver(image, event->modifiers(), int(doc.x()), int(doc.y()));

    if (v.m_options.testFlag(THtmlViewOption::htOverLinksActive)) {
        const int before = root.highlightedLink();
        if (root.setHighlightedLink(link)) {
            for (int changed : {before, link})
                if (changed >= 0)
                    v.m_paintPanel->update(root.linkRect(changed).translated(v.m_leftMargin - v.m_hPos, v.m_topMargin - v.m_vPos));
        }
    }
    if (link >= 0 || root.highlightedLink() >= 0)
        m_hoverTimer.start();
    else
        m_hoverTimer.stop();

    const QString url = link >= 0 ? root.links().at(link).href : QString();
    const QString target = link >= 0 ? root.links().at(link).target : QString();
    if (url != m_url || target != m_target) {
        m_url = url;
        m_target = target;
        if (v.OnHotSpotCovered)
            v.OnHotSpotCovered(url);
    }

    if ((event->buttons() & Qt::LeftButton) && m_selecting && !v.m_noSelect) {
        if (m_lastPos.y() <= 0 || m_lastPos.y() >= v.height())
            startAutoScroll();
        extendSelection(m_lastPos);
    }
}

void HtmlPointer::extendSelection(QPoint panelPoint)
{
    THtmlView& v = m_view;
    if (m_anchorIndex < 0 || v.m_noSelect)
        return;
    const QPoint clamped(panelPoint.x(), std::clamp(panelPoint.y(), 0, v.height()));
    const int index = v.m_root.charIndexAt(v.toDocument(clamped), false);
    if (index < 0)
        return;
    const int start = std::min(m_anchorIndex, index);
    const int end = std::max(m_anchorIndex, index);
    if (start != v.m_root.selectionStart() || end != v.m_root.selectionEnd()) {
        v.m_root.setSelection(start, end);
        v.m_paintPanel->update();
    }
    v.m_root.setCaret(index);
}

void HtmlPointer::release(QMouseEvent* event)
{
    THtmlView& v = m_view;
    const QPoint pos = event->position().toPoint();
    m_lastPos = pos;
    if (m_panMode) {
        if (!(event->button() == Qt::MiddleButton && pos.y() == m_panY))
            endPanMode();
        return;
    }
    TDocumentRoot& root = v.m_root;
    const QPointF doc = v.toDocument(event->position());
    const THtmlImage image = root.imageAt(doc);
    if (image.isValid() && v.OnImageClick)
        v.OnImageClick(image, event->button(), event->modifiers(), int(doc.x()), int(doc.y()));
    const int link = root.linkIndexAt(doc);
    if (event->button() == Qt::RightButton && v.OnRightClick) {
        TRightClickParameters parameters;
        if (image.isValid()) {
            parameters.Image = image;
            parameters.ImageX = int(doc.x()) - image.rect.x();
            parameters.ImageY = int(doc.y()) - image.rect.y();
        }
        if (link >= 0) {
            parameters.URL = root.links().at(link).href;
            parameters.Target = root.links().at(link).target;
        }
        const int index = root.charUnder(doc);
        if (index >= 0)
            parameters.ClickWord = root.wordAt(index);
        v.OnRightClick(parameters);
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_autoScroll = false;
    m_autoScrollTimer.stop();
    if (m_selecting)
        extendSelection(pos);
    m_selecting = false;
    const bool wentDownHere = m_leftDown;
    m_leftDown = false;
    if (wentDownHere && link >= 0 && root.selectionStart() >= root.selectionEnd()) {
        m_url = root.links().at(link).href;
        m_target = root.links().at(link).target;
        m_linkJustClicked = true;
        v.linkClicked(m_url);
    }
}

void HtmlPointer::doubleClick(QMouseEvent* event)
{
    THtmlView& v = m_view;
    if (event->button() != Qt::LeftButton)
        return;
    if (!v.m_processing && !m_linkJustClicked && !v.m_noSelect) {
        const int index = v.m_root.charUnder(v.toDocument(event->position()));
        int start = 0;
        int end = 0;
        if (index >= 0 && !v.m_root.wordAt(index, &start, &end).isEmpty()) {
            v.m_root.setSelection(start, end);
            v.m_paintPanel->update();
        }
    }
    if (v.OnMouseDouble)
        v.OnMouseDouble(Qt::LeftButton, event->modifiers(), int(event->position().x()), int(event->position().y()));
}

void HtmlPointer::hoverTick()
{
    THtmlView& v = m_view;
    if (v.m_paintPanel->underMouse())
        return;
    if (v.m_root.highlightedLink() >= 0) {
        v.m_root.setHighlightedLink(-1);
        v.m_paintPanel->update();
    }
    m_hoverTimer.stop();
    if (!m_url.isEmpty() || !m_target.isEmpty()) {
        m_url.clear();
        m_target.clear();
        if (v.OnHotSpotCovered)
            v.OnHotSpotCovered(QString());
    }
}

void HtmlPointer::startAutoScroll()
{
    if (m_autoScroll)
        return;
    m_autoScroll = true;
    m_autoScrollTimer.start();
}

void HtmlPointer::autoScrollStep()
{
    THtmlView& v = m_view;
    const int y = m_lastPos.y();
    const int height = v.height();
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
        delta = (beyond > 15 ? 8 : 1) * kVerticalSmallStep * (y < 1 ? -1 : 1);
    } else {
        const int distance = std::abs(y - m_panY);
        delta = (distance > 60 ? 32 : 8) * (y < m_panY ? -1 : 1);
        setCursorShape(y < m_panY ? upOnlyCursor() : downOnlyCursor());
    }
    v.setVerticalPosition(v.m_vPos + delta, THtmlView::Scroll::MovePixels);
    if (selecting)
        extendSelection(m_lastPos);
}
