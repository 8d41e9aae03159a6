/*
 * Keeps a sibling widget kRingWidth pixels larger than a target on every side and stacked beneath
 * it. An event filter on the target moves the ring when the target moves or resizes. It shows the
 * ring on focus-in where focusFramesShown allows, and hides it on focus-out or when the target is
 * hidden.
 */
#include "sections/FocusRing.h"

#include "sections/KeyPress.h"

#include <QFocusEvent>
#include <QPainter>

namespace {
constexpr int kRingWidth = 3;
}

FocusRing::FocusRing(QWidget* target) : QWidget(target->parentWidget()), m_target(target)
{
    setObjectName(target->objectName() + QStringLiteral("FocusRing"));
    setAccessibleName(QStringLiteral("Focus frame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    follow();
    target->installEventFilter(this);
}

void FocusRing::follow()
{
    // A 100 x 50 target at (10, 10) gives a ring at (7, 7) that is 106 x 56.
    setGeometry(m_target->geometry().adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth));
    // Restacked each time, so the target keeps painting over the middle of the ring and only its
    // border shows.
    stackUnder(m_target);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::FocusIn:
            noteFocusReason(static_cast<QFocusEvent*>(event)->reason());
            follow();
            setVisible(focusFramesShown());
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            follow();
            break;
        default:
            break;
        }
    }
    // No event is consumed here, so the target still receives all of them.
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // One pixel comes off the right and bottom, so the far edges of the frame fall inside the
    // widget.
    drawFocusFrame(painter, rect().adjusted(0, 0, -1, -1));
}
