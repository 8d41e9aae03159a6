/*
 * Builds the Review section's controls on a form at fixed places. One page is an overview with a
 * card for each direction, the day's labels and a row of action buttons. The other is a card page
 * with the prompt, the video, the choices or ratings, and the session buttons. The two pages
 * occupy the same area, and setupUi chains the members they fill into one tab order, so both
 * create steps must run before it. Rating buttons show a name and, when one is given, an interval,
 * with matching accessible text.
 */
#include "sections/ReviewControls.h"

#include "sections/AccessibleText.h"
#include "sections/ChoicePanel.h"
#include "sections/Look.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

namespace {
// Every label here wraps its text and carries a hint; an empty hint is passed where the caption is
// set separately with setCaption.
QLabel* makeLabel(QWidget* form, const char* name, const QRect& place, const QString& hint)
{
    auto* label = new QLabel(form);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setWordWrap(true);
    setControlHint(label, hint);
    return label;
}

void setFont(QWidget* widget, int pixelSize, bool bold)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    widget->setFont(font);
}

// One style sheet string, built once from kSearchLabelColour, is shared by the direction titles,
// the cannot-save label and the result label.
const QString kGoldText = QStringLiteral("color: %1;").arg(kSearchLabelColour.name());
}

QString ReviewControls::ratingName(int index)
{
    // Takes index 0 to 3 only, because the array is indexed directly.
    static const char* const names[] = {"Again", "Hard", "Good", "Easy"};
    return QLatin1String(names[index]);
}

