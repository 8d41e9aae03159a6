/*
 * Lets the keyboard use a horizontal header: Left and Right move a chosen column, kept as a
 * logical index, a press emits the same sectionClicked a mouse click gives, and paintSection
 * frames that column. Both focus handlers repaint the viewport so the frame comes and goes with
 * the focus.
 */
#include "sections/KeyboardHeader.h"

#include "sections/AccessibleText.h"
#include "sections/KeyPress.h"
#include "sections/Look.h"

#include <QKeyEvent>
#include <QPainter>

KeyboardHeader::KeyboardHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::TabFocus);
    setControlHint(this, QStringLiteral("Sort by a column: Left and Right choose it, Space sorts"),
                   QStringLiteral("Columns"));
}

void KeyboardHeader::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (step != 0 && count() > 0) {
        // Along the columns as they are shown.
        const int shown = std::clamp(visualIndex(m_focusedSection) + step, 0, count() - 1);
        // Stored as the logical index, so the frame stays on the same column if columns are
        // reordered; the clamp keeps Right on the last column and Left on the first rather than
        // wrapping.
        m_focusedSection = logicalIndex(shown);
        viewport()->update();
        return;
    }
    if (pressesButton(event) && m_focusedSection < count()) {
        emit sectionClicked(m_focusedSection);
        return;
    }
    QHeaderView::keyPressEvent(event);
}

void KeyboardHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!hasFocus() || !focusFramesShown() || logicalIndex != m_focusedSection)
        return;
    painter->save();
    // The style may leave a narrower clip behind after drawing the heading.
    painter->setClipRect(rect);
    // The dark window colour: the headings are light whatever the palette.
    drawFocusFrame(*painter, rect.adjusted(2, 2, -3, -3), kWindowColour);
    painter->restore();
}

void KeyboardHeader::focusInEvent(QFocusEvent* event)
{
    // Reported before the base handler and the repaint, so a Tab into the header already paints
    // its frame.
    noteFocusReason(event->reason());
    QHeaderView::focusInEvent(event);
    viewport()->update();
}

void KeyboardHeader::focusOutEvent(QFocusEvent* event)
{
    QHeaderView::focusOutEvent(event);
    viewport()->update();
}
