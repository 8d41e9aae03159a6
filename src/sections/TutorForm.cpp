/*
 * The Tutor section: search controls above the word tree, and a video panel with a track bar and
 * Play, Slow and Next buttons. Choosing a word by click, Enter, Space or Play runs
 * playSelectedWord, which deciphers the word's clip into a temporary copy and plays it with the
 * host's player. Search filters the tree and Reset reloads it from the plain tree file;
 * m_searchState switches one label between the two. m_selectedSinceFill tells btnNextClick whether
 * a node has been selected since the tree was last reloaded by reloadTree.
 */
#include "sections/TutorForm.h"

#include "artwork/Artwork.h"
#include "content/ContentCatalog.h"
#include "content/DecryptContentFile.h"
#include "content/TempFileList.h"
#include "content/TextHelpers.h"
#include "platform/ContentPath.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/AccessibleText.h"
#include "sections/CategoryTree.h"
#include "sections/ClickableLabel.h"
#include "sections/KeyPress.h"
#include "sections/Look.h"
#include "sections/PictureButton.h"
#include "sections/SectionHost.h"
#include "sections/TabFocus.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

namespace {
QString plainTreeFile()
{
    // Both load and reloadTree read the plain word tree from this one working-folder path.
    return workingPath(ContentCatalog::wordTree().plain);
}
}

TutorForm::TutorForm(SectionHost& host, QWidget* panel) : SectionForm(QStringLiteral("frmTutor"), host, panel)
{
    setBackgroundPicture(QStringLiteral("skinTutor"));
    createSearchControls();
    createVideoControls();
    createButtons();
    arrangeTabOrder();
    createKeys();
}

void TutorForm::load()
{
    // The plain tree file must exist before LoadTreeFile reads it.
    decipherPlainTable(ContentCatalog::wordTree());
    trvFiles->LoadTreeFile(plainTreeFile());
}

void TutorForm::createSearchControls()
{
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->addItem(QStringLiteral("Entire Words Only"), QVariant::fromValue(TreeMatchMode::EntireWordsOnly));
    cmbSearch->addItem(QStringLiteral("Words Begin With"), QVariant::fromValue(TreeMatchMode::WordsBeginWith));
    cmbSearch->addItem(QStringLiteral("Words End With"), QVariant::fromValue(TreeMatchMode::WordsEndWith));
    // Index 1 makes "Words Begin With" the starting mode, which matches the tooltip.
    cmbSearch->setCurrentIndex(1);
    cmbSearch->setToolTip(QStringLiteral("Find words that begin with..."));
    cmbSearch->setGeometry(16, 12, 250, 22);
    setAccessibleTexts(cmbSearch);
    // Choosing a mode moves the focus to the search box, ready for typing.
    connect(cmbSearch, &QComboBox::activated, this, [this] { edtSearch->setFocus(); });

    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setToolTip(QStringLiteral("Enter the search value to find in word"));
    edtSearch->setGeometry(16, 40, 196, 22);
    setAccessibleTexts(edtSearch);
    edtSearch->installEventFilter(this);
    connect(edtSearch, &QLineEdit::textChanged, this,
            [this](const QString& text) { lblSeachTutor->setVisible(IsNonBlank(text)); });

    lblSeachTutor = new ClickableLabel(QStringLiteral("lblSeachTutor"), this);
    lblSeachTutor->setToolTip(QStringLiteral("Search and Reset"));
    lblSeachTutor->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(kSearchLabelColour.name()));
    lblSeachTutor->setAlignment(Qt::AlignCenter);
    lblSeachTutor->setGeometry(216, 40, 50, 22);
    lblSeachTutor->hide();
    connect(lblSeachTutor, &ClickableLabel::clicked, this, &TutorForm::lblSeachTutorClick);
    // The label starts captioned "Search", for the whole tree.
    setSearchState(SearchState::WholeTree);

    lblSearchResult = new QLabel(this);
    lblSearchResult->setObjectName(QStringLiteral("lblSearchResult"));
    lblSearchResult->setToolTip(QStringLiteral("Number of words found in search"));
    lblSearchResult->setAlignment(Qt::AlignCenter);
    lblSearchResult->setGeometry(16, 64, 250, 16);
    setAccessibleTexts(lblSearchResult);

    trvFiles = new CategoryTree(QStringLiteral("trvFiles"), TreeEntryKind::Word, this);
    trvFiles->setGeometry(16, 84, 250, 312);
    setAccessibleTexts(trvFiles, QStringLiteral("Categories and words"));
    trvFiles->installEventFilter(this);
    connect(trvFiles, &CategoryTree::treeClicked, this, &TutorForm::trvFilesClick);
    // The flag only ever turns true here. reloadTree is what sets it back to false.
    connect(trvFiles, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_selectedSinceFill = m_selectedSinceFill || !trvFiles->selectedItems().isEmpty(); });
}

