#pragma once
// The high-score name dialog and the high-score rule that uses it. Created
// once at start-up and reused: the name box keeps the last name entered. At
// the end of a test RecordTestResult decides whether the result enters
// "scores.dat", asks the player's name and writes the entry.

#include "content/HighScoreRule.h"

#include <QDialog>

class ClickableLabel;
class QLineEdit;
class SectionHost;

class HighScoreForm : public QDialog {
    Q_OBJECT
public:
    explicit HighScoreForm(SectionHost& host, QWidget* parent = nullptr);

    // Shows the dialog modally; the name is the box's text when it closes,
    // however it was closed.
    QString askName();

    // The high-score rule on the finished test's result. Errors on
    // "scores.dat" are not caught here; the table on disk stays whole.
    void RecordTestResult(const TestResult& result);

    // Handlers, named after their control and event.
    void lblSaveClick();
    void edtNameExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCongratulations(const QString& message);

    SectionHost& m_host;
    QLineEdit* edtName;
    ClickableLabel* lblSave;
};
