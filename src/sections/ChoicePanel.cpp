/*
 * Builds a framed box of kChoiceCount radio buttons stacked one above another, all in one button
 * group whose ids are their places. For each question it refills their texts with none of them
 * checked.
 */
#include "sections/ChoicePanel.h"

#include "sections/AccessibleText.h"

#include <QButtonGroup>
#include <QRadioButton>

ChoicePanel::ChoicePanel(const QString& objectName, const QRect& place, QWidget* parent)
    : QGroupBox(parent), m_group(new QButtonGroup(this))
{
    setObjectName(objectName);
    setGeometry(place);
    setAccessibleTexts(this, QStringLiteral("Choices"));
    for (int i = 0; i < kChoiceCount; ++i) {
        auto* choice = new QRadioButton(this);
        choice->setObjectName(QStringLiteral("choice%1").arg(i));
        // Choice i sits at y = 12 + 32·i, so the last one (i = 3) starts at 108.
        choice->setGeometry(10, 12 + i * 32, 214, 24);
        QPalette palette = choice->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        choice->setPalette(palette);
        m_group->addButton(choice, i);
        m_choices[i] = choice;
    }
}

void ChoicePanel::showChoices(const std::array<QString, kChoiceCount>& texts)
{
    // An exclusive group keeps one button checked; unchecking needs it off.
    m_group->setExclusive(false);
    for (int place = 0; place < kChoiceCount; ++place) {
        m_choices[place]->setChecked(false);
        // A single '&' would turn into a mnemonic and vanish. Doubling it shows the text as
        // written, e.g. "R&B" is set as "R&&B", while the accessible name keeps the plain text.
        m_choices[place]->setText(QString(texts[place]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        m_choices[place]->setAccessibleName(texts[place]);
    }
    // The group is exclusive again, so a later pick by the player unchecks the others.
    m_group->setExclusive(true);
}
