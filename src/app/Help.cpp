/*
 * Opens the help file at its fixed topic in one help window, made on first use, while a scoped
 * guard keeps the wait cursor up.
 */
#include "app/Help.h"

#include "app/HelpWindow.h"
#include "platform/ApplicationFolder.h"

#include <QApplication>

const QString Help::kTopic = QStringLiteral("Scribble10");

namespace {
// Shows the hourglass for its lifetime and then the cursor that was there.
class HourglassCursor {
public:
    HourglassCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};
}

Help::Help(QWidget* owner) : m_owner(owner) {}

QString Help::HelpFile()
{
    return ContentFolder() + QStringLiteral("oruk_pro3.hlp");
}

void Help::Open()
{
    HourglassCursor hourglass;
    // m_window is a QPointer, so a help window destroyed elsewhere reads as null here and is made
    // again.
    if (!m_window)
        m_window = new HelpWindow(m_owner);
    m_window->ShowTopic(HelpFile(), kTopic);
}
