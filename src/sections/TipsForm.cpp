/*
 * The Tips section. It builds the tree, the header, the overlapping clip, picture and page
 * controls in panWindow, and the description box. load deciphers the tips table and tree before
 * the tree is filled. Choosing a node by click or Enter runs trvTipsClick, which either shows a
 * category name or calls showTip. showTip finds the tip's record, gets its content from the
 * catalogue, switches the visible control and hands a deciphered temporary copy to the host's clip
 * player. showView is where the form decides which control in panWindow is visible.
 */
#include "sections/TipsForm.h"

#include "content/ContentCatalog.h"
#include "content/DecryptContentFile.h"
#include "content/TempFileList.h"
#include "content/TextHelpers.h"
#include "html/HtmlView.h"
#include "platform/ContentPath.h"
#include "platform/PlainMessage.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/AccessibleText.h"
#include "sections/CategoryTree.h"
#include "sections/KeyPress.h"
#include "sections/SectionHost.h"
#include "sections/TipPageViewer.h"
#include "sections/TipsTable.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {
// The control that shows a tip of a known kind.
TipsForm::View viewOf(TipKind kind)
{
    // Page and Unknown both fall through to the page view, so any kind other than Clip or Picture
    // is shown as a page.
    switch (kind) {
    case TipKind::Clip:
        return TipsForm::View::Clip;
    case TipKind::Picture:
        return TipsForm::View::Picture;
    case TipKind::Page:
    case TipKind::Unknown:
        break;
    }
    return TipsForm::View::Page;
}
}

TipsForm::TipsForm(SectionHost& host, QWidget* panel) : SectionForm(QStringLiteral("frmTips"), host, panel)
{
    setBackgroundPicture(QStringLiteral("skinTips"));
    createTree();
    createWindow();
    createHiddenPanel();
    // showView touches every content control, so it runs only after createWindow and
    // createHiddenPanel have made them all. It starts with all of them hidden.
    showView(View::Nothing);
}

// The destructor is defined here, where TipPageViewer is a complete type, as std::unique_ptr needs
// to delete it.
TipsForm::~TipsForm() = default;

void TipsForm::createTree()
{
    trvTips = new CategoryTree(QStringLiteral("trvTips"), TreeEntryKind::Tip, this);
    trvTips->setGeometry(16, 16, 250, 380);
    setControlHint(trvTips, QStringLiteral("Choose a tip to see it"), QStringLiteral("Tips"));
    // The filter lets eventFilter catch Enter on the tree.
    trvTips->installEventFilter(this);
    // A click on the empty area chooses the selected node again; the tree
    // brings its own context menu.
    connect(trvTips, &CategoryTree::treeClicked, this, &TipsForm::trvTipsClick);
}

void TipsForm::createWindow()
{
    lblTipsHeader = new QLabel(this);
    lblTipsHeader->setObjectName(QStringLiteral("lblTipsHeader"));
    lblTipsHeader->setAlignment(Qt::AlignCenter);
    lblTipsHeader->setTextFormat(Qt::PlainText);
    QFont headerFont = lblTipsHeader->font();
    headerFont.setBold(true);
    headerFont.setPointSize(headerFont.pointSize() + 4);
    lblTipsHeader->setFont(headerFont);
    lblTipsHeader->setGeometry(290, 12, 436, 28);
    setControlHint(lblTipsHeader, QStringLiteral("The chosen tip"), QStringLiteral("Tip"));

    panWindow = new QWidget(this);
    panWindow->setObjectName(QStringLiteral("panWindow"));
    panWindow->setGeometry(290, 46, 436, 266);
    setControlHint(panWindow, QStringLiteral("The clip, picture or page of the chosen tip"), QStringLiteral("Tip window"));

    // A 320-wide video in the 436-wide window starts at (436 − 320) / 2 = 58. The track bar at y
    // 244 sits just under the 240-high video.
    panVideo = makeVideoPanel(QStringLiteral("panVideo"), panWindow, QRect(58, 0, 320, 240));
    setControlHint(panVideo, QStringLiteral("The clip of the chosen tip"), QStringLiteral("Video"));

    tbarTips = new TrackBar(panWindow);
    tbarTips->setObjectName(QStringLiteral("tbarTips"));
    tbarTips->setTickPosition(QSlider::NoTicks);
    tbarTips->setMaximum(100);
    tbarTips->setGeometry(58, 244, 320, 22);
    setControlHint(tbarTips, QStringLiteral("Move to any frame of the clip"), QStringLiteral("Clip position"));
    connect(tbarTips, &TrackBar::entered, this, &TipsForm::tbarTipsEnter);
    connect(tbarTips, &TrackBar::changed, this, &TipsForm::tbarTipsChange);

    imgTips = new QLabel(panWindow);
    imgTips->setObjectName(QStringLiteral("imgTips"));
    // The picture label fills panWindow, and scaled contents stretch each picture to 436 × 266.
    imgTips->setGeometry(panWindow->rect());
    imgTips->setScaledContents(true);
    imgTips->setAlignment(Qt::AlignCenter);
    setControlHint(imgTips, QStringLiteral("The picture of the chosen tip"), QStringLiteral("Picture"));

    // The page viewer creates its control inside panWindow, filling it and hidden, so it overlaps
    // the video and the picture.
    m_pageViewer = std::make_unique<TipPageViewer>(m_host, panWindow);

    redtTipsDescription = new QTextEdit(this);
    redtTipsDescription->setObjectName(QStringLiteral("redtTipsDescription"));
    redtTipsDescription->setReadOnly(true);
    redtTipsDescription->setAcceptRichText(false);
    redtTipsDescription->setGeometry(290, 320, 436, 76);
    setControlHint(redtTipsDescription, QStringLiteral("What the chosen tip is about"), QStringLiteral("Description"));
}

