/*
 * A link label whose hover colour is driven by enterEvent plus a polling timer that notices when
 * the mouse has gone. A left-button release inside the label passes the stored address to a
 * replaceable static opener, beeps when the opener refuses and emits opened with the outcome.
 */
#include "app/UrlLabel.h"

#include "sections/Look.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {
const QString kNormalColour = QStringLiteral("rgb(255, 255, 255)");
const QString kHoverColour = QStringLiteral("rgb(246, 205, 3)");

TUrlLabel::ShellOpen& shellOpen()
{
    // The default opener hands the address to QDesktopServices.
    static TUrlLabel::ShellOpen open = [](const QString& address) { return QDesktopServices::openUrl(QUrl(address)); };
    return open;
}
}

TUrlLabel::TUrlLabel(const QString& objectName, QWidget* parent) : QLabel(parent), m_hoverTimer(new QTimer(this))
{
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    m_hoverTimer->setObjectName(QStringLiteral("tmrHover"));
    // Every 100 ms checkMouseLeft compares the cursor with the label's rectangle.
    m_hoverTimer->setInterval(100);
    connect(m_hoverTimer, &QTimer::timeout, this, &TUrlLabel::checkMouseLeft);
    setHovering(false);
}

void TUrlLabel::setUrl(const QString& url)
{
    m_url = url;
    setText(url);
    setToolTip(url);
    setAccessibleName(url);
    setAccessibleDescription(url);
}

TUrlLabel::ShellOpen TUrlLabel::SetShellOpen(ShellOpen open)
{
    return std::exchange(shellOpen(), std::move(open));
}

void TUrlLabel::setHovering(bool on)
{
    m_hovering = on;
    // The background is set together with the text colour so both colours come from one style
    // sheet.
    setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                      .arg(on ? kHoverColour : kNormalColour, kWindowColour.name()));
}

void TUrlLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    setHovering(true);
    m_hoverTimer->start();
}

void TUrlLabel::checkMouseLeft()
{
    // Hover stays while the cursor is inside and the label is visible; hiding the label ends hover
    // at the next tick.
    if (rect().contains(mapFromGlobal(QCursor::pos())) && isVisible())
        return;
    m_hoverTimer->stop();
    setHovering(false);
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label, after dragging away, opens nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    const bool accepted = shellOpen()(m_url);
    if (!accepted)
        QApplication::beep();
    emit opened(accepted);
}
