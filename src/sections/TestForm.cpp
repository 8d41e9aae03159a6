#include "sections/TestForm.h"

TestForm::TestForm(SectionHost& host, QWidget* panel) : SectionForm(QStringLiteral("frmTest"), host, panel)
{
    setBackgroundPicture(QStringLiteral("skinTest"));
}
