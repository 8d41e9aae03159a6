#pragma once
// The Tips section: a tree of tips, each shown as a clip, a picture or a page.

#include "sections/SectionForm.h"

class TipsForm : public SectionForm {
    Q_OBJECT
public:
    TipsForm(SectionHost& host, QWidget* panel);
};
