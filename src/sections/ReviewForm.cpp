/*
 * Drives the Review section's screen through three modes (overview, asking, answered) held in
 * m_mode; showMode sets every control's visibility, enabling and active keys from the mode and the
 * current card. Buttons and keys call the public actions, which check the mode and the session's
 * current card before handing the work to ReviewSession and showing the outcome through showCard,
 * showAnswer or showMode. load builds the session, and until it runs m_session is null and the
 * form stays in the overview. Each card's clip is deciphered to a temporary file named in
 * m_clipTempName and released when the card changes or the session ends.
 */
#include "sections/ReviewForm.h"

#include "artwork/Artwork.h"
#include "content/ContentCatalog.h"
#include "content/DecryptContentFile.h"
#include "content/TempFileList.h"
#include "content/TestTables.h"
#include "platform/ContentPath.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/AccessibleText.h"
#include "sections/ListsView.h"
#include "sections/ProgressWindow.h"
#include "sections/ReviewKeys.h"
#include "sections/ReviewSettingsDialog.h"
#include "sections/SectionHost.h"
#include "sections/WordListBook.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
// One minute, so the counts follow cards coming due, and a new day, while the overview stays open.
constexpr int kRefreshMilliseconds = 60'000;

// The next review is in milliseconds since the epoch, shown in local time with the C locale as an
// abbreviated weekday and 24-hour time, giving for example "Nothing to review. Next review: Mon
// 14:05".
QString nextReviewText(std::optional<qint64> next)
{
    if (!next)
        return QStringLiteral("Nothing to review.");
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(*next);
    return QStringLiteral("Nothing to review. Next review: ") + QLocale::c().toString(at, QStringLiteral("ddd HH:mm"));
}
}

ReviewForm::ReviewForm(SectionHost& host, QWidget* panel, LearnerStore* store, const QString& cannotSave)
    : SectionForm(QStringLiteral("frmReview"), host, panel)
    , m_store(store)
    , m_cannotSave(cannotSave)
    , m_keys(new ReviewKeys(this))
{
    // Both backgrounds are made once and kept, so showMode only swaps the pixmap on the label that
    // setBackground returns.
    m_overviewPicture = QPixmap::fromImage(Artwork::ReviewBackground(false));
    m_cardPicture = QPixmap::fromImage(Artwork::ReviewBackground(true));
    m_background = setBackground(m_overviewPicture);
    // The controls must exist before they are connected, so setupUi comes first; the video panel
    // maker gives the form itself as the panel's parent.
    ui.setupUi(this, [this](const QString& name, const QRect& place) { return makeVideoPanel(name, this, place); });
    connectControls();
    connectKeys();
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(kRefreshMilliseconds);
    // The timer runs only while the section is shown; during a card it skips the refresh, so the
    // queue is not rebuilt under the card.
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        if (m_mode == Mode::Overview)
            refresh();
    });
    // With no session yet, showOverview returns early and the "nothing" label stays hidden; the
    // counts appear after load.
    showMode(Mode::Overview);
}

ReviewForm::~ReviewForm() = default;

void ReviewForm::connectControls()
{
    connect(ui.btnStartSignToWord, &QPushButton::clicked, this, [this] { start(Direction::SignToWord); });
    connect(ui.btnStartWordToSign, &QPushButton::clicked, this, [this] { start(Direction::WordToSign); });
    // A choice checked in any way answers: by the mouse, or by an assistive
    // program's Toggle action, which checks the button without a click.
    connect(ui.rdgChoices->group(), &QButtonGroup::idToggled, this, [this](int place, bool checked) {
        if (checked)
            choose(place);
    });
    // Buttons 0 to 3 give rate the same index that keys 1 to 4 give through numberKey.
    for (int index = 0; index < 4; ++index)
        connect(ui.ratings[index], &QPushButton::clicked, this, [this, index] { rate(index); });
    connect(ui.btnShowSign, &QPushButton::clicked, this, &ReviewForm::showSign);
    connect(ui.btnNext, &QPushButton::clicked, this, &ReviewForm::nextCard);
    connect(ui.btnUndo, &QPushButton::clicked, this, &ReviewForm::undo);
    connect(ui.btnKnow, &QPushButton::clicked, this, &ReviewForm::knowThisSign);
    connect(ui.btnEnd, &QPushButton::clicked, this, &ReviewForm::endSession);
    connect(ui.btnReplay, &QPushButton::clicked, this, &ReviewForm::replay);
    connect(ui.btnSlow, &QPushButton::clicked, this, &ReviewForm::slowPlay);
    connect(ui.btnSettings, &QPushButton::clicked, this, &ReviewForm::editSettings);
    connect(ui.btnBackup, &QPushButton::clicked, this, &ReviewForm::backUp);
    connect(ui.btnLists, &QPushButton::clicked, this, &ReviewForm::openLists);
    connect(ui.btnProgress, &QPushButton::clicked, this, &ReviewForm::showProgress);
}

