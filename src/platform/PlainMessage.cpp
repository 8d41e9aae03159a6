/*
 * Shows a modal message box with one OK button, the application's display name as caption and the
 * active window as parent.
 */
#include "platform/PlainMessage.h"

#include <QApplication>
#include <QMessageBox>

void showPlainMessage(const QString& text, PlainMessageIcon icon)
{
    // PlainMessageIcon::Error keeps this critical icon; only the other two values change it.
    QMessageBox::Icon boxIcon = QMessageBox::Critical;
    if (icon == PlainMessageIcon::Information)
        boxIcon = QMessageBox::Information;
    else if (icon == PlainMessageIcon::Warning)
        boxIcon = QMessageBox::Warning;
    QMessageBox box(boxIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("plainMessage"));
    box.exec();
}
