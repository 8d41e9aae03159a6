#pragma once
// The Test section: a category is picked, its signs are played and the learner picks the written word.

#include "sections/SectionForm.h"

class HighScoreForm;

class TestForm : public SectionForm {
    Q_OBJECT
public:
    TestForm(SectionHost& host, QWidget* panel);

    // The name dialog is created after the main window; a finished test hands its result to it.
    void setHighScoreForm(HighScoreForm* form) { m_highScore = form; }

private:
    HighScoreForm* m_highScore = nullptr;
};
