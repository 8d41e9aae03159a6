#include "sections/SectionForm.h"

#include "app/artwork/Artwork.h"
#include "sections/Look.h"

#include <QLabel>
#include <QShowEvent>

SectionForm::SectionForm(const QString& objectName, SectionHost& host, QWidget* panel)
    : QWidget(panel), m_host(host)
{
    setObjectName(objectName);
    setGeometry(panel->rect());
    ApplyWindowLook(this);
    hide();
}

void SectionForm::setBackgroundPicture(const QString& name)
{
    auto* skin = new QLabel(this);
    skin->setObjectName(QStringLiteral("imgSkin"));
    skin->setPixmap(QPixmap::fromImage(Artwork::Picture(name)));
    skin->setGeometry(rect());
    skin->lower();
}

// Showing or hiding the whole main window (minimising, restoring) is not a
// section switch: only the switches run the form's own handling.
void SectionForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void SectionForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}
