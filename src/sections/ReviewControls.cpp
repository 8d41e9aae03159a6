#include "sections/ReviewControls.h"

#include "sections/AccessibleText.h"
#include "sections/ChoicePanel.h"
#include "sections/Look.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

namespace {
QLabel* makeLabel(QWidget* form, const char* name, const QRect& place, const QString& hint)
{
    auto* label = new QLabel(form);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setWordWrap(true);
    setControlHint(label, hint);
    return label;
}

QPushButton* makeButton(QWidget* form, const char* name, const QRect& place, const QString& caption,
                        const QString& hint)
{
    auto* button = new QPushButton(caption, form);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFocusPolicy(Qt::StrongFocus);
    setControlHint(button, hint, caption);
    return button;
}
}

QString ReviewControls::ratingName(int index)
{
    static const char* const names[] = {"Again", "Hard", "Good", "Easy"};
    return QLatin1String(names[index]);
}

void ReviewControls::setupUi(QWidget* form, const VideoPanelMaker& makeVideoPanel)
{
    lblCounts = makeLabel(form, "lblCounts", QRect(20, 14, 340, 70), QStringLiteral("The cards to review today"));
    QFont counts = lblCounts->font();
    counts.setPointSize(counts.pointSize() + 1);
    lblCounts->setFont(counts);
    lblNothing = makeLabel(form, "lblNothing", QRect(20, 86, 340, 36), QStringLiteral("When the next review is due"));
    lblCannotSave = makeLabel(form, "lblCannotSave", QRect(20, 86, 340, 52),
                              QStringLiteral("Why the review cannot save"));
    lblCannotSave->setStyleSheet(QStringLiteral("color: rgb(255, 201, 0);"));
    btnStartSignToWord = makeButton(form, "btnStartSignToWord", QRect(20, 140, 165, 30),
                                    QStringLiteral("Start sign \u2192 word"),
                                    QStringLiteral("Review the due cards: see the sign, choose its word"));
    btnStartWordToSign = makeButton(form, "btnStartWordToSign", QRect(195, 140, 165, 30),
                                    QStringLiteral("Start word \u2192 sign"),
                                    QStringLiteral("Review the due cards: read the word, recall its sign"));

    lblPrompt = makeLabel(form, "lblPrompt", QRect(20, 96, 340, 40), QStringLiteral("The card"));
    QFont prompt = lblPrompt->font();
    prompt.setPointSize(prompt.pointSize() + 5);
    prompt.setBold(true);
    lblPrompt->setFont(prompt);
    lblResult = makeLabel(form, "lblResult", QRect(20, 136, 340, 24), QStringLiteral("Whether the answer was right"));

    rdgChoices = new ChoicePanel(QStringLiteral("rdgChoices"), QRect(20, 170, 232, 145), form);
    choices = rdgChoices->choices();
    for (int place = 0; place < kChoiceCount; ++place)
        choices[place]->setToolTip(QStringLiteral("Choose this word (key %1)").arg(place + 1));
    btnShowSign = makeButton(form, "btnShowSign", QRect(20, 180, 340, 30), QStringLiteral("Show sign (Space)"),
                             QStringLiteral("Play the sign of the word"));
    for (int index = 0; index < 4; ++index) {
        ratings[index] = makeButton(form, "btnRating", QRect(20 + index * 86, 220, 82, 44), QString(),
                                    QStringLiteral("How well you knew the sign (key %1)").arg(index + 1));
        ratings[index]->setObjectName(QStringLiteral("btnRating") + ratingName(index));
        showRating(index, QString());
    }
    btnNext = makeButton(form, "btnNext", QRect(20, 322, 165, 30), QStringLiteral("Next (Enter)"),
                         QStringLiteral("Go on to the next card"));
    btnKnow = makeButton(form, "btnKnow", QRect(195, 322, 165, 30), QStringLiteral("I know this sign"),
                         QStringLiteral("Take this card out of the reviews"));
    btnUndo = makeButton(form, "btnUndo", QRect(20, 358, 165, 30), QStringLiteral("Undo (Ctrl+Z)"),
                         QStringLiteral("Take back the last rating"));
    btnEnd = makeButton(form, "btnEnd", QRect(195, 358, 165, 30), QStringLiteral("End session (Esc)"),
                        QStringLiteral("Back to the counts of due cards"));

    panReviewVideo = makeVideoPanel(QStringLiteral("panReviewVideo"), QRect(390, 20, 330, 248));
    setAccessibleTexts(panReviewVideo, QStringLiteral("Video"));
    btnReplay = makeButton(form, "btnReplay", QRect(390, 276, 160, 30), QStringLiteral("Replay (R)"),
                           QStringLiteral("Play the sign again"));
    btnSlow = makeButton(form, "btnSlow", QRect(560, 276, 160, 30), QStringLiteral("Slow play (S)"),
                         QStringLiteral("Play the sign slowly"));

    btnSettings = makeButton(form, "btnSettings", QRect(20, 322, 165, 30), QStringLiteral("Settings\u2026"),
                             QStringLiteral("Choose what and how much to review"));
    btnBackup = makeButton(form, "btnBackup", QRect(195, 322, 165, 30), QStringLiteral("Back up progress\u2026"),
                           QStringLiteral("Save a copy of your review progress"));

    // Tab order: the overview, then the card, then the video.
    QWidget* const order[] = {btnStartSignToWord, btnStartWordToSign, btnSettings, btnBackup, btnShowSign,
                              choices[0], choices[1], choices[2], choices[3], ratings[0], ratings[1],
                              ratings[2], ratings[3], btnNext, btnKnow, btnUndo, btnEnd, panReviewVideo,
                              btnReplay, btnSlow};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ReviewControls::showRating(int index, const QString& interval)
{
    const QString caption = interval.isEmpty() ? ratingName(index) : ratingName(index) + QLatin1Char('\n') + interval;
    ratings[index]->setText(caption);
    setAccessibleTexts(ratings[index], interval.isEmpty() ? ratingName(index)
                                                          : ratingName(index) + QStringLiteral(", ") + interval);
}