void ReviewControls::setupUi(QWidget* form, const VideoPanelMaker& makeVideoPanel)
{
    createOverview(form);
    createCard(form, makeVideoPanel);

    // Tab order: the overview, then the card's answer, then the video.
    QWidget* const order[] = {btnStartSignToWord, btnStartWordToSign, btnLists, btnProgress, btnSettings, btnBackup,
                              btnShowSign,
                              choices[0], choices[1], choices[2], choices[3], ratings[0], ratings[1],
                              ratings[2], ratings[3], btnNext, btnKnow, btnUndo, btnEnd, panReviewVideo,
                              btnReplay, btnSlow};
    // Each widget is chained to the one before it, so Tab follows the array from first to last;
    // every entry must already exist, which is why both create steps come first.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ReviewControls::createOverview(QWidget* form)
{
    // The two direction cards sit side by side at 16 and 376 pixels from the left, so their
    // contents start at 32 and 392.
    createDirectionCard(form, 0, 16);
    createDirectionCard(form, 1, 376);

    lblNewToday = makeLabel(form, "lblNewToday", QRect(32, 268, 680, 22), QStringLiteral("The new cards of the day"));
    setFont(lblNewToday, 14, true);
    // lblNothing and lblCannotSave take the same rectangle, so showing both at once would draw one
    // over the other.
    lblNothing = makeLabel(form, "lblNothing", QRect(32, 294, 680, 44), QStringLiteral("When the next review is due"));
    setFont(lblNothing, 13, false);
    lblCannotSave = makeLabel(form, "lblCannotSave", QRect(32, 294, 680, 44),
                              QStringLiteral("Why the review cannot save"));
    lblCannotSave->setStyleSheet(kGoldText);
    overview.append(lblNewToday);

    panActions = new QWidget(form);
    panActions->setObjectName(QStringLiteral("panActions"));
    panActions->setGeometry(30, 352, 684, 34);
    // The action row is placed by a layout rather than by fixed rectangles, so the buttons added
    // below line up in the order they are added.
    m_actions = new QHBoxLayout(panActions);
    m_actions->setContentsMargins(0, 0, 0, 0);
    m_actions->setSpacing(10);
    btnLists = addAction("btnLists", QStringLiteral("Lists\u2026"), QStringLiteral("Your word lists: Favourites and your own"));
    btnProgress = addAction("btnProgress", QStringLiteral("Progress\u2026"),
                            QStringLiteral("Charts of your reviews, cards and tests"));
    btnSettings = addAction("btnSettings", QStringLiteral("Settings\u2026"),
                            QStringLiteral("Choose what and how much to review"));
    btnBackup = addAction("btnBackup", QStringLiteral("Back up progress\u2026"),
                          QStringLiteral("Save a copy of your review progress"));
    m_actions->addStretch(1);
}

// The title and what the direction asks, the count due in large type, what
// the count holds, and its Start.
void ReviewControls::createDirectionCard(QWidget* form, int index, int left)
{
    // Index 0 is sign to word and index 1 is word to sign; the index also picks the lblDue and
    // lblDueDetail slots.
    const bool signToWord = index == 0;
    const QString name = signToWord ? QStringLiteral("Sign \u2192 word") : QStringLiteral("Word \u2192 sign");
    auto* title = makeLabel(form, "lblDirection", QRect(left + 16, 20, 318, 26), QString());
    setCaption(title, name);
    setFont(title, 18, true);
    title->setStyleSheet(kGoldText);
    auto* task = makeLabel(form, "lblDirectionTask", QRect(left + 16, 54, 318, 20), QString());
    setCaption(task, signToWord ? QStringLiteral("Watch the sign and choose its word.")
                                : QStringLiteral("Read the word and make its sign."));
    lblDue[index] = makeLabel(form, signToWord ? "lblDueSignToWord" : "lblDueWordToSign",
                              QRect(left + 16, 84, 318, 50), name + QStringLiteral(": cards due"));
    setFont(lblDue[index], 38, true);
    lblDueDetail[index] = makeLabel(form, signToWord ? "lblDueDetailSignToWord" : "lblDueDetailWordToSign",
                                    QRect(left + 16, 138, 318, 40), QStringLiteral("New cards and reviews"));
    auto* start = makeHintedButton(form, signToWord ? "btnStartSignToWord" : "btnStartWordToSign",
                             QRect(left + 16, 192, 150, 36), QStringLiteral("Start"),
                             signToWord ? QStringLiteral("Review the due cards: see the sign, choose its word")
                                        : QStringLiteral("Review the due cards: read the word, recall its sign"));
    setFont(start, 14, true);
    // Both buttons read Start, so the accessible name adds the direction to tell them apart.
    start->setAccessibleName(QStringLiteral("Start ") + name);
    (signToWord ? btnStartSignToWord : btnStartWordToSign) = start;
    overview += QList<QWidget*>{title, task, lblDue[index], lblDueDetail[index], start};
}

// Each action is one button more in the row, in the order added.
QPushButton* ReviewControls::addAction(const char* name, const QString& caption, const QString& hint)
{
    // An empty rectangle is passed because the layout sets the geometry; the minimum size keeps
    // each button at least 150 by 32.
    auto* button = makeHintedButton(panActions, name, QRect(), caption, hint);
    button->setMinimumSize(150, 32);
    m_actions->addWidget(button);
    return button;
}

void ReviewControls::createCard(QWidget* form, const VideoPanelMaker& makeVideoPanel)
{
    // Left: what is asked over the sign, and the answer under it.
    lblPrompt = makeLabel(form, "lblPrompt", QRect(30, 20, 398, 54), QStringLiteral("The card"));
    lblPrompt->setAlignment(Qt::AlignCenter);
    setFont(lblPrompt, 24, true);
    // The caller's maker builds the video panel from this name and place, and the panel must exist
    // before setupUi builds the tab order.
    panReviewVideo = makeVideoPanel(QStringLiteral("panReviewVideo"), QRect(92, 86, 274, 209));
    setAccessibleTexts(panReviewVideo, QStringLiteral("Video"));
    btnReplay = makeHintedButton(form, "btnReplay", QRect(92, 308, 132, 30), QStringLiteral("Replay (R)"),
                           QStringLiteral("Play the sign again"));
    btnSlow = makeHintedButton(form, "btnSlow", QRect(234, 308, 132, 30), QStringLiteral("Slow play (S)"),
                         QStringLiteral("Play the sign slowly"));
    lblResult = makeLabel(form, "lblResult", QRect(30, 348, 398, 48), QStringLiteral("Whether the answer was right"));
    lblResult->setAlignment(Qt::AlignCenter);
    setFont(lblResult, 16, true);
    lblResult->setStyleSheet(kGoldText);

    // Upper right: the answer, four choices as the Test's or the sign and the ratings.
    lblChoose = makeLabel(form, "lblChoose", QRect(466, 40, 232, 52), QString());
    lblChoose->setAlignment(Qt::AlignCenter);
    setFont(lblChoose, 14, true);
    setCaption(lblChoose, QStringLiteral("Choose the word (keys 1\u20134)"));
    // The choices and lblChoose share the upper right with btnShowSign and the rating grid, which
    // take nearly the same area.
    rdgChoices = new ChoicePanel(QStringLiteral("rdgChoices"), QRect(466, 103, 232, 145), form);
    // The panel's choice buttons are kept in choices, so the tab order and the tooltips can reach
    // them by place.
    choices = rdgChoices->choices();
    for (int place = 0; place < kChoiceCount; ++place)
        choices[place]->setToolTip(QStringLiteral("Choose this word (key %1)").arg(place + 1));
    btnShowSign = makeHintedButton(form, "btnShowSign", QRect(466, 38, 232, 40), QStringLiteral("Show sign (Space)"),
                             QStringLiteral("Play the sign of the word"));
    setFont(btnShowSign, 14, true);
    for (int index = 0; index < 4; ++index) {
        // Columns are 120 pixels apart and rows 66, so index 1 lands at (586, 100), index 2 at
        // (466, 166) and index 3 at (586, 166).
        ratings[index] = makeHintedButton(form, "btnRating", QRect(466 + index % 2 * 120, 100 + index / 2 * 66, 112, 56),
                                    QString(), QStringLiteral("How well you knew the sign (key %1)").arg(index + 1));
        // All four are created with the name btnRating and then renamed after their rating, for
        // example btnRatingGood for index 2.
        ratings[index]->setObjectName(QStringLiteral("btnRating") + ratingName(index));
        // An empty interval leaves the bare rating name as the caption until an interval is shown.
        showRating(index, QString());
    }

    // Lower right: on to the next card, or out of the session.
    btnNext = makeHintedButton(form, "btnNext", QRect(466, 276, 232, 32), QStringLiteral("Next (Enter)"),
                         QStringLiteral("Go on to the next card"));
    setFont(btnNext, 14, true);
    btnKnow = makeHintedButton(form, "btnKnow", QRect(466, 316, 113, 30), QStringLiteral("I know this sign"),
                         QStringLiteral("Take this card out of the reviews"));
    btnUndo = makeHintedButton(form, "btnUndo", QRect(585, 316, 113, 30), QStringLiteral("Undo (Ctrl+Z)"),
                         QStringLiteral("Take back the last rating"));
    btnEnd = makeHintedButton(form, "btnEnd", QRect(466, 354, 232, 30), QStringLiteral("End session (Esc)"),
                        QStringLiteral("Back to the counts of due cards"));
}

void ReviewControls::showRating(int index, const QString& interval)
{
    // With an interval the caption runs over two lines, the name above the interval, while the
    // accessible text joins them with a comma so it reads as one phrase.
    const QString caption = interval.isEmpty() ? ratingName(index) : ratingName(index) + QLatin1Char('\n') + interval;
    ratings[index]->setText(caption);
    setAccessibleTexts(ratings[index], interval.isEmpty() ? ratingName(index)
                                                          : ratingName(index) + QStringLiteral(", ") + interval);
}