void ReviewForm::connectKeys()
{
    connect(m_keys, &ReviewKeys::numberPressed, this, &ReviewForm::numberKey);
    connect(m_keys, &ReviewKeys::replayPressed, this, &ReviewForm::replay);
    connect(m_keys, &ReviewKeys::slowPlayPressed, this, &ReviewForm::slowPlay);
    connect(m_keys, &ReviewKeys::endPressed, this, &ReviewForm::endSession);
    connect(m_keys, &ReviewKeys::showSignPressed, this, &ReviewForm::showSign);
    connect(m_keys, &ReviewKeys::nextPressed, this, &ReviewForm::nextCard);
    connect(m_keys, &ReviewKeys::undoPressed, this, &ReviewForm::undo);
}

void ReviewForm::load()
{
    QList<RangeRecord> ranges;
    QList<WordRecord> words;
    // Each table is deciphered to its plain copy first, since the readers below open those plain
    // files at their working path.
    decipherPlainTable(ContentCatalog::testRanges());
    decipherPlainTable(ContentCatalog::testWords());
    ranges = TestTables::readRanges(workingPath(ContentCatalog::testRanges().plain));
    words = TestTables::readWords(workingPath(ContentCatalog::testWords().plain));
    // A new session replaces any earlier one, dropping its current card and any list review, so
    // the overview is shown again.
    m_session = std::make_unique<ReviewSession>(m_store, std::move(ranges), std::move(words));
    showMode(Mode::Overview);
}

void ReviewForm::editSettings()
{
    // Settings need the store to save into and the session for its categories; the lists are
    // offered only once setWordLists has given a book.
    if (!m_store || !m_session)
        return;
    ReviewSettingsDialog dialog(m_session->content().categories(), m_store->settings(), this,
                                m_book ? m_book->lists().lists() : QList<WordListInfo>{});
    if (dialog.exec() == QDialog::Accepted)
        applySettings(dialog.settings());
}

void ReviewForm::applySettings(const LearnerSettings& settings)
{
    if (!m_store)
        return;
    // Saved first, so the rebuilt queue reflects the new categories and lists.
    m_store->saveSettings(settings);
    refresh();
}

void ReviewForm::resetWord(const QString& word)
{
    if (!m_store)
        return;
    m_store->resetWord(word);
    refresh();
}

// A failed copy throws; the application's handler shows it.
void ReviewForm::backUp()
{
    if (!m_store)
        return;
    // The quoted parts are literal, so only yyyy-MM-dd is replaced, by today's date.
    const QString name = QDate::currentDate().toString(QStringLiteral("'learner-backup-'yyyy-MM-dd'.sqlite'"));
    const QString target = QFileDialog::getSaveFileName(this, QStringLiteral("Back up progress"),
                                                        QDir::home().filePath(name),
                                                        QStringLiteral("Review progress (*.sqlite)"));
    // Cancelling the dialog gives an empty name and writes nothing.
    if (!target.isEmpty())
        m_store->backupTo(target);
}

void ReviewForm::refresh()
{
    if (!m_session)
        return;
    m_session->refresh();
    // During a card only the queue is rebuilt, so the card's labels stay; the due count is sent in
    // every mode.
    if (m_mode == Mode::Overview)
        showOverview();
    emit dueCountChanged(m_session->dueCount());
}

