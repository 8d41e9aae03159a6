#pragma once
// The Test section: a category is picked, its signs are played and the learner picks the written word.

#include "sections/SectionForm.h"

class TestForm : public SectionForm {
    Q_OBJECT
public:
    TestForm(SectionHost& host, QWidget* panel);
};
