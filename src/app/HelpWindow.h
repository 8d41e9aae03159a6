#pragma once
// The help window: the program's help file, an HTML document, shown in the
// HTML viewer control at a topic (an anchor of the document). One window is
// made on the first request and reused; a new request brings it to the front.

#include <QWidget>

class THtmlView;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows `fileName` at the anchor `topic`. A missing file raises the
    // viewer's "Can't locate file: " error and leaves the window as it was.
    void ShowTopic(const QString& fileName, const QString& topic);

    THtmlView* viewer() const { return htmHelp; }

private:
    THtmlView* htmHelp;
};
