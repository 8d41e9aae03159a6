#pragma once
// The program's one message box: a message, an icon picked by name and up to
// two picture buttons with captions of the caller's choice. Created once at
// start-up and reused for every question and notice.

#include <QDialog>

class ClickableLabel;
class QLabel;

class ShowMessageForm : public QDialog {
    Q_OBJECT
public:
    explicit ShowMessageForm(QWidget* parent = nullptr);

    // Shows the box modally. A caption that is blank hides its button. The
    // icon is "images\" + iconName + ".jpg" in the application folder; a
    // missing icon raises the open error before the box is shown.
    // Returns 1 for the left-hand button, 2 for the right-hand one or the close box.
    int ShowMessageBox(const QString& message, const QString& iconName, const QString& okCaption,
                       const QString& cancelCaption);

private:
    QLabel* imgIcon;
    QLabel* lblMessage;
    QLabel* btnOk;
    ClickableLabel* lblOk;
    QLabel* btnCancel;
    ClickableLabel* lblCancel;
};
