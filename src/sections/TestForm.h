#pragma once
// The Test section. The learner picks a category; the section draws its
// questions, plays each question's sign and offers four written choices,
// marks each answer at once and shows the mark, the percentage and the
// elapsed seconds. The rules live in TestRun; the form shows its questions
// and marks and sets its controls from the run's phase. A finished test is
// reported with testFinished.
//
// The two tables are deciphered at load() and deleted with the form. Picture
// buttons switch between active and inactive instead of being disabled.

#include "sections/SectionForm.h"
#include "sections/TestControls.h"
#include "sections/TestRun.h"

#include <array>

class QShortcut;
struct TestResult;

class TestForm : public SectionForm {
    Q_OBJECT
public:
    TestForm(SectionHost& host, QWidget* panel);
    ~TestForm() override;

    void load() override;

    // The test's rules and phase; the controls follow its phase.
    const TestRun& testRun() const { return *m_run; }
    TestRun::Phase phase() const { return m_run->phase(); }

    // Handlers, named after their control and event.
    void cmbTestCategorySelect(int index);
    void btnPlayClick();
    void btnNextClick();
    void btnStopClick();
    void rdgAnswersTestClick(int choice);
    // Starts the review of the missed words, or shows their next page.
    void lblReviewClick();

signals:
    // The last answer of a test is marked. The name dialog of the
    // high-score rule runs while this is emitted, before the finishing pause.
    void testFinished(const TestResult& result);

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void connectControls();
    void createKeys();

    // The one place that switches the buttons, the choices and the category
    // list, from the test's phase.
    void applyPhase();

    void LoadCategories();
    void startCategory(const QString& category);
    bool SetUpQuestion();
    void CheckAnswer(int choice);
    void finishTest();
    void showReviewLabel();
    void showReviewPage();
    void playMissedWord(int choice);
    bool playWordClip(int word);
    void stopClipForLearner();

    // The table's path, or a blank text after the "Missing file" dialog.
    QString existingTable(const QString& name) const;
    void refuseCategory();
    void showSelectCategoryNotice();
    void tbarTestEnter();
    void tbarTestChange(int position);

    TestControls ui;
    QShortcut* m_nextKey;

    TestRun* m_run;
    QString m_clipTempName;
};