void ReviewForm::recordTestAnswer(int word, bool right)
{
    if (!m_store || !m_session)
        return;
    // The number is resolved to its first matching word record; unknown numbers and words outside
    // the review content record nothing.
    const QString text = m_session->wordText(word);
    if (text.isEmpty() || !m_session->content().has(text))
        return;
    m_store->recordTestAnswer(text, right, m_session->now());
    refresh();
}

void ReviewForm::FormShow()
{
    // Leaving another section may leave its clip playing; the immediate refresh catches up with
    // the time the section was hidden.
    m_host.MediaPlayer().StopClip();
    m_refreshTimer->start();
    refresh();
}

void ReviewForm::FormHide()
{
    m_refreshTimer->stop();
}

void ReviewForm::showMode(Mode mode)
{
    m_mode = mode;
    const bool overview = mode == Mode::Overview;
    // A card is looked up only outside the overview, so in the overview both direction flags are
    // false and every card control hides.
    const std::optional<ReviewSession::Card> card =
        m_session && !overview ? m_session->current() : std::nullopt;
    const bool signToWord = card && card->direction == Direction::SignToWord;
    const bool wordToSign = card && card->direction == Direction::WordToSign;
    const bool asking = mode == Mode::Asking;

    m_background->setPixmap(overview ? m_overviewPicture : m_cardPicture);
    for (QWidget* control : std::as_const(ui.overview))
        control->setVisible(overview);
    ui.panActions->setVisible(overview);
    ui.lblCannotSave->setVisible(overview && !m_store);
    ui.lblNothing->setVisible(overview && m_store && m_session && m_session->dueCount() == 0);
    ui.btnBackup->setEnabled(m_store != nullptr);
    ui.btnSettings->setEnabled(m_store != nullptr);
    ui.btnLists->setEnabled(m_listsView != nullptr);
    ui.btnProgress->setEnabled(m_store != nullptr);

    ui.lblPrompt->setVisible(!overview);
    // For example a word-to-sign card while asking shows Show sign and the four ratings; once
    // answered these hide and the result and Next show.
    ui.lblResult->setVisible(mode == Mode::Answered);
    ui.lblChoose->setVisible(signToWord);
    ui.rdgChoices->setVisible(signToWord);
    // In the answered mode the choices stay shown but disabled, so the picked answer remains
    // visible and cannot be changed.
    ui.rdgChoices->setEnabled(asking);
    ui.btnShowSign->setVisible(wordToSign && asking);
    for (QPushButton* rating : ui.ratings)
        rating->setVisible(wordToSign && asking);
    ui.btnNext->setVisible(mode == Mode::Answered);
    ui.btnKnow->setVisible(!overview);
    ui.btnEnd->setVisible(!overview);
    ui.btnUndo->setVisible(!overview);
    // Undo is enabled from the store's own history, not from this card, so it can take back a
    // rating from an earlier card.
    ui.btnUndo->setEnabled(m_store && m_store->canUndo());
    ui.panReviewVideo->setVisible(!overview);
    ui.btnReplay->setVisible(!overview);
    ui.btnSlow->setVisible(!overview);

    // Card keys work outside the overview, Space only while a word-to-sign card is asking, Return
    // only after an answer.
    m_keys->enableFor(!overview, wordToSign && asking, mode == Mode::Answered);
    if (overview)
        showOverview();
}

void ReviewForm::showOverview()
{
    if (!m_session)
        return;
    const ReviewQueue& queue = m_session->queue();
    for (Direction direction : {Direction::SignToWord, Direction::WordToSign}) {
        // Index 0 is sign to word and 1 word to sign, the order of the cards in ReviewControls.
        const int index = direction == Direction::SignToWord ? 0 : 1;
        const int due = queue.count(direction);
        const int fresh = queue.count(direction, QueueEntry::Kind::New);
        setCaption(ui.lblDue[index], QStringLiteral("%1 due").arg(due));
        setCaption(ui.lblDueDetail[index], due == 0 ? QStringLiteral("Nothing due in this direction now.")
                                                    : QStringLiteral("%1 new, %2 to review").arg(fresh).arg(due - fresh));
    }
    const int newToday = queue.count(Direction::SignToWord, QueueEntry::Kind::New) +
                         queue.count(Direction::WordToSign, QueueEntry::Kind::New);
    setCaption(ui.lblNewToday, QStringLiteral("New cards today: %1").arg(newToday));
    // With no category and no list chosen and no review ahead, the label sends the learner to
    // Settings instead of naming a time.
    const bool noCategories = m_store && m_store->settings().categories.isEmpty() && m_store->settings().lists.isEmpty();
    setCaption(ui.lblNothing, noCategories && !queue.nextReview
                                  ? QStringLiteral("Nothing to review. Choose the categories to learn from in Settings.")
                                  : nextReviewText(queue.nextReview));
    setCaption(ui.lblCannotSave, QStringLiteral("Your review progress cannot be saved in this run.\n") + m_cannotSave);
    // A Start is enabled only with a card due in its direction.
    ui.btnStartSignToWord->setEnabled(queue.count(Direction::SignToWord) > 0);
    ui.btnStartWordToSign->setEnabled(queue.count(Direction::WordToSign) > 0);
}

