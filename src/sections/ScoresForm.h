#pragma once
// The Scores section: the table of high scores, one entry per category.

#include "sections/SectionForm.h"

class ScoresForm : public SectionForm {
    Q_OBJECT
public:
    ScoresForm(SectionHost& host, QWidget* panel);
};
