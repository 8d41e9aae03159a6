#include "HtmlPointer.h"
#include "HtmlViewState.h"

#include "DocumentRoot.h"
#include "HtmlPointerHost.h"
#include "ScrollArrangement.h"

#include <QBitmap>
#include <QCursor>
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

HtmlPointer::HtmlPointer(HtmlPointerHost& host)
    : m_host(host)
{
    m_hoverTimer.setInterval(200);
    connect(&m_hoverTimer, &QTimer::timeout, this, &HtmlPointer::hoverTick);
    m_autoScrollTimer.setInterval(100);
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &HtmlPointer::autoScrollStep);
}

void HtmlPointer::setCursorShape(const QCursor& cursor)
{
    m_host.setSurfaceCursor(cursor);
}

void HtmlPointer::endPanMode()
{
    m_panMode = false;
    m_autoScroll = false;
    m_autoScrollTimer.stop();
    setCursorShape(m_host.textCursor());
}

void HtmlPointer::keyPressed()
{
    if (m_panMode)
        endPanMode();
}

void HtmlPointer::press(QMouseEvent* event)
{
    m_host.takeFocus();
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
    TDocumentRoot& root = m_host.document();
    const int index = root.charIndexAt(m_host.toDocument(event->position()), false);
    if (index >= 0) {
        m_anchorIndex = index;
        if (m_host.viewState().selectionEnd() > m_host.viewState().selectionStart())
            m_host.repaintAll();
        m_host.viewState().setSelection(index, index);
        m_host.viewState().setCaret(index);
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
    TDocumentRoot& root = m_host.document();
    const QPointF doc = m_host.toDocument(event->position());
    const int link = root.linkIndexAt(doc);
    const bool pictureEvents = m_host.wantsPictureEvents();
    const THtmlImage image = pictureEvents ? root.imageAt(doc) : THtmlImage();
    if (link >= 0 || root.formControlAt(doc) >= 0)
        setCursorShape(Qt::PointingHandCursor);
    else if (image.isValid())
        setCursorShape(Qt::ArrowCursor);
    else if (root.charIndexAt(doc, true) >= 0)
        setCursorShape(m_host.textCursor());
    else
        setCursorShape(Qt::ArrowCursor);
    if (image.isValid())
        m_host.imageOver(image, event->modifiers(), doc.toPoint());

    if (m_host.overLinksActive()) {
        const int before = m_host.viewState().highlightedLink();
        if (m_host.viewState().setHighlightedLink(link)) {
            for (int changed : {before, link})
                if (changed >= 0)
                    m_host.repaint(m_host.toSurface(root.linkRect(changed)));
        }
    }
    if (link >= 0 || m_host.viewState().highlightedLink() >= 0)
        m_hoverTimer.start();
    else
        m_hoverTimer.stop();

    const QString url = link >= 0 ? root.links().at(link).href : QString();
    const QString target = link >= 0 ? root.links().at(link).target : QString();
    if (url != m_url || target != m_target) {
        m_url = url;
        m_target = target;
        m_host.hotSpotCovered(url);
    }

    if ((event->buttons() & Qt::LeftButton) && m_selecting && m_host.selectionAllowed()) {
        if (m_lastPos.y() <= 0 || m_lastPos.y() >= m_host.viewHeight())
            startAutoScroll();
        extendSelection(m_lastPos);
    }
}

void HtmlPointer::extendSelection(QPoint panelPoint)
{
    TDocumentRoot& root = m_host.document();
    if (m_anchorIndex < 0 || !m_host.selectionAllowed())
        return;
    const QPoint clamped(panelPoint.x(), std::clamp(panelPoint.y(), 0, m_host.viewHeight()));
    const int index = root.charIndexAt(m_host.toDocument(clamped), false);
    if (index < 0)
        return;
    const int start = std::min(m_anchorIndex, index);
    const int end = std::max(m_anchorIndex, index);
    if (start != m_host.viewState().selectionStart() || end != m_host.viewState().selectionEnd()) {
        m_host.viewState().setSelection(start, end);
        m_host.repaintAll();
    }
    m_host.viewState().setCaret(index);
}

void HtmlPointer::release(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_lastPos = pos;
    if (m_panMode) {
        if (!(event->button() == Qt::MiddleButton && pos.y() == m_panY))
            endPanMode();
        return;
    }
    TDocumentRoot& root = m_host.document();
    const QPointF doc = m_host.toDocument(event->position());
    const THtmlImage image = root.imageAt(doc);
    if (image.isValid())
        m_host.imageClicked(image, event->button(), event->modifiers(), doc.toPoint());
    const int link = root.linkIndexAt(doc);
    if (event->button() == Qt::RightButton) {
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
        m_host.rightClicked(parameters);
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
    const int control = wentDownHere ? root.formControlAt(doc) : -1;
    if (control >= 0) {
        m_host.formControlClicked(control, doc.toPoint());
        return;
    }
    if (wentDownHere && link >= 0 && m_host.viewState().selectionStart() >= m_host.viewState().selectionEnd()) {
        m_url = root.links().at(link).href;
        m_target = root.links().at(link).target;
        m_linkJustClicked = true;
        m_host.linkClicked(m_url);
    }
}

void HtmlPointer::doubleClick(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_host.busy() && !m_linkJustClicked && m_host.selectionAllowed()) {
        TDocumentRoot& root = m_host.document();
        const int index = root.charUnder(m_host.toDocument(event->position()));
        int start = 0;
        int end = 0;
        if (index >= 0 && !root.wordAt(index, &start, &end).isEmpty()) {
            m_host.viewState().setSelection(start, end);
            m_host.repaintAll();
        }
    }
    m_host.doubleClicked(event->modifiers(), event->position().toPoint());
}

void HtmlPointer::hoverTick()
{
    if (m_host.pointerOnSurface())
        return;
    TDocumentRoot& root = m_host.document();
    if (m_host.viewState().highlightedLink() >= 0) {
        m_host.viewState().setHighlightedLink(-1);
        m_host.repaintAll();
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
    if (m_autoScroll)
        return;
    m_autoScroll = true;
    m_autoScrollTimer.start();
}

void HtmlPointer::autoScrollStep()
{
    const int y = m_lastPos.y();
    const int height = m_host.viewHeight();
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
    m_host.scrollBy(delta);
    if (selecting)
        extendSelection(m_lastPos);
}