void TutorForm::createVideoControls()
{
    lblTutorHeader = new QLabel(this);
    lblTutorHeader->setObjectName(QStringLiteral("lblTutorHeader"));
    lblTutorHeader->setToolTip(QStringLiteral("Word that is playing"));
    lblTutorHeader->setAlignment(Qt::AlignCenter);
    QFont headerFont = lblTutorHeader->font();
    headerFont.setBold(true);
    headerFont.setPointSize(headerFont.pointSize() + 4);
    lblTutorHeader->setFont(headerFont);
    lblTutorHeader->setGeometry(290, 18, 436, 28);
    setAccessibleTexts(lblTutorHeader);

    panVideo = makeVideoPanel(QStringLiteral("panVideo"), this, QRect(371, 56, 274, 209));
    setAccessibleTexts(panVideo, QStringLiteral("Video"));
    // The filter lets Space and Shift+Space on the video panel reach playKey.
    panVideo->installEventFilter(this);

    tbarTutor = new TrackBar(this);
    tbarTutor->setObjectName(QStringLiteral("tbarTutor"));
    tbarTutor->setGeometry(307, 278, 401, 24);
    // The track bar stays hidden until playSelectedWord shows it for the first word.
    tbarTutor->hide();
    connect(tbarTutor, &TrackBar::entered, this, &TutorForm::tbarTutorEnter);
    connect(tbarTutor, &TrackBar::changed, this, &TutorForm::tbarTutorChange);
}

void TutorForm::createButtons()
{
    // Each entry gives a member to fill, an object name, a left edge and a handler. The buttons
    // are 38 wide and placed 46 apart (443, 489, 535) on one row at y 316.
    struct ButtonPlace { PictureButton** button; const char* name; int left; const char* hint; void (TutorForm::*click)(); };
    const ButtonPlace places[] = {
        {&btnPlay, "btnPlay", 443, "Click to play selected word from the list on the left", &TutorForm::btnPlayClick},
        {&btnSlowPlay, "btnSlowPlay", 489, "Click to slow play selected word from the list on the left",
         &TutorForm::btnSlowPlayClick},
        {&btnNext, "btnNext", 535, "Play the next video after the selected one", &TutorForm::btnNextClick},
    };
    for (const ButtonPlace& place : places) {
        auto* button = new PictureButton(QString::fromLatin1(place.name), this);
        button->setGeometry(place.left, 316, 38, 38);
        button->setToolTip(QString::fromUtf8(place.hint));
        // Each button's picture is looked up by its object name.
        button->setPicture(Artwork::Picture(button->objectName()));
        button->enablePressedPictures();
        button->activate();
        connect(button, &PictureButton::clicked, this, place.click);
        *place.button = button;
    }
}

