#pragma once
// The Review section: spaced review of the signs with the learner store.
// The overview shows the cards due in each direction, the new cards of the
// day and, when nothing is due, when the next review comes; "Start" opens a
// session in one direction.
//   Sign to word: the sign plays; four written choices (keys 1-4) drawn as
//   the Test draws them; the answer shows the right word and the sign can
//   be replayed before going on.
//   Word to sign: the word shows; "Show sign" (Space) plays it; the learner
//   rates Again/Hard/Good/Easy (keys 1-4), each button showing its interval.
// Ctrl+Z takes back the last rating; "I know this sign" suspends the card.
// Without a store the section says it cannot save and offers no session.

#include "sections/ReviewControls.h"
#include "sections/ReviewSession.h"
#include "sections/SectionForm.h"

#include <QPointer>
#include <QPixmap>

#include <memory>

class LearnerStore;
class ProgressWindow;
struct LearnerSettings;
class ListsView;
class QPushButton;
class WordListBook;
class QShortcut;
class QLabel;
class ReviewKeys;
class QTimer;

class ReviewForm : public SectionForm {
    Q_OBJECT
public:
    // `store` is null when it could not be opened; `cannotSave` says why.
    ReviewForm(SectionHost& host, QWidget* panel, LearnerStore* store, const QString& cannotSave = {});
    ~ReviewForm() override;

    void load() override;

    const ReviewSession* session() const { return m_session.get(); }
    const ReviewControls& controls() const { return ui; }

    void start(Direction direction);
    void choose(int place);
    void showSign();
    void rate(int index);
    void nextCard();
    void undo();
    void knowThisSign();
    void endSession();
    void replay();
    void slowPlay();
    // Builds the queue again and shows the counts (after the Test recorded
    // answers, a change of settings, or a new day).
    void refresh();
    // A Test answer on the word numbered `word`: saved as a sign-to-word
    // rating when the store is open.
    void recordTestAnswer(int word, bool right);
    // The settings dialog; the chosen settings are saved and the counts shown again.
    void editSettings();
    void applySettings(const LearnerSettings& settings);
    // Both cards of `word` start again as new.
    void resetWord(const QString& word);
    // Asks where to write a copy of the store and writes it there.
    void backUp();
    // Opens the Progress window (or brings it back with fresh figures).
    void showProgress();
    ProgressWindow* progressWindow() const;

    // The learner's word lists (ReviewFormLists.cpp): a "Lists" button on
    // the overview opens the Lists view; a list's review is a session of its
    // words, due or not.
    void setWordLists(WordListBook& book);
    void openLists();
    void reviewList(const QStringList& words, Direction direction);
    ListsView* listsView() const { return m_listsView; }
    QPushButton* listsButton() const { return ui.btnLists; }

signals:
    void dueCountChanged(int count);

protected:
    void FormShow() override;
    void FormHide() override;

private:
    enum class Mode { Overview, Asking, Answered };

    void connectControls();
    void connectKeys();
    void showMode(Mode mode);
    void showOverview();
    void showCard();
    void showAnswer(bool right);
    void playSign(bool slowly);
    void releaseClip();
    void numberKey(int index);

    ReviewControls ui;
    LearnerStore* m_store;
    QString m_cannotSave;
    ReviewKeys* m_keys;
    QLabel* m_background = nullptr;
    QPixmap m_overviewPicture;
    QPixmap m_cardPicture;
    std::unique_ptr<ReviewSession> m_session;
    Mode m_mode = Mode::Overview;
    bool m_replayed = false;
    bool m_slowed = false;
    QString m_clipTempName;
    QTimer* m_refreshTimer = nullptr;
    WordListBook* m_book = nullptr;
    ListsView* m_listsView = nullptr;

    // The Progress window while it is open.
    QPointer<ProgressWindow> m_progress;
};
