#pragma once
// The controls of the Test section, made and placed in the form with their
// hints and looks. Nothing here is connected or switched: the form connects
// them and sets them from the test's phase.

#include "sections/ChoicePanel.h"
#include "sections/MissedWords.h"

#include <array>
#include <functional>

class ClickableLabel;
class PictureButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPixmap;
class QPushButton;
class QRect;
class QString;
class QRadioButton;
class QWidget;
class TrackBar;

class TestControls {
public:
    static constexpr int kChoiceCount = ChoicePanel::kChoiceCount;

    // Makes the controls as children of `form`, in tab order. The panel
    // that shows the clip comes from `makeVideoPanel`, given its place.
    using VideoPanelMaker = std::function<QWidget*(const QString& name, const QRect& place)>;
    void setupUi(QWidget* form, const VideoPanelMaker& makeVideoPanel);

    QLabel* lblSelectCategory = nullptr;
    QComboBox* cmbTestCategory = nullptr;
    QLabel* panAnswer = nullptr;
    ChoicePanel* rdgAnswersTest = nullptr;
    QButtonGroup* choiceGroup = nullptr;
    std::array<QRadioButton*, kChoiceCount> choices{};
    QWidget* panTestVideos = nullptr;
    TrackBar* tbarTest = nullptr;
    QLabel* lblAnswerTest = nullptr;
    ClickableLabel* lblReview = nullptr;
    QLabel* imgCorrectWrong = nullptr;
    PictureButton* btnPlay = nullptr;
    PictureButton* btnNext = nullptr;
    PictureButton* btnStop = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblMark = nullptr;
    QLabel* lblPercentage = nullptr;
    QCheckBox* chkAutoTest = nullptr;
    QPushButton* btnDummyButtonToMoveFocusToFromTrackbar = nullptr;

    // A question ("Question 1 of 5") with its choices, none of them chosen,
    // and no answer or mark picture yet.
    void showQuestion(int number, int count, const std::array<QString, kChoiceCount>& texts);
    // A page of the missed words as the choices ("Missed words 5 to 6 of 6");
    // the places past the page stay blank.
    void showMissedWords(const QList<MissedWord>& page, int first, int count);
    // A marked answer: the tick or cross, the right answer when it was wrong
    // (`rightAnswer` blank when it was right), the mark and the percentage,
    // white from 80 % up, red below.
    void showMark(const QPixmap& picture, const QString& rightAnswer, int correct, int asked);
    // No mark, percentage, time or mark picture.
    void clearResults();

private:
    // The line over the choices, the choices (an empty text leaves a blank
    // choice) and the group, shown, without a mark picture.
    void showChoices(const QString& line, const std::array<QString, kChoiceCount>& texts);
    void createCategoryControls(QWidget* form);
    void createQuestionControls(QWidget* form);
    void createVideoControls(QWidget* form, const VideoPanelMaker& makeVideoPanel);
    void createButtons(QWidget* form);
    void createResultLabels(QWidget* form);
};
