#pragma once
// The controls of the Review section, made and placed in the form with their
// hints and accessible names. Nothing is connected here: the form connects
// them and shows the ones its mode needs.

#include "sections/ChoicePanel.h"

#include <array>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QRect;
class QString;
class QWidget;

class ReviewControls {
public:
    static constexpr int kChoiceCount = ChoicePanel::kChoiceCount;
    using VideoPanelMaker = std::function<QWidget*(const QString& name, const QRect& place)>;
    void setupUi(QWidget* form, const VideoPanelMaker& makeVideoPanel);

    // The overview: a card per direction (sign to word first) with its
    // count due and its Start, over the day's panel.
    std::array<QLabel*, 2> lblDue{};
    std::array<QLabel*, 2> lblDueDetail{};
    QPushButton* btnStartSignToWord = nullptr;
    QPushButton* btnStartWordToSign = nullptr;
    QLabel* lblNewToday = nullptr;
    QLabel* lblNothing = nullptr;
    QLabel* lblCannotSave = nullptr;
    // The row of the overview's actions along the foot of the day's panel.
    QWidget* panActions = nullptr;
    QPushButton* btnLists = nullptr;
    QPushButton* btnProgress = nullptr;
    QPushButton* btnSettings = nullptr;
    QPushButton* btnBackup = nullptr;
    // The overview's controls other than the actions, shown together.
    QList<QWidget*> overview;

    // A card.
    QWidget* panReviewVideo = nullptr;
    QPushButton* btnReplay = nullptr;
    QPushButton* btnSlow = nullptr;
    QLabel* lblPrompt = nullptr;
    QLabel* lblResult = nullptr;
    QLabel* lblChoose = nullptr;
    ChoicePanel* rdgChoices = nullptr;
    std::array<QRadioButton*, kChoiceCount> choices{};
    QPushButton* btnShowSign = nullptr;
    std::array<QPushButton*, 4> ratings{};
    QPushButton* btnNext = nullptr;
    QPushButton* btnUndo = nullptr;
    QPushButton* btnKnow = nullptr;
    QPushButton* btnEnd = nullptr;

    // A rating button's caption with its interval ("Good\n3 d").
    void showRating(int index, const QString& interval);
    static QString ratingName(int index);

private:
    void createOverview(QWidget* form);
    void createDirectionCard(QWidget* form, int index, int left);
    QPushButton* addAction(const char* name, const QString& caption, const QString& hint);
    void createCard(QWidget* form, const VideoPanelMaker& makeVideoPanel);

    QHBoxLayout* m_actions = nullptr;
};
