#include "sections/TipsForm.h"

TipsForm::TipsForm(SectionHost& host, QWidget* panel) : SectionForm(QStringLiteral("frmTips"), host, panel)
{
    setBackgroundPicture(QStringLiteral("skinTips"));
}
