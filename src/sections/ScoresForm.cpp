#include "sections/ScoresForm.h"

ScoresForm::ScoresForm(SectionHost& host, QWidget* panel) : SectionForm(QStringLiteral("frmScores"), host, panel)
{
    setBackgroundPicture(QStringLiteral("skinScores"));
}
