#pragma once
// The Lists view of the Review section: the learner's lists on one side,
// the chosen list's words on the other. Choosing a word plays its sign in
// the section's video panel. A list can be made, renamed, deleted (with a
// question, and undo right after), exported and imported; words can be
// removed, moved or copied to another list, or put in another order
// (Alt+Up, Alt+Down); "Review" starts a session of the list's words in
// either direction.
//
// It covers the section's overview and leaves the video panel's place free;
// the form shows it over the overview and raises the video panel.

#include "learner/LearnerStore.h"
#include "learner/WordLists.h"

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class SectionHost;
class WordListBook;

class ListsView : public QWidget {
    Q_OBJECT
public:
    enum class ImportInto { NewList, Merge, Replace };
    using HasSign = std::function<bool(const QString& word)>;

    ListsView(SectionHost& host, QWidget* videoPanel, WordListBook& book, HasSign hasSign, QWidget* form);

    // Shows the view with its lists read afresh; Back (Esc) hides it.
    void open();
    void close();

    void selectList(qint64 id);
    qint64 currentListId() const;
    QStringList selectedWords() const;

    void newList(const QString& name);
    void renameList(const QString& name);
    // Asks, then deletes the chosen list and offers undo.
    void deleteList();
    void undoDelete();
    void removeWords();
    void moveWords(qint64 to);
    void copyWords(qint64 to);
    // The chosen words go a place up or down in their list and stay chosen.
    void shiftWords(WordLists::Way way);
    // The words dragged to another place in the list box keep that place:
    // the chosen words, together where the drop put them.
    void keepDroppedOrder();
    void exportList(const QString& path);
    // Reads the file; into a list of the same name as `into` says (asked
    // when the name is taken). The words without a sign are left out and
    // shown in a notice. Returns the list's id (0 when cancelled).
    qint64 importList(const QString& path);
    // The part of importing that needs no question.
    qint64 importWords(const QString& name, const QStringList& words, ImportInto into);

    // What the last import left out, for the notice.
    QStringList leftOut() const { return m_leftOut; }
    QListWidget* listsBox() const { return lstLists; }
    QListWidget* wordsBox() const { return lstWords; }

signals:
    void reviewRequested(const QStringList& words, Direction direction);
    void closed();

private:
    void createControls();
    void fillLists(qint64 select);
    void fillWords();
    void playWord();
    void updateButtons();
    void askRename();
    void askNewList();
    void chooseTarget(QPushButton* button, bool move);
    void askExport();
    void askImport();
    void review(Direction direction);
    void showStatus(const QString& text);

    SectionHost& m_host;
    QWidget* m_videoPanel;
    QRect m_videoHome;
    WordListBook& m_book;
    HasSign m_hasSign;
    QStringList m_leftOut;
    QString m_clipName;

    QListWidget* lstLists = nullptr;
    QListWidget* lstWords = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* btnNewList = nullptr;
    QPushButton* btnRenameList = nullptr;
    QPushButton* btnDeleteList = nullptr;
    QPushButton* btnRemoveWords = nullptr;
    QPushButton* btnMoveWords = nullptr;
    QPushButton* btnCopyWords = nullptr;
    QPushButton* btnUndoDelete = nullptr;
    QPushButton* btnReviewSignToWord = nullptr;
    QPushButton* btnReviewWordToSign = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnBack = nullptr;
};
