/*
 * Builds the test section's controls on a given form at fixed pixel positions, keeps pointers to
 * them in TestControls' members, and updates their texts as a test runs. setupUi must run first,
 * because every show and clear method uses the labels and the panel it creates. The video panel
 * comes from a maker passed in, so the form decides how that panel is built. The buttons and the
 * result labels are each made from a small table; each entry writes its new widget through a
 * pointer to the member it fills.
 */
#include "sections/TestControls.h"

#include "artwork/Artwork.h"
#include "player/TrackBar.h"
#include "sections/AccessibleText.h"
#include "sections/ClickableLabel.h"
#include "sections/Look.h"
#include "sections/PictureButton.h"
#include "sections/TestTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// The category list's fill colours: white while it can be used, light grey when disabled.
const QColor kWindowListColour(Qt::white);   // clWindow
const QColor kMenuListColour(240, 240, 240);  // clMenu

// Only sets the parent, name and place; callers set any text or picture.
QLabel* makeLabel(const QString& name, const QRect& place, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

// WindowText is the role a label draws its text in, so this sets a label's text colour.
void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
}

void TestControls::setupUi(QWidget* form, const VideoPanelMaker& makeVideoPanel)
{
    createCategoryControls(form);
    createQuestionControls(form);
    createVideoControls(form, makeVideoPanel);
    createButtons(form);
    createResultLabels(form);
}

void TestControls::createCategoryControls(QWidget* form)
{
    lblSelectCategory = makeLabel(QStringLiteral("lblSelectCategory"), QRect(468, 19, 225, 14), form);
    lblSelectCategory->setToolTip(QStringLiteral("Number of guesses"));
    setCaption(lblSelectCategory, QStringLiteral("Select Category:"));

    cmbTestCategory = new QComboBox(form);
    cmbTestCategory->setObjectName(QStringLiteral("cmbTestCategory"));
    cmbTestCategory->setGeometry(468, 37, 225, 21);
    cmbTestCategory->setPlaceholderText(QStringLiteral("<Select a Category>"));
    cmbTestCategory->setToolTip(QStringLiteral("Select a categorie on which you would like to complete a test"));
    setAccessibleTexts(cmbTestCategory);
    QPalette palette = cmbTestCategory->palette();
    // Both the field and the drop-down button get the colours, for all three palette groups, so
    // the box looks the same in and out of focus and greys only when disabled.
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) {
        palette.setColor(QPalette::Active, role, kWindowListColour);
        palette.setColor(QPalette::Inactive, role, kWindowListColour);
        palette.setColor(QPalette::Disabled, role, kMenuListColour);
    }
    cmbTestCategory->setPalette(palette);
    // Ties the caption to the combo box, so a mnemonic in the caption would give the combo box the
    // focus.
    lblSelectCategory->setBuddy(cmbTestCategory);
}

void TestControls::createQuestionControls(QWidget* form)
{
    panAnswer = makeLabel(QStringLiteral("panAnswer"), QRect(465, 83, 232, 17), form);
    panAnswer->setAlignment(Qt::AlignCenter);
    panAnswer->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setCaption(panAnswer, QString());
    panAnswer->setAccessibleName(QStringLiteral("Question"));

    auto* panel = new ChoicePanel(QStringLiteral("rdgAnswersTest"), QRect(466, 103, 232, 145), form);
    rdgAnswersTest = panel;
    // The group and the choice buttons are taken from the panel, so the rest of the code can reach
    // them without going through the panel.
    choiceGroup = panel->group();
    choices = panel->choices();

    lblAnswerTest = makeLabel(QStringLiteral("lblAnswerTest"), QRect(44, 19, 369, 13), form);
    lblAnswerTest->setAlignment(Qt::AlignCenter);
    lblAnswerTest->setToolTip(QStringLiteral("Display the correct answer here"));
    setCaption(lblAnswerTest, QString());

    // Under the finish notice, in the strip above the video.
    lblReview = new ClickableLabel(QStringLiteral("lblReview"), form);
    lblReview->setGeometry(44, 40, 369, 18);
    lblReview->setAlignment(Qt::AlignCenter);
    lblReview->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold; text-decoration: underline;").arg(kSearchLabelColour.name()));
    lblReview->setToolTip(QStringLiteral("Show the words you answered wrongly and play them again"));
    // Starts hidden; nothing in setupUi shows it again.
    lblReview->hide();

    imgCorrectWrong = makeLabel(QStringLiteral("imgCorrectWrong"), QRect(39, 361, 32, 32), form);
    setAccessibleTexts(imgCorrectWrong, QStringLiteral("Correct or wrong"));

    chkAutoTest = new QCheckBox(QStringLiteral("Automatic &Play"), form);
    chkAutoTest->setObjectName(QStringLiteral("chkAutoTest"));
    chkAutoTest->move(475, 371);
    // Checked by default although hidden, so automatic play is on unless other code changes it.
    chkAutoTest->setChecked(true);
    chkAutoTest->hide();
    chkAutoTest->setToolTip(QStringLiteral("Video will automatically play after the [Next] button where clicked"));
    setAccessibleTexts(chkAutoTest, QStringLiteral("Automatic Play"));
}

