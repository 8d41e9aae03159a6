#pragma once
// The Tutor section: the tree of categories and words on the left, the video
// panel on the right with Play, Slow play and Next. Choosing a word deciphers
// its clip into a fresh temporary file and plays it. A search prunes the tree
// to the words that match, and Reset brings the whole tree back.

#include "sections/SectionForm.h"

#include <QElapsedTimer>

class CategoryTree;
class ClickableLabel;
class PictureButton;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTreeWidgetItem;
class TrackBar;

class TutorForm : public SectionForm {
    Q_OBJECT
public:
    TutorForm(SectionHost& host, QWidget* panel);

    // Deciphers the word tree and fills the tree with it.
    void load() override;

    // Ctrl+F: shows the section and puts the focus into the search box.
    QList<QAction*> windowKeys() const override;
    void findWord();
    CategoryTree* wordTree() const { return trvFiles; }

    // Handlers, named after their control and event.
    void btnPlayClick();
    void btnSlowPlayClick();
    void btnNextClick();
    void lblSeachTutorClick();
    void trvFilesClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The search label's click searches the whole tree or resets a search
    // result; its caption follows.
    enum class SearchState { WholeTree, SearchResult };

    void createSearchControls();
    void createVideoControls();
    void createButtons();
    void arrangeTabOrder();
    void createKeys();
    bool playKey(QObject* watched, const QKeyEvent* key);

    bool isWordSelected() const;
    void playSelectedWord();
    void moveFocusOffTrackBar();
    void showTutorMessage();
    void search();
    void reset();
    void reloadTree();
    void setSearchState(SearchState state);
    void tbarTutorEnter();
    void tbarTutorChange();

    QComboBox* cmbSearch;
    QLineEdit* edtSearch;
    ClickableLabel* lblSeachTutor;
    QLabel* lblSearchResult;
    CategoryTree* trvFiles;
    QLabel* lblTutorHeader;
    QWidget* panVideo;
    TrackBar* tbarTutor;
    PictureButton* btnPlay;
    PictureButton* btnSlowPlay;
    PictureButton* btnNext;

    // The temporary copy made for the last chosen word.
    QString m_clipFileName;
    SearchState m_searchState = SearchState::WholeTree;
    // Whether a node was selected since the tree was last filled.
    bool m_selectedSinceFill = false;
    QAction* m_findWord = nullptr;
    // The last key typed into the tree, for its type-ahead search.
    QElapsedTimer m_lastTreeKey;
};
