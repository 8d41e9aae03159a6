#pragma once
// Answers the next modal dialog from a queued callback, so that tests drive
// the very dialogs a user meets without blocking.

#include <QString>
#include <QWidget>

#include <functional>

// Runs `action` on the next modal widget that becomes active (polling every
// few milliseconds, for at most `timeoutMs`).
void WhenModalShown(std::function<void(QWidget* dialog)> action, int timeoutMs = 5000);

// Sends a left click (press and release) to the centre of `widget`.
void ClickWidget(QWidget* widget);

// Records the text of the next modal dialog and closes it with OK or its
// first button (for QMessageBox) or by closing it.
void AcceptNextModal(QString* seenText = nullptr);
