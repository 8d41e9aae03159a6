#include "sections/TutorForm.h"

#include "app/artwork/Artwork.h"
#include "content/TempFileList.h"
#include "content/TextHelpers.h"
#include "platform/ContentPath.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/CategoryTree.h"
#include "sections/ClickableLabel.h"
#include "sections/PictureButton.h"
#include "sections/SectionHost.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString kSearchCaption = QStringLiteral("Search");
const QString kResetCaption = QStringLiteral("Reset");
const QString kPlainTreeFile = QStringLiteral("treestruct.dat");

bool isEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}

TutorForm::TutorForm(SectionHost& host, QWidget* panel) : SectionForm(QStringLiteral("frmTutor"), host, panel)
{
    setBackgroundPicture(QStringLiteral("skinTutor"));
    createSearchControls();
    createVideoControls();
    createButtons();
}

void TutorForm::load()
{
    m_host.DecryptContentFile(kContentPassphrase, ContentPath(QStringLiteral("treestruct(E).dat")),
                              ContentPath(kPlainTreeFile));
    trvFiles->LoadTreeFile(ContentPath(kPlainTreeFile));
}

void TutorForm::createSearchControls()
{
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("Entire Words Only"), QStringLiteral("Words Begin With"),
                         QStringLiteral("Words End With")});
    cmbSearch->setCurrentIndex(1);
    cmbSearch->setToolTip(QStringLiteral("Find words that begin with..."));
    cmbSearch->setGeometry(16, 12, 250, 22);
    connect(cmbSearch, &QComboBox::activated, this, [this] { edtSearch->setFocus(); });

    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setToolTip(QStringLiteral("Enter the search value to find in word"));
    edtSearch->setGeometry(16, 40, 196, 22);
    edtSearch->installEventFilter(this);
    connect(edtSearch, &QLineEdit::textChanged, this,
            [this](const QString& text) { lblSeachTutor->setVisible(IsNonBlank(text)); });

    lblSeachTutor = new ClickableLabel(QStringLiteral("lblSeachTutor"), this);
    lblSeachTutor->setText(kSearchCaption);
    lblSeachTutor->setToolTip(QStringLiteral("Search and Reset"));
    lblSeachTutor->setStyleSheet(QStringLiteral("color: rgb(255, 201, 0); font-weight: bold;"));
    lblSeachTutor->setAlignment(Qt::AlignCenter);
    lblSeachTutor->setGeometry(216, 40, 50, 22);
    lblSeachTutor->hide();
    connect(lblSeachTutor, &ClickableLabel::clicked, this, &TutorForm::lblSeachTutorClick);

    lblSearchResult = new QLabel(this);
    lblSearchResult->setObjectName(QStringLiteral("lblSearchResult"));
    lblSearchResult->setToolTip(QStringLiteral("Number of words found in search"));
    lblSearchResult->setAlignment(Qt::AlignCenter);
    lblSearchResult->setGeometry(16, 64, 250, 16);

    trvFiles = new CategoryTree(QStringLiteral("trvFiles"), TreeEntryKind::Word, this);
    trvFiles->setGeometry(16, 84, 250, 312);
    trvFiles->installEventFilter(this);
    connect(trvFiles, &QTreeWidget::itemClicked, this, [this] { playSelectedWord(); });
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

    panVideo = new QWidget(this);
    panVideo->setObjectName(QStringLiteral("panVideo"));
    panVideo->setGeometry(371, 56, 274, 209);
    panVideo->setStyleSheet(QStringLiteral("background-color: black;"));
    panVideo->setAttribute(Qt::WA_StyledBackground);

    tbarTutor = new TrackBar(this);
    tbarTutor->setObjectName(QStringLiteral("tbarTutor"));
    tbarTutor->setGeometry(307, 278, 401, 24);
    tbarTutor->hide();
    connect(tbarTutor, &TrackBar::entered, this, &TutorForm::tbarTutorEnter);
    connect(tbarTutor, &TrackBar::changed, this, &TutorForm::tbarTutorChange);
}

void TutorForm::createButtons()
{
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
        button->setPicture(Artwork::Picture(button->objectName()));
        button->enablePressedPictures();
        button->activate();
        connect(button, &PictureButton::clicked, this, place.click);
        *place.button = button;
    }
}

void TutorForm::FormShow()
{
    m_host.MediaPlayer().StopClip();
}