void ReviewForm::start(Direction direction)
{
    // When no card comes, refresh shows the counts that explain why.
    if (!m_session || !m_session->next(direction))
        return refresh();
    showCard();
}

void ReviewForm::showCard()
{
    // Callers reach this only after next or undo left a current card, so the dereference holds.
    const ReviewSession::Card& card = *m_session->current();
    m_replayed = false;
    m_slowed = false;
    setCaption(ui.lblResult, QString());
    // The flags and result are reset and the previous card's clip released before the new card is
    // shown, so none of them carries over.
    releaseClip();
    showMode(Mode::Asking);
    if (card.direction == Direction::SignToWord) {
        setCaption(ui.lblPrompt, QStringLiteral("Which word is signed?"));
        ui.rdgChoices->showChoices(card.choices);
        // The sign plays at once and focus goes to the first choice; for word to sign the sign
        // waits for Show sign.
        playSign(false);
        ui.choices[0]->setFocus(Qt::OtherFocusReason);
    } else {
        setCaption(ui.lblPrompt, card.word);
        // Each rating's caption shows the interval it would give, taken from the store's preview
        // at this moment.
        const std::array<QString, 4> intervals = m_session->intervalTexts();
        for (int index = 0; index < 4; ++index)
            ui.showRating(index, intervals[index]);
        ui.btnShowSign->setFocus(Qt::OtherFocusReason);
    }
    emit dueCountChanged(m_session->dueCount());
}

void ReviewForm::choose(int place)
{
    // Reached from the button group and from keys, so a toggle outside an asking sign-to-word card
    // is ignored.
    if (m_mode != Mode::Asking || !m_session->current() ||
        m_session->current()->direction != Direction::SignToWord)
        return;
    // A player already running below normal speed counts as slowed, as does a slow play of this
    // card.
    const bool slowed = m_slowed || m_host.MediaPlayer().speed() < 1.0;
    const Rating rating = m_session->choose(place, m_replayed, slowed);
    // Only Again counts as wrong; a right answer is rated Good, or Hard when it was replayed,
    // slowed or late.
    showAnswer(rating != Rating::Again);
}

void ReviewForm::showSign()
{
    if (m_mode != Mode::Asking || !m_session->current())
        return;
    // Showing the sign in word to sign does not set m_replayed, which only sign to word uses.
    playSign(false);
}

void ReviewForm::rate(int index)
{
    if (m_mode != Mode::Asking || !m_session->current() ||
        m_session->current()->direction != Direction::WordToSign)
        return;
    // Index 0 to 3 becomes rating value 1 to 4.
    m_session->rate(Rating(index + 1));
    showAnswer(true);
    // Set after showAnswer, which writes a result only for sign to word.
    setCaption(ui.lblResult, QStringLiteral("Rated %1").arg(ReviewControls::ratingName(index)));
}

void ReviewForm::showAnswer(bool right)
{
    const ReviewSession::Card& card = *m_session->current();
    // The prompt becomes the word in both directions; focus on Next lets Space or Return go on.
    setCaption(ui.lblPrompt, card.word);
    if (card.direction == Direction::SignToWord)
        setCaption(ui.lblResult, right ? QStringLiteral("Right!") : QStringLiteral("Not quite: the sign is ") + card.word);
    showMode(Mode::Answered);
    ui.btnNext->setFocus(Qt::OtherFocusReason);
    emit dueCountChanged(m_session->dueCount());
}