// The tree follows the track bar in tab order, so that the focus moved on
// from the track bar after a play lands in the tree, where the arrows and
// Enter go on working. The search comes first, then the video with its
// buttons.
void TutorForm::arrangeTabOrder()
{
    QWidget* const order[] = {cmbSearch, edtSearch, lblSeachTutor, panVideo, btnPlay, btnSlowPlay, btnNext, tbarTutor,
                              trvFiles};
    // Each widget is chained to the next one, so the nine widgets take eight setTabOrder calls.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Ctrl+Right plays the next word from anywhere in the section (a text box
// keeps it for moving by words). Ctrl+F finds a word from any section.
void TutorForm::createKeys()
{
    auto* nextWord = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Right), this);
    // The shortcut fires only while the focus is inside this form.
    nextWord->setContext(Qt::WidgetWithChildrenShortcut);
    connect(nextWord, &QShortcut::activated, this, &TutorForm::btnNextClick);

    m_findWord = new QAction(QStringLiteral("Find a word"), this);
    m_findWord->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_F));
    connect(m_findWord, &QAction::triggered, this, &TutorForm::findWord);
}

QList<QAction*> TutorForm::windowKeys() const
{
    return {m_findWord};
}

void TutorForm::findWord()
{
    // The section is asked to show itself before the search box takes the focus and selects its
    // text.
    emit showRequested();
    edtSearch->setFocus(Qt::ShortcutFocusReason);
    edtSearch->selectAll();
}

void TutorForm::FormShow()
{
    m_host.MediaPlayer().StopClip();
}

bool TutorForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a blank search box is not taken, and goes on to the later checks.
    if (watched == edtSearch && isEnterKey(event) && IsNonBlank(edtSearch->text())) {
        lblSeachTutorClick();
        return true;
    }
    // Enter plays only when a word is selected. Enter on a category is passed on.
    if (watched == trvFiles && isEnterKey(event) && isWordSelected()) {
        playSelectedWord();
        return true;
    }
    if ((watched == trvFiles || watched == panVideo) && event->type() == QEvent::KeyPress)
        return playKey(watched, static_cast<const QKeyEvent*>(event));
    return SectionForm::eventFilter(watched, event);
}

