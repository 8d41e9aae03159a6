#pragma once
// Four written choices in a framed box, one of which is picked with the mouse
// or the keyboard: the Test's question and the Review's sign-to-word card
// draw them the same way.

#include <QGroupBox>

#include <array>

class QButtonGroup;
class QRadioButton;

class ChoicePanel : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kChoiceCount = 4;

    ChoicePanel(const QString& objectName, const QRect& place, QWidget* parent);

    QButtonGroup* group() const { return m_group; }
    const std::array<QRadioButton*, kChoiceCount>& choices() const { return m_choices; }

    // The texts as the choices, none of them picked; an empty text leaves
    // a blank choice.
    void showChoices(const std::array<QString, kChoiceCount>& texts);

private:
    QButtonGroup* m_group;
    std::array<QRadioButton*, kChoiceCount> m_choices{};
};
