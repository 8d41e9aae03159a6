/*
 * Answers modal dialogs for tests by polling. The guard's timer fires every 5 ms, and it keeps
 * firing inside a dialog's own event loop, so poll() can find the active modal widget, record its
 * message and pass it to the answer callback. wait() turns the event loop until poll() has seen a
 * dialog or the timeout has passed. The destructor stops the timer and reports a missing dialog at
 * the file and line where the guard was made.
 */
#include "DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A message box gives its own text, and the program's dialogs are searched for a child label named
// "lblMessage"; any other widget gives an empty string.
QString messageOf(QWidget* dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return box->text();
    if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblMessage")))
        return label->text();
    return {};
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
}

void ClickWidget(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void acceptDialog(QWidget* dialog)
{
    // A QMessageBox without buttons falls through to close(), as any other widget does.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        const auto buttons = box->buttons();
        if (!buttons.isEmpty()) {
            buttons.first()->click();
            return;
        }
    }
    dialog->close();
}

ExpectDialog::ExpectDialog(std::function<void(QWidget* dialog)> answer, int timeoutMs, const char* file, int line)
    : m_answer(std::move(answer)), m_timeoutMs(timeoutMs), m_file(file), m_line(line), m_timer(std::make_unique<QTimer>()),
      m_startedMs(nowMs())
{
    // The 5 ms interval is also how finely the timeout is checked.
    m_timer->setInterval(5);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { poll(); });
    m_timer->start();
}

ExpectDialog::~ExpectDialog()
{
    m_timer->stop();
    if (!m_seen)
        ADD_FAILURE_AT(m_file, m_line) << "the expected dialog was not shown";
}

bool ExpectDialog::seen() const
{
    return m_seen;
}

QString ExpectDialog::text() const
{
    return m_text;
}

bool ExpectDialog::wait()
{
    while (!m_seen && nowMs() - m_startedMs <= m_timeoutMs)
        QTest::qWait(5);
    return m_seen;
}

void ExpectDialog::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        // The timer is stopped before the answer runs, so each guard answers exactly one dialog,
        // even if the answer itself opens another.
        m_timer->stop();
        m_seen = true;
        m_text = messageOf(modal);
        m_answer(modal);
    } else if (nowMs() - m_startedMs > m_timeoutMs) {
        // A timeout only stops polling; the destructor reports the failure.
        m_timer->stop();
    }
}
