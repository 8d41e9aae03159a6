/*
 * Owns the two scroll bars and the view's scroll positions, lays out the bars and the drawing
 * surface, and maps positions between surface and document pixels. arrange takes its sizes and
 * steps from arrangeScrollBars and clamps the positions; setVertical and setHorizontal are the
 * single path for changing a position, whether the change comes from the bars, moveByKey, wheel or
 * other callers. Bar signals are blocked while the code itself sets a bar's value. onBarUsed and
 * onMoved let the control react to bar use and to any change of position.
 */
#include "HtmlScroller.h"

#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

HtmlScroller::HtmlScroller(QWidget& control, QWidget& surface)
    : QObject(&control)
    , m_surface(surface)
{
    // The bars stay hidden until arrange decides whether they are shown.
    m_vBar = new QScrollBar(Qt::Vertical, &control);
    m_hBar = new QScrollBar(Qt::Horizontal, &control);
    for (QScrollBar* bar : {m_vBar, m_hBar}) {
        bar->hide();
        // The bars never take the focus; onBarUsed lets the control take it instead, so keys keep
        // reaching the view.
        bar->setFocusPolicy(Qt::NoFocus);
    }
    m_vBar->setSingleStep(kVerticalSmallStep);
    m_hBar->setSingleStep(kHorizontalSmallStep);
    m_thickness = m_vBar->sizeHint().width();

    // Page steps are the arrangement's, not the bar's page size.
    connect(m_vBar, &QScrollBar::actionTriggered, this, [this](int action) {
        if (onBarUsed)
            onBarUsed();
        // For arrow-step and other actions the bar has already moved its slider position, so that
        // value is used; page steps are replaced by the arrangement's large step instead of the
        // bar's page size.
        int target = m_vBar->sliderPosition();
        if (action == QAbstractSlider::SliderPageStepAdd)
            target = m_vPos + m_arrangement.verticalLargeStep;
        else if (action == QAbstractSlider::SliderPageStepSub)
            target = m_vPos - m_arrangement.verticalLargeStep;
        setVertical(target, Scroll::MovePixels);
    });
    connect(m_vBar, &QScrollBar::sliderMoved, this, [this](int value) { setVertical(value, Scroll::MovePixels); });
    connect(m_hBar, &QScrollBar::actionTriggered, this, [this](int action) {
        if (onBarUsed)
            onBarUsed();
        int target = m_hBar->sliderPosition();
        if (action == QAbstractSlider::SliderPageStepAdd)
            target = m_hPos + m_arrangement.horizontalLargeStep;
        else if (action == QAbstractSlider::SliderPageStepSub)
            target = m_hPos - m_arrangement.horizontalLargeStep;
        setHorizontal(target);
    });
    connect(m_hBar, &QScrollBar::sliderMoved, this, [this](int value) { setHorizontal(value); });
}

void HtmlScroller::arrange(ScrollInput in, int origin)
{
    // The caller's thickness is ignored; the width of the vertical bar measured at construction is
    // used.
    in.thickness = m_thickness;
    m_arrangement = arrangeScrollBars(in);
    const ScrollArrangement& a = m_arrangement;

    m_surface.setGeometry(origin, origin, a.panelWidth, a.panelHeight);
    m_vBar->setGeometry(origin + a.panelWidth, origin, m_thickness, a.panelHeight);
    m_hBar->setGeometry(origin, origin + a.panelHeight, a.panelWidth, m_thickness);

    // Signals are blocked so that setting ranges and values does not feed back into setVertical or
    // setHorizontal.
    const QSignalBlocker blockV(m_vBar);
    const QSignalBlocker blockH(m_hBar);
    m_vBar->setRange(0, a.verticalMax);
    m_vBar->setPageStep(std::max(1, a.panelHeight));
    m_vBar->setEnabled(a.verticalEnabled);
    m_vBar->setVisible(a.verticalShown);
    m_hBar->setRange(0, a.horizontalMax);
    m_hBar->setPageStep(std::max(1, a.panelWidth));
    m_hBar->setVisible(a.horizontalShown);
    // If the document has become shorter or narrower, the positions are pulled back into the new
    // range here.
    m_vPos = std::clamp(m_vPos, 0, a.verticalMax);
    m_hPos = std::clamp(m_hPos, 0, a.horizontalMax);
    m_vBar->setValue(m_vPos);
    m_hBar->setValue(m_hPos);
}

void HtmlScroller::setVertical(int position, Scroll how)
{
    const int clamped = std::clamp(position, 0, m_arrangement.verticalMax);
    const int delta = clamped - m_vPos;
    m_vPos = clamped;
    {
        const QSignalBlocker block(m_vBar);
        m_vBar->setValue(clamped);
    }
    if (delta == 0)
        return;
    // Small moves shift the pixels already drawn and let Qt repaint only the exposed strip: going
    // from 100 to 140 on a 300-pixel surface scrolls by -40. A move as tall as the surface, or an
    // Invalidate request, repaints everything.
    if (how == Scroll::MovePixels && std::abs(delta) < m_surface.height())
        m_surface.scroll(0, -delta);
    else
        m_surface.update();
    if (onMoved)
        onMoved();
}

void HtmlScroller::setHorizontal(int position)
{
    const int clamped = std::clamp(position, 0, m_arrangement.horizontalMax);
    const bool changed = clamped != m_hPos;
    m_hPos = clamped;
    {
        const QSignalBlocker block(m_hBar);
        m_hBar->setValue(clamped);
    }
    if (changed) {
        // Horizontal moves always repaint the whole surface and never move pixels.
        m_surface.update();
        if (onMoved)
            onMoved();
    }
}

void HtmlScroller::reset()
{
    m_vPos = 0;
    m_hPos = 0;
    // Only positions and visibility are reset; the last arrangement, and with it the ranges, is
    // kept until the next arrange.
    m_vBar->hide();
    m_hBar->hide();
}

bool HtmlScroller::moveByKey(int key)
{
    int target = m_vPos;
    switch (key) {
    case Qt::Key_PageUp: target -= m_arrangement.verticalLargeStep; break;
    case Qt::Key_PageDown: target += m_arrangement.verticalLargeStep; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = m_arrangement.verticalMax; break;
    case Qt::Key_Up: target -= kVerticalSmallStep; break;
    case Qt::Key_Down: target += kVerticalSmallStep; break;
    case Qt::Key_Left: setHorizontal(m_hPos - kHorizontalSmallStep); return true;
    case Qt::Key_Right: setHorizontal(m_hPos + kHorizontalSmallStep); return true;
    default: return false;
    }
    const int clamped = std::clamp(target, 0, m_arrangement.verticalMax);
    // Only a move of exactly one small step moves pixels. Page, Home and End jumps, and an arrow
    // step cut short by the top or bottom edge, repaint the whole surface.
    setVertical(clamped, std::abs(clamped - m_vPos) == kVerticalSmallStep ? Scroll::MovePixels : Scroll::Invalidate);
    return true;
}

void HtmlScroller::wheel(int angleDelta)
{
    // Half the wheel delta in pixels, upward for a positive delta: a delta of 120 scrolls 60
    // pixels up.
    setVertical(m_vPos - angleDelta / 2, Scroll::MovePixels);
}