bool TutorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtSearch && isEnterKey(event) && IsNonBlank(edtSearch->text())) {
        lblSeachTutorClick();
        return true;
    }
    if (watched == trvFiles && isEnterKey(event) && isWordSelected()) {
        playSelectedWord();
        return true;
    }
    return SectionForm::eventFilter(watched, event);
}

bool TutorForm::isWordSelected() const
{
    const QTreeWidgetItem* node = trvFiles->currentItem();
    return node && node->isSelected() && CategoryTree::isEntry(node);
}

void TutorForm::playSelectedWord()
{
    if (!isWordSelected())
        return;
    const QTreeWidgetItem* node = trvFiles->currentItem();
    tbarTutor->show();
    lblTutorHeader->setText(node->text(0));
    m_clipFileName = m_host.TempFiles().NewCopyName(QStringLiteral(".mpg"));
    m_host.DecryptContentFile(kContentPassphrase,
                              ContentPath(QStringLiteral("data\\") + LowerCaseAscii(node->text(0)) + QStringLiteral(".kvd")),
                              m_clipFileName);
    m_host.MediaPlayer().PlayClip(m_clipFileName, panVideo, tbarTutor);
}

void TutorForm::moveFocusOffTrackBar()
{
    // The control after the track bar in tab order takes the focus, so that
    // the progress updates of the playing clip never seek.
    if (QWidget* next = tbarTutor->nextInFocusChain())
        next->setFocus();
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
    moveFocusOffTrackBar();
    playSelectedWord();
}

void TutorForm::btnSlowPlayClick()
{
    ClipPlayer& player = m_host.MediaPlayer();
    if (!isWordSelected() || !IsNonBlank(player.currentFileName()))
        return showTutorMessage();
    moveFocusOffTrackBar();
    player.SlowPlayClip(150, player.currentFileName(), tbarTutor, panVideo);
}

void TutorForm::btnNextClick()
{
    QTreeWidgetItem* start = m_selectedSinceFill ? trvFiles->selectedItems().value(0) : trvFiles->itemAt(0, 0);
    if (!start)
        start = trvFiles->topLevelItem(0);
    if (!start)
        return;
    if (!CategoryTree::nextInTreeOrder(start))
        start = trvFiles->topLevelItem(0);

    QTreeWidgetItem* node = start;
    do {
        QTreeWidgetItem* next = CategoryTree::nextInTreeOrder(node);
        if (!next)
            break;
        node = next;
    } while (node->childCount() > 0);

    trvFiles->setCurrentItem(node);
    trvFiles->scrollToItem(node);
    node->setExpanded(true);
    btnPlayClick();
}

void TutorForm::lblSeachTutorClick()
{
    if (lblSeachTutor->text() == kResetCaption)
        reset();
    else
        search();
}

void TutorForm::search()
{
    trvFiles->FilterTreeByWord(edtSearch->text(), static_cast<TreeMatchMode>(cmbSearch->currentIndex()));
    if (trvFiles->topLevelItemCount() > 0) {
        trvFiles->expandAllNodes();
        trvFiles->selectFirstNode();
        lblSearchResult->setText(QStringLiteral("Matche(s) found."));
        lblSeachTutor->setText(kResetCaption);
        return;
    }
    m_host.ShowMessageBox(QStringLiteral("No matching sign(s) found."), QStringLiteral("warning"), QString(),
                          QStringLiteral("Ok"));
    reloadTree();
}

void TutorForm::reset()
{
    edtSearch->clear();
    lblSearchResult->clear();
    reloadTree();
    lblSeachTutor->setText(kSearchCaption);
}

void TutorForm::reloadTree()
{
    trvFiles->LoadTreeFile(ContentPath(kPlainTreeFile));
    m_selectedSinceFill = false;
    trvFiles->selectFirstNode();
}

void TutorForm::tbarTutorEnter()
{
    ClipPlayer& player = m_host.MediaPlayer();
    player.stopSlowPlayTimer();
    tbarTutor->attachChangeHandler();
    if (IsNonBlank(player.currentFileName()))
        tbarTutor->setMaximum(player.length());
}

void TutorForm::tbarTutorChange()
{
    ClipPlayer& player = m_host.MediaPlayer();
    if (!QFileInfo::exists(player.currentFileName()))
        return;
    player.stopTimers();
    player.seek(tbarTutor->value());
}
