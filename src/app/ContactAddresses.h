#pragma once
// The addresses of the people behind the program: the mail addresses of the
// Help menu and the web site of the Help menu and the About box.

#include <QString>

inline const QString kFeedbackAddress = QStringLiteral("feedback@velorin-oruk.example");
inline const QString kQuestionsAddress = QStringLiteral("questions@velorin-oruk.example");
inline const QString kWebSite = QStringLiteral("https://www.velorin-oruk.example/");
