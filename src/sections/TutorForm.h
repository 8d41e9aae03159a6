#pragma once
// The Tutor section: the tree of categories and words on the left, the video
// panel on the right with Play, Slow play and Next. Choosing a word deciphers
// its clip into a fresh temporary file and plays it. A search prunes the tree
// to the words that match, and Reset brings the whole tree back.

#include "sections/SectionForm.h"

class CategoryTree;
class ClickableLabel;
class PictureButton;
class QComboBox;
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

    // The controls that the window's keys work with.
    QWidget* wordTree() const;
    QWidget* videoPanel() const { return panVideo; }
    QLineEdit* searchBox() const { return edtSearch; }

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
};
