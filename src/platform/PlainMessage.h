#pragma once
// The platform's plain message dialog: the application title as caption,
// one OK button, modal. Used for the error handler and for the few notices
// that do not go through the program's own message box.

#include <QString>

enum class PlainMessageIcon { Error, Information, Warning };

void showPlainMessage(const QString& text, PlainMessageIcon icon = PlainMessageIcon::Error);