void TipsForm::createHiddenPanel()
{
    // Off the form's visible area: the slow-motion button can take the focus
    // while it is shown, but is never on screen.
    panHidden = new QWidget(this);
    panHidden->setObjectName(QStringLiteral("panHidden"));
    panHidden->setGeometry(1000, 0, 120, 40);
    setControlHint(panHidden, QString(), QStringLiteral("Hidden panel"));

    btnSlowMotion = new QPushButton(QStringLiteral(">>>"), panHidden);
    btnSlowMotion->setObjectName(QStringLiteral("btnSlowMotion"));
    btnSlowMotion->setGeometry(4, 4, 60, 24);
    setControlHint(btnSlowMotion, QStringLiteral("Play in slow motion"), QStringLiteral(">>>"));
    connect(btnSlowMotion, &QPushButton::clicked, this, &TipsForm::btnSlowMotionClick);
}

void TipsForm::load()
{
    // Both plain copies are written before the tree reads its file. showTip later reads the same
    // plain table from the working folder.
    decipherPlainTable(ContentCatalog::tipsTable());
    decipherPlainTable(ContentCatalog::tipTree());
    trvTips->LoadTreeFile(workingPath(ContentCatalog::tipTree().plain));
}

void TipsForm::showView(View view)
{
    m_view = view;
    const bool clip = view == View::Clip;
    panVideo->setVisible(clip);
    tbarTips->setVisible(clip);
    // The slow-motion button is shown only with a clip. While it is hidden, it cannot take the
    // focus.
    btnSlowMotion->setVisible(clip);
    imgTips->setVisible(view == View::Picture);
    m_pageViewer->view()->setVisible(view == View::Page);
}

void TipsForm::FormShow()
{
    // Any clip still playing is stopped on entry. A current node with children is chosen again, so
    // its name shows in the header. A current tip is not replayed.
    m_host.MediaPlayer().StopClip();
    const QTreeWidgetItem* node = trvTips->currentItem();
    if (node && node->childCount() > 0)
        trvTipsClick();
}

bool TipsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == trvTips && isEnterKey(event)) {
        // Enter on the tree chooses the node as a click does, and it is consumed.
        trvTipsClick();
        return true;
    }
    return SectionForm::eventFilter(watched, event);
}

void TipsForm::trvTipsClick()
{
    const QTreeWidgetItem* node = trvTips->currentItem();
    if (!node)
        return;
    // The description is cleared first, so a category, or a tip with no record, shows none.
    redtTipsDescription->clear();
    if (!CategoryTree::isEntry(node)) {
        // A clip that plays goes on out of sight.
        lblTipsHeader->setText(node->text(0));
        showView(View::Category);
        return;
    }
    showTip(node);
}

void TipsForm::showTip(const QTreeWidgetItem* node)
{
    const QString name = node->text(0);
    // The record is looked up by the node's text. If there is none, the earlier view and header
    // stay as they were.
    const std::optional<TipRecord> record = FindTipRecord(workingPath(ContentCatalog::tipsTable().plain), name);
    if (!record)
        return;
    redtTipsDescription->setPlainText(record->description);

    const TipKind kind = TipKindOf(record->kind);
    // The content is looked up by the lower-cased name. If the catalogue has none, the description
    // shows but the view is not changed.
    const std::optional<ContentCatalog::TipContent> content = ContentCatalog::tipContent(kind, lowerCaseAscii(name));
    if (!content)
        return;
    const View view = viewOf(kind);
    showView(view);
    lblTipsHeader->setText(name);
    // Each choice deciphers a new temporary copy, even for a tip shown before. m_copyFileName
    // keeps only the latest.
    m_copyFileName = decipherTemporaryCopy(m_host.TempFiles(), contentPath(content->enciphered), content->copyExtension);
    ClipPlayer& player = m_host.MediaPlayer();
    // A clip plays in panVideo with tbarTips as its position bar. A page goes to the page viewer
    // as a DocumentViewer.
    if (view == View::Clip)
        player.PlayClip(m_copyFileName, panVideo, tbarTips);
    else if (view == View::Picture)
        player.ShowPictureFile(m_copyFileName, imgTips);
    else
        player.ShowHtmlFile(m_copyFileName, *m_pageViewer);
}

void TipsForm::btnSlowMotionClick()
{
    ClipPlayer& player = m_host.MediaPlayer();
    // Slow motion needs the player to hold a clip whose file still exists. Otherwise the message
    // below asks for a clip to be chosen.
    if (player.hasClip() && QFileInfo::exists(player.currentFileName())) {
        player.SlowPlayClip(1, player.currentFileName(), tbarTips, panVideo);
        return;
    }
    showPlainMessage(QStringLiteral("Please click on a video on the left to play before you can play it in slow motion."),
                     PlainMessageIcon::Information);
}

void TipsForm::tbarTipsEnter()
{
    takeTrackBarFocus(tbarTips);
}

void TipsForm::tbarTipsChange()
{
    // The track bar's value is handed to the shared seek helper.
    seekToTrackBarPosition(tbarTips->value());
}
