#pragma once
// The controls of the Review section, made and placed in the form with their
// hints and accessible names. Nothing is connected here: the form connects
// them and shows the ones its mode needs.

#include "sections/ChoicePanel.h"

#include <array>
#include <functional>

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

    // The overview.
    QLabel* lblCounts = nullptr;
    QLabel* lblNothing = nullptr;
    QLabel* lblCannotSave = nullptr;
    QPushButton* btnStartSignToWord = nullptr;
    QPushButton* btnStartWordToSign = nullptr;
    QPushButton* btnSettings = nullptr;
    QPushButton* btnBackup = nullptr;

    // A card.
    QWidget* panReviewVideo = nullptr;
    QPushButton* btnReplay = nullptr;
    QPushButton* btnSlow = nullptr;
    QLabel* lblPrompt = nullptr;
    QLabel* lblResult = nullptr;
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
};
