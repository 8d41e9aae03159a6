#include "DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

void WhenModalShown(std::function<void(QWidget* dialog)> action, int timeoutMs)
{
    auto timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action = std::move(action), timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void ClickWidget(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void AcceptNextModal(QString* seenText)
{
    WhenModalShown([seenText](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            if (seenText)
                *seenText = box->text();
            const auto buttons = box->buttons();
            if (!buttons.isEmpty()) {
                buttons.first()->click();
                return;
            }
        }
        if (seenText) {
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblMessage")))
                *seenText = label->text();
        }
        dialog->close();
    });
}