void ReviewForm::numberKey(int index)
{
    if (m_mode != Mode::Asking || !m_session->current())
        return;
    // Keys 1 to 4 arrive as 0 to 3 and mean a choice's place or a rating, by the card's direction.
    if (m_session->current()->direction == Direction::SignToWord)
        choose(index);
    else
        rate(index);
}

void ReviewForm::nextCard()
{
    if (m_mode != Mode::Answered || !m_session->current())
        return;
    // The session stays in one direction; when it has no more cards the session ends.
    const Direction direction = m_session->current()->direction;
    if (m_session->next(direction))
        return showCard();
    endSession();
}

void ReviewForm::undo()
{
    // While the Lists view is open, Ctrl+Z takes back its last deletion instead of a rating.
    if (m_listsView && m_listsView->isVisible())
        return m_listsView->undoDelete();
    if (!m_session || !m_session->undo())
        return;
    // The session brings back the last rated card when it has one; otherwise only the counts
    // change.
    if (m_session->current())
        showCard();
    else
        showMode(Mode::Overview);
}

void ReviewForm::knowThisSign()
{
    if (m_mode == Mode::Overview || !m_session->current())
        return;
    const Direction direction = m_session->current()->direction;
    // The card is suspended before the next draw, so it cannot come straight back.
    m_session->suspendCurrent();
    if (m_session->next(direction))
        return showCard();
    endSession();
}

void ReviewForm::endSession()
{
    if (!m_session)
        return;
    releaseClip();
    // Leaving a list review returns the queue to the day's cards before the counts are rebuilt.
    m_session->endCard();
    if (m_session->reviewingList())
        m_session->endListReview();
    showMode(Mode::Overview);
    // showMode drew the overview from the old queue; refresh draws it again from the rebuilt one
    // and sends the due count.
    refresh();
    ui.btnStartSignToWord->setFocus(Qt::OtherFocusReason);
}

void ReviewForm::replay()
{
    if (m_mode == Mode::Overview || !m_session->current())
        return;
    // Only a replay before the answer lowers a right answer to Hard; after the answer replays cost
    // nothing.
    if (m_mode == Mode::Asking)
        m_replayed = true;
    playSign(false);
}

void ReviewForm::slowPlay()
{
    if (m_mode == Mode::Overview || !m_session->current())
        return;
    if (m_mode == Mode::Asking)
        m_slowed = true;
    playSign(true);
}

void ReviewForm::playSign(bool slowly)
{
    const QString word = m_session->current()->word;
    ClipPlayer& player = m_host.MediaPlayer();
    // The clip is deciphered once per card and reused for replays, again only if its temporary
    // file has gone.
    if (m_clipTempName.isEmpty() || !QFileInfo::exists(m_clipTempName)) {
        m_clipTempName = decipherTemporaryCopy(m_host.TempFiles(), contentPath(ContentCatalog::wordClip(word)),
                                               ContentCatalog::clipCopyExtension());
    }
    if (slowly)
        player.SlowPlayClip(ClipPlayer::kStudySlowPlayInterval, m_clipTempName, nullptr, ui.panReviewVideo);
    else
        player.PlayClip(m_clipTempName, ui.panReviewVideo, nullptr);
}

// Each card deciphers its own clip; the previous one goes when it is no
// longer shown.
void ReviewForm::releaseClip()
{
    if (m_clipTempName.isEmpty())
        return;
    ClipPlayer& player = m_host.MediaPlayer();
    // Only this card's clip is halted, so a clip another part started keeps playing; clearing the
    // name makes the next play decipher afresh.
    if (player.currentFileName() == m_clipTempName)
        player.StopClip();
    m_clipTempName.clear();
}

ProgressWindow* ReviewForm::progressWindow() const
{
    // The window deletes itself on close, and the QPointer then gives null.
    return m_progress.data();
}

void ReviewForm::showProgress()
{
    if (!m_store || !m_session)
        return;
    // An open window is closed, and so deleted, before a new one is built with the current
    // figures.
    if (m_progress)
        m_progress->close();
    m_progress = new ProgressWindow(*m_store, m_session->content(), m_session->now(), this);
    m_progress->setAttribute(Qt::WA_DeleteOnClose);
    m_progress->show();
}