// Space plays and Shift+Space plays slowly, on the tree and the video panel.
// In the tree, Space while a type-ahead search is typed belongs to the search.
bool TutorForm::playKey(QObject* watched, const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool typeAhead =
        watched == trvFiles && m_lastTreeKey.isValid() && m_lastTreeKey.elapsed() < QApplication::keyboardInputInterval();
    if (key->key() == Qt::Key_Space && !typeAhead && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        if (modifiers == Qt::ShiftModifier)
            btnSlowPlayClick();
        else
            btnPlayClick();
        return true;
    }
    const QString text = key->text();
    // A printable key without Ctrl, Alt or Meta restarts the timer. A Space left to the search
    // counts too, which keeps type-ahead going.
    if (watched == trvFiles && !text.isEmpty() && text.at(0).isPrint() &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        m_lastTreeKey.start();
    return false;
}

bool TutorForm::isWordSelected() const
{
    const QTreeWidgetItem* node = trvFiles->currentItem();
    // The current item must also be selected and be a word, not a category.
    return node && node->isSelected() && CategoryTree::isEntry(node);
}

void TutorForm::playSelectedWord()
{
    if (!isWordSelected())
        return;
    const QTreeWidgetItem* node = trvFiles->currentItem();
    // Once shown, the track bar stays visible.
    tbarTutor->show();
    setCaption(lblTutorHeader, node->text(0));
    // The clip is found by the lower-cased word. Each play deciphers a new temporary copy.
    m_clipFileName = decipherTemporaryCopy(
        m_host.TempFiles(), contentPath(ContentCatalog::wordClip(lowerCaseAscii(node->text(0)))), ContentCatalog::clipCopyExtension());
    m_host.MediaPlayer().PlayClip(m_clipFileName, panVideo, tbarTutor);
}

void TutorForm::moveFocusOffTrackBar()
{
    // The focus leaves the track bar, so that the progress updates of the
    // playing clip never seek.
    focusNextControlAfter(tbarTutor);
}

void TutorForm::trvFilesClick()
{
    playSelectedWord();
}

void TutorForm::showTutorMessage()
{
    m_host.ShowMessageBox(QStringLiteral("Please select a video on the left to play."), QStringLiteral("confirmation"),
                          QStringLiteral("Ok"), QString());
}

void TutorForm::btnPlayClick()
{
    if (!isWordSelected())
        return showTutorMessage();
    // The focus leaves the track bar before the clip starts, so the first progress update already
    // finds it elsewhere.
    moveFocusOffTrackBar();
    playSelectedWord();
}

void TutorForm::btnSlowPlayClick()
{
    ClipPlayer& player = m_host.MediaPlayer();
    // Slow play needs a selected word and a clip in the player. It replays player.currentFileName,
    // the clip last played, which can differ from a word selected since.
    if (!isWordSelected() || !player.hasClip())
        return showTutorMessage();
    moveFocusOffTrackBar();
    player.SlowPlayClip(ClipPlayer::kStudySlowPlayInterval, player.currentFileName(), tbarTutor, panVideo);
}

void TutorForm::btnNextClick()
{
    // Next starts from the selected item when one has been selected since the tree was last
    // reloaded. Otherwise it starts from the item at the top of the view, and then from the first
    // top-level item.
    QTreeWidgetItem* start = m_selectedSinceFill ? trvFiles->selectedItems().value(0) : trvFiles->itemAt(0, 0);
    if (!start)
        start = trvFiles->topLevelItem(0);
    if (!start)
        return;
    // From the last item in tree order, Next wraps to the first top-level item.
    if (!CategoryTree::nextInTreeOrder(start))
        start = trvFiles->topLevelItem(0);

    QTreeWidgetItem* node = start;
    // The walk goes forward in tree order to the first node without children. From category
    // "Animals" with child "Cat", it stops at "Cat". At the end of the tree it stops on the last
    // node reached.
    do {
        QTreeWidgetItem* next = CategoryTree::nextInTreeOrder(node);
        if (!next)
            break;
        node = next;
    } while (node->childCount() > 0);

    trvFiles->setCurrentItem(node);
    trvFiles->scrollToItem(node);
    node->setExpanded(true);
    // btnPlayClick checks isWordSelected itself, so a node that is not a selected word brings the
    // prompt instead of a play.
    btnPlayClick();
}

void TutorForm::lblSeachTutorClick()
{
    // The one label acts as Reset after a search that found matches, and as Search otherwise.
    if (m_searchState == SearchState::SearchResult)
        reset();
    else
        search();
}

void TutorForm::search()
{
    // The tree is refilled with only the matches, using the mode stored as the chosen item's data.
    trvFiles->FilterTreeByWord(edtSearch->text(), cmbSearch->currentData().value<TreeMatchMode>());
    if (trvFiles->topLevelItemCount() > 0) {
        trvFiles->expandAllNodes();
        trvFiles->selectFirstNode();
        setCaption(lblSearchResult, QStringLiteral("Matche(s) found."));
        // After matches are found, the next click on the label resets the tree.
        setSearchState(SearchState::SearchResult);
        return;
    }
    m_host.ShowMessageBox(QStringLiteral("No matching sign(s) found."), QStringLiteral("warning"), QString(),
                          QStringLiteral("Ok"));
    // With no matches the whole tree comes back, and the state stays WholeTree, so the label still
    // reads "Search".
    reloadTree();
}

void TutorForm::reset()
{
    edtSearch->clear();
    setCaption(lblSearchResult, QString());
    reloadTree();
    setSearchState(SearchState::WholeTree);
}

void TutorForm::setSearchState(SearchState state)
{
    m_searchState = state;
    setCaption(lblSeachTutor, state == SearchState::WholeTree ? QStringLiteral("Search") : QStringLiteral("Reset"));
}

void TutorForm::reloadTree()
{
    trvFiles->LoadTreeFile(plainTreeFile());
    // The flag is cleared after the reload so that it only tracks selections made in the tree just
    // loaded. With it false, Next starts from the item at the top of the view.
    m_selectedSinceFill = false;
    trvFiles->selectFirstNode();
}

void TutorForm::tbarTutorEnter()
{
    takeTrackBarFocus(tbarTutor);
}

void TutorForm::tbarTutorChange()
{
    // The track bar's value is handed to the shared seek helper.
    seekToTrackBarPosition(tbarTutor->value());
}
