#pragma once
// The program's help: the help file "oruk_pro3.hlp" in the application
// folder (an HTML document) shown at the topic "Scribble10" in the help
// window. The request runs under the hourglass cursor, which is restored
// whatever happens.

#include <QPointer>
#include <QString>

class HelpWindow;
class QWidget;

class Help {
public:
    // The help window is made as a window of `owner` on the first request.
    explicit Help(QWidget* owner);

    // Opens the help at its topic; a missing help file raises the viewer's
    // error (to the application's error handler) after the cursor is back.
    void Open();

    static QString HelpFile();
    static const QString kTopic;

private:
    QWidget* m_owner;
    QPointer<HelpWindow> m_window;
};