void TestControls::createVideoControls(QWidget* form, const VideoPanelMaker& makeVideoPanel)
{
    // The maker gets no form argument: it must already know the parent for the panel it returns.
    panTestVideos = makeVideoPanel(QStringLiteral("panTestVideos"), QRect(92, 86, 274, 209));
    setAccessibleTexts(panTestVideos, QStringLiteral("Sign"));

    tbarTest = new TrackBar(form);
    tbarTest->setObjectName(QStringLiteral("tbarTest"));
    tbarTest->setGeometry(27, 337, 402, 16);
    tbarTest->setTickPosition(QSlider::NoTicks);
    tbarTest->hide();

    // Only a focus target, off the visible area: Play moves the focus here
    // from the track bar, so that progress shown during play never seeks.
    const QString dummyName = QStringLiteral("btnDummyButtonToMoveFocusToFromTrackbar");
    btnDummyButtonToMoveFocusToFromTrackbar = new QPushButton(dummyName, form);
    btnDummyButtonToMoveFocusToFromTrackbar->setObjectName(dummyName);
    btnDummyButtonToMoveFocusToFromTrackbar->setGeometry(800, 0, 75, 25);
    // Puts the focus target straight after the track bar in tab order, so Tab from the track bar
    // lands there.
    QWidget::setTabOrder(tbarTest, btnDummyButtonToMoveFocusToFromTrackbar);
}

void TestControls::createButtons(QWidget* form)
{
    struct ButtonPlace {
        PictureButton** button;
        const char* name;
        QPoint place;
        const char* hint;
        bool pressedPictures;
    };
    // Play and Next also get pressed pictures; Stop has only its plain picture.
    const ButtonPlace places[] = {
        {&btnPlay, "btnPlay", {320, 362}, "Play the video to be associated with one of the words in the selection box",
         true},
        {&btnNext, "btnNext", {370, 362}, "Move to the next question", true},
        {&btnStop, "btnStop", {657, 360}, "Stop an active test", false},
    };
    for (const ButtonPlace& place : places) {
        auto* button = new PictureButton(QString::fromLatin1(place.name), form);
        button->setGeometry(QRect(place.place, QSize(38, 38)));
        // Each button's picture is looked up by its object name, e.g. "btnPlay".
        button->setPicture(Artwork::Picture(button->objectName()));
        button->setToolTip(QString::fromUtf8(place.hint));
        if (place.pressedPictures)
            button->enablePressedPictures();
        *place.button = button;
    }
}

void TestControls::createResultLabels(QWidget* form)
{
    struct ResultPlace { QLabel** label; const char* name; const char* caption; int top; const char* hint; };
    // Three rows, 22 to 21 pixels apart. Each caption sits at x 470 and its value at x 620,
    // right-aligned. The caption's name is the value's name plus "Caption", e.g. "lblTimeCaption".
    const ResultPlace places[] = {
        {&lblTime, "lblTime", "Time:", 276, "Time elapsed from the start of the test"},
        {&lblMark, "lblMark", "Mark:", 298, "You mark achieved out of the total questions aseked"},
        {&lblPercentage, "lblPercentage", "Percentage:", 319, "The percentage value for you mark"},
    };
    for (const ResultPlace& place : places) {
        QLabel* caption = makeLabel(QString::fromLatin1(place.name) + QStringLiteral("Caption"),
                                    QRect(470, place.top, 140, 14), form);
        caption->setText(QString::fromLatin1(place.caption));
        QLabel* value = makeLabel(QString::fromLatin1(place.name), QRect(620, place.top, 71, 14), form);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setToolTip(QString::fromUtf8(place.hint));
        setCaption(value, QString());
        caption->setBuddy(value);
        *place.label = value;
    }
}

// Clears the previous correct-answer line first; question 3 of 10 shows "Question 3 of 10".
void TestControls::showQuestion(int number, int count, const std::array<QString, kChoiceCount>& texts)
{
    setCaption(lblAnswerTest, QString());
    showChoices(QStringLiteral("Question %1 of %2").arg(number).arg(count), texts);
}

// Fills at most four places; places past the page stay empty. A page of 3 starting at 5 out of 7
// reads "Missed words 5 to 7 of 7".
void TestControls::showMissedWords(const QList<MissedWord>& page, int first, int count)
{
    std::array<QString, kChoiceCount> texts;
    for (int place = 0; place < int(page.size()) && place < kChoiceCount; ++place)
        texts[place] = page[place].text;
    showChoices(QStringLiteral("Missed words %1 to %2 of %3").arg(first).arg(first + int(page.size()) - 1).arg(count),
                texts);
}

void TestControls::showChoices(const QString& line, const std::array<QString, kChoiceCount>& texts)
{
    // Clears the last answer's mark picture before new choices show.
    imgCorrectWrong->clear();
    setCaption(panAnswer, line);
    rdgAnswersTest->showChoices(texts);
    rdgAnswersTest->show();
}

void TestControls::showMark(const QPixmap& picture, const QString& rightAnswer, int correct, int asked)
{
    imgCorrectWrong->setPixmap(picture);
    // The label takes the picture's size in place of its starting 32 by 32.
    imgCorrectWrong->resize(picture.size());
    // An empty answer leaves the answer line as it is, so after a right answer it stays as
    // showQuestion cleared it.
    if (!rightAnswer.isEmpty())
        setCaption(lblAnswerTest, QStringLiteral("Correct Answer is: ") + TestTexts::StripVariantSuffix(rightAnswer));
    setCaption(lblMark, TestTexts::markText(correct, asked));
    setCaption(lblPercentage, TestTexts::percentText(correct, asked));
    // The colour is chosen from the percentage text just set, parsed back: white at or above
    // kGoodPercentage, red below it.
    const bool good = TestTexts::PercentFromLabel(lblPercentage->text()) >= TestTexts::kGoodPercentage;
    setTextColour(lblPercentage, good ? QColor(Qt::white) : QColor(Qt::red));
}

void TestControls::clearResults()
{
    // Clears only the mark picture and the three values; the question line and the answer line
    // keep their texts.
    imgCorrectWrong->clear();
    setCaption(lblTime, QString());
    setCaption(lblPercentage, QString());
    setCaption(lblMark, QString());
}
