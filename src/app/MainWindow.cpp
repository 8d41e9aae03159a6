/*
 * Builds and runs the main window. The constructor makes the banner, menu and status bar, then the
 * temporary-file list and clip player, then the section forms in Section order, each stored in
 * m_sections at the index of its enum value. The Review section is made last, inside the timed
 * splash moment, after an optional wait for the learner store. When a store exists, Review also
 * gets the word lists, a reset action on the Tutor's tree and the finished Test results. Section
 * switches go through showSection, which swaps the button pictures before showing the form. Both
 * close paths delete the plain tables before the close is accepted.
 */
#include "app/MainWindow.h"

#include "app/AboutForm.h"
#include "app/ContactAddresses.h"
#include "app/Help.h"
#include "app/KeyboardCommands.h"
#include "app/ShowMessageForm.h"
#include "app/VersionInfo.h"
#include "artwork/Artwork.h"
#include "content/ContentCatalog.h"
#include "content/ContentFiles.h"
#include "content/DecryptContentFile.h"
#include "content/HighScoreRule.h"
#include "content/TempFileList.h"
#include "learner/LearnerStore.h"
#include "platform/ContentPath.h"
#include "sections/AccessibleText.h"
#include "platform/PlainMessage.h"
#include "platform/ScreenSize.h"
#include "platform/Seams.h"
#include "player/ClipPlayer.h"
#include "player/FfmpegMediaDevice.h"
#include "player/TrackBar.h"
#include "sections/Look.h"
#include "sections/PictureButton.h"
#include "sections/ReviewForm.h"
#include "sections/ScoresForm.h"
#include "sections/TestForm.h"
#include "sections/TipsForm.h"
#include "sections/CategoryTree.h"
#include "sections/TutorForm.h"
#include "sections/WordListBook.h"
#include "sections/WordListMenu.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kClientWidth = 742;
constexpr int kClientHeight = 515;
// The banner takes the top 85 pixels of the client; panMain fills the rest above the status bar,
// 515 - 85 - 19 = 411 pixels high.
constexpr int kTopStripHeight = 85;
constexpr int kStatusBarHeight = 19;
// The shortest time the splash stays up, counted from just before the Review section is made.
constexpr int kSplashMilliseconds = 1000;
constexpr int kNoticeMilliseconds = 2500;

// The one place that chooses the program's media device.
std::unique_ptr<MediaDevice> makeMediaDevice(const MainWindowOptions& options)
{
    return options.makeMediaDevice ? options.makeMediaDevice() : std::make_unique<FfmpegMediaDevice>();
}

void openShellAddress(const QString& address)
{
    // A refused request is not reported.
    QDesktopServices::openUrl(QUrl(address));
}
}

MainWindow::MainWindow(MainWindowOptions options)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("   Velorin Oruk Pro"));
    ApplyWindowLook(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client leaves out the status bar's 19 pixels, because the main window places the status
    // bar below the central widget.
    client->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
    setCentralWidget(client);
    createTopStrip(client);
    panMain = new QWidget(client);
    panMain->setObjectName(QStringLiteral("panMain"));
    panMain->setGeometry(0, kTopStripHeight, kClientWidth, kClientHeight - kTopStripHeight - kStatusBarHeight);
    ApplyWindowLook(panMain);
    createMenu();
    createStatusBar();
    // Runs after the menu and status bar exist: the window is the menu bar's hinted height plus
    // 515, that is 496 for the client and 19 for the status bar.
    setFixedSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);

    // 1. The Test section draws its questions from the generator.
    randomize();
    // The temporary-file list and the player come first, so that every
    // section can be handed them as it is made; making them shows nothing.
    m_tempFiles = std::make_unique<TempFileList>();
    // The player is handed the temporary-file list, which is why the list is made first and the
    // destructor resets the player before cleaning the list up.
    m_player = std::make_unique<ClipPlayer>(*m_tempFiles, makeMediaDevice(options));
    // Every change of mirror, speed or loop shows a timed notice in the status bar.
    connect(m_player.get(), &ClipPlayer::viewingChoicesChanged, this, &MainWindow::showViewingChoices);
    // 2. The sections, in this order; each deciphers and loads its tables now.
    addSection(Section::Tips, btnTips, new TipsForm(*this, panMain));
    auto* tutorForm = new TutorForm(*this, panMain);
    addSection(Section::Tutor, btnTutor, tutorForm);
    // Kept because addReviewSection later connects to this form's test run and to its finish
    // signal.
    m_testForm = new TestForm(*this, panMain);
    addSection(Section::Test, btnTest, m_testForm);
    addSection(Section::Scores, btnScore, new ScoresForm(*this, panMain));
    // 3. Qt's widgets are double-buffered already.
    // 4. The plain pictures.
    DecryptImages(decipherContentFile, [](const QString& path) {
        // The callback shows the path of a file that could not be deleted in an error message.
        showPlainMessage(QStringLiteral("Unable to delete: ") + path, PlainMessageIcon::Error);
    });
    // 5. The picture buttons in their fixed order.
    m_pictureButtons = {btnTips, btnTutor, btnTest, btnScore, btnHelp};
    // 6. The splash stays up a moment longer. The Review section, which
    // waits for the learner store, is made within that moment.
    QElapsedTimer splashMoment;
    splashMoment.start();
    addReviewSection(options, *tutorForm);
    // The wait is the remainder of the moment: if making Review took 300 ms, the wait is 700 ms.
    waitMilliseconds(kSplashMilliseconds - int(splashMoment.elapsed()));
    if (options.closeSplash)
        options.closeSplash();
    // 7. The buttons keep the pictures stored with the window.
    ShowSection(QStringLiteral("frmTips"));
    // 8.
    m_fileVersion = options.fileVersion ? *options.fileVersion : TVersionInfo().fileVersion();
    statVersion->setText(QStringLiteral("Version: ") + m_fileVersion + QStringLiteral("   "));
    m_help = std::make_unique<Help>(this);
    // The command object is a QObject child of this window and is deleted with it. It is made
    // after every section is added, so sectionKeys collects the keys of all five sections.
    new KeyboardCommands(*this, sectionKeys());
    setControlHint(statVersion, QStringLiteral("The version of Velorin Oruk Pro"), statVersion->text());

    centreOnScreen(this);
}

MainWindow::~MainWindow()
{
    // The player goes first, before the temporary files it was handed are cleaned up.
    m_player.reset();
    if (m_tempFiles)
        cleanUpAtExit(*m_tempFiles);
}

void MainWindow::addReviewSection(MainWindowOptions& options, TutorForm& tutorForm)
{
    // The callback may fill learnerStore and learnerStoreProblem, so everything below reads the
    // options only after it returns.
    if (options.awaitLearnerStore)
        options.awaitLearnerStore(options);
    // Empty when a store exists; otherwise it is the given problem or, if that is empty, the
    // default note.
    const QString cannotSave = options.learnerStore ? QString()
                               : options.learnerStoreProblem.isEmpty()
                                   ? QStringLiteral("Review progress is not kept in this run.")
                                   : options.learnerStoreProblem;
    m_reviewForm = new ReviewForm(*this, panMain, options.learnerStore, cannotSave);
    connect(m_reviewForm, &ReviewForm::dueCountChanged, this, &MainWindow::showDueCount);
    addSection(Section::Review, btnReview, m_reviewForm);
    // Every marked Test answer reaches Review, whether a store exists or not.
    connect(&m_testForm->testRun(), &TestRun::answerMarked, m_reviewForm, &ReviewForm::recordTestAnswer);
    if (LearnerStore* store = options.learnerStore) {
        // The word lists are parented to this window and shared by the Tutor tree's menu and the
        // Review section.
        auto* lists = new WordListBook(*store, this);
        new WordListMenu(*tutorForm.wordTree(), *lists);
        m_reviewForm->setWordLists(*lists);
        tutorForm.wordTree()->addEntryAction(QStringLiteral("&Reset review of this word"),
                                             [this](const QString& word) { m_reviewForm->resetWord(word); });
        // Kept once the Test has finished with it, so that a store that
        // fails to write reaches the error handler without cutting the
        // Test's own ending (the high scores) short.
        connect(m_testForm, &TestForm::testFinished, this, [this, store](const TestResult& result) {
            // The time is taken when the test finishes, not when the deferred write runs.
            const qint64 finishedAt = QDateTime::currentMSecsSinceEpoch();
            QTimer::singleShot(0, this, [store, result, finishedAt] { store->recordTestResult(result, finishedAt); });
        });
    }
    // Refreshed last, once its due-count signal is connected and its word lists are set.
    m_reviewForm->refresh();
}

void MainWindow::addSection(Section section, PictureButton* button, SectionForm* form)
{
    // showSection relies on this, because it looks entries up with m_sections.at(int(section)).
    Q_ASSERT(int(section) == int(m_sections.size()));
    m_sections.append({section, button, form});
    // The request connection is made before load, so a request raised during loading is already
    // handled.
    connect(form, &SectionForm::showRequested, this, [this, section] { showSection(section); });
    form->load();
}

QList<SectionForm*> MainWindow::sectionForms() const
{
    QList<SectionForm*> forms;
    for (const SectionEntry& entry : m_sections)
        forms.append(entry.form);
    return forms;
}

QList<QAction*> MainWindow::sectionKeys() const
{
    QList<QAction*> keys;
    for (const SectionEntry& entry : m_sections)
        keys.append(entry.form->windowKeys());
    return keys;
}

void MainWindow::createTopStrip(QWidget* client)
{
    panTop = new QWidget(client);
    panTop->setObjectName(QStringLiteral("panTop"));
    panTop->setGeometry(0, 0, kClientWidth, kTopStripHeight);

    auto* imgBanner = new QLabel(panTop);
    imgBanner->setObjectName(QStringLiteral("imgBanner"));
    imgBanner->setPixmap(QPixmap::fromImage(Artwork::Picture(QStringLiteral("banner"))));
    imgBanner->setGeometry(panTop->rect());
    setControlHint(imgBanner, QStringLiteral("Velorin Oruk Pro, a tutor for sign language"));

    // Each button is named by the caption drawn on its picture.
    btnReview = createSectionButton(QStringLiteral("btnReview"), 393, panTop, Artwork::ReviewButton(false));
    setControlHint(btnReview, QStringLiteral("Review the signs that are due"), QStringLiteral("Review"));
    createReviewBadge();
    btnTips = createSectionButton(QStringLiteral("btnTips"), 449, panTop);
    setControlHint(btnTips, QStringLiteral("Show the tips on signing"), QStringLiteral("Tips"));
    btnTutor = createSectionButton(QStringLiteral("btnTutor"), 505, panTop);
    setControlHint(btnTutor, QStringLiteral("Learn the sign for each word"), QStringLiteral("Tutor"));
    btnTest = createSectionButton(QStringLiteral("btnTest"), 560, panTop);
    setControlHint(btnTest, QStringLiteral("Test yourself on the signs of a category"), QStringLiteral("Test"));
    btnScore = createSectionButton(QStringLiteral("btnScore"), 615, panTop);
    setControlHint(btnScore, QStringLiteral("Show the high scores"), QStringLiteral("Scores"));
    btnHelp = createSectionButton(QStringLiteral("btnHelp"), 671, panTop);
    setControlHint(btnHelp, QStringLiteral("Open the help"), QStringLiteral("Help"));

    // Help is left out of this table, because it opens the help window rather than a section.
    const std::pair<PictureButton*, Section> sectionButtons[] = {
        {btnTips, Section::Tips},   {btnTutor, Section::Tutor},   {btnTest, Section::Test},
        {btnScore, Section::Scores}, {btnReview, Section::Review}};
    for (const auto& [button, section] : sectionButtons)
        connect(button, &PictureButton::clicked, this, [this, section = section] { showSection(section); });
    connect(btnHelp, &PictureButton::clicked, this, &MainWindow::btnHelpClick);
    btnHelp->enablePressedPictures();
}

PictureButton* MainWindow::createSectionButton(const QString& name, int left, QWidget* parent)
{
    return createSectionButton(name, left, parent, Artwork::Picture(name));
}

PictureButton* MainWindow::createSectionButton(const QString& name, int left, QWidget* parent, const QImage& picture)
{
    auto* button = new PictureButton(name, parent);
    // Every button is 55 x 58 pixels at y 11; the left edges run from 393 to 671 in steps of about
    // 55 pixels.
    button->setGeometry(left, 11, 55, 58);
    button->setPicture(picture);
    button->activate();
    return button;
}

// A small red disc in the corner of the Review button with the number of
// cards due now; hidden when none is.
void MainWindow::createReviewBadge()
{
    lblReviewBadge = new QLabel(btnReview);
    lblReviewBadge->setObjectName(QStringLiteral("lblReviewBadge"));
    lblReviewBadge->setAlignment(Qt::AlignCenter);
    // Clicks pass through the badge to the Review button beneath it.
    lblReviewBadge->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblReviewBadge->setStyleSheet(QStringLiteral("background-color: rgb(200, 30, 30); color: white; font-weight: bold;"
                                                 "border: 1px solid white; border-radius: 8px; font-size: 9px;"));
    lblReviewBadge->hide();
}

void MainWindow::showDueCount(int count)
{
    // Counts above 999 show as "999+", so 1250 gives "999+"; the button caption below keeps the
    // exact count.
    const QString text = count > 999 ? QStringLiteral("999+") : QString::number(count);
    lblReviewBadge->setText(text);
    setControlHint(lblReviewBadge, QStringLiteral("The cards due for review now"), text);
    // The width grows with the text but never falls below 17, so one digit gives a 17 x 17 disc;
    // text 40 pixels wide gives a width of 48.
    const int width = std::max(17, lblReviewBadge->fontMetrics().horizontalAdvance(text) + 8);
    // The badge is placed at the button's top-right corner with a 1-pixel inset.
    lblReviewBadge->setGeometry(btnReview->width() - width - 1, 1, width, 17);
    // A count of zero or less hides the badge.
    lblReviewBadge->setVisible(count > 0);
    const QString caption = count > 0 ? QStringLiteral("Review, %1 due").arg(count) : QStringLiteral("Review");
    setControlHint(btnReview, QStringLiteral("Review the signs that are due"), caption);
}

void MainWindow::createMenu()
{
    QMenuBar* mneMain = menuBar();
    mneMain->setObjectName(QStringLiteral("mneMain"));
    QMenu* file = mneMain->addMenu(QStringLiteral("&File"));
    // Exit goes through close, so it raises the same confirmation query as the title-bar close
    // button.
    file->addAction(QStringLiteral("&Exit"), this, &QWidget::close);

    QMenu* help = mneMain->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Send feedback"), this, [] {
        openShellAddress(QStringLiteral("mailto:") + kFeedbackAddress + QStringLiteral("?subject=") + QStringLiteral("Feedback"));
    });
    help->addAction(QStringLiteral("&Contact us"), this, [] {
        openShellAddress(QStringLiteral("mailto:") + kQuestionsAddress + QStringLiteral("?subject=") + QStringLiteral("Ask a question"));
    });
    help->addSeparator();
    help->addAction(QStringLiteral("&Visit us online"), this, [] { openShellAddress(kWebSite); });
    help->addSeparator();
    help->addAction(QStringLiteral("&About"), this, &MainWindow::showAbout);
    help->addAction(QStringLiteral("&Help"), this, &MainWindow::btnHelpClick);
    help->addSeparator();
}

void MainWindow::createStatusBar()
{
    QStatusBar* statMain = statusBar();
    statMain->setObjectName(QStringLiteral("statMain"));
    statMain->setFixedHeight(kStatusBarHeight);
    statMain->setSizeGripEnabled(false);
    statNotice = new QLabel(QStringLiteral("  Choose a section with the buttons at the top right."), statMain);
    statNotice->setObjectName(QStringLiteral("statNotice"));
    statNotice->setFixedWidth(371);
    setControlHint(statNotice, QStringLiteral("How to move between the sections"), statNotice->text());
    statVersion = new QLabel(statMain);
    statVersion->setObjectName(QStringLiteral("statVersion"));
    statVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statVersion->setMinimumWidth(50);
    statMain->addWidget(statNotice);
    statMain->addWidget(statVersion, 1);
}

void MainWindow::ShowSection(const QString& formName)
{
    // Every form is set, so only the form whose name matches is shown; an unknown name hides them
    // all.
    for (const SectionEntry& entry : std::as_const(m_sections))
        entry.form->setVisible(entry.form->objectName() == formName);
}

void MainWindow::SetSectionButtonPictures(const QString& controlName)
{
    for (PictureButton* button : std::as_const(m_pictureButtons)) {
        // Only the pressed button gets "indent" after its name, so btnTips becomes btnTipsindent;
        // every listed button reloads, and the button pressed before returns to its plain picture.
        const QString pressed = button->objectName() == controlName ? QStringLiteral("indent") : QString();
        button->loadPictureFile(workingPath(ContentCatalog::picture(button->objectName() + pressed)));
    }
    // Review is not among m_pictureButtons; it gets its drawn picture, pressed only when it is the
    // named control.
    btnReview->setPicture(Artwork::ReviewButton(controlName == btnReview->objectName()));
}

// The pictures go first: a picture that cannot be loaded leaves the section
// as it was.
void MainWindow::showSection(Section section)
{
    // Sections are stored at their enum value, so the index needs no search.
    const SectionEntry& entry = m_sections.at(int(section));
    SetSectionButtonPictures(entry.button->objectName());
    ShowSection(entry.form->objectName());
}

void MainWindow::btnHelpClick()
{
    m_help->Open();
}

void MainWindow::showAbout()
{
    // Until setAboutForm is called, the About item does nothing.
    if (m_about)
        m_about->ShowAbout();
}

int MainWindow::ShowMessageBox(const QString& message, const QString& iconName, const QString& okCaption,
                               const QString& cancelCaption)
{
    // setMessageBoxForm must be called before any box is shown, including the close query.
    Q_ASSERT(m_messageBox);
    return m_messageBox->ShowMessageBox(message, iconName, okCaption, cancelCaption);
}

// A change by key or by a video panel's menu shows the choices for a moment.
void MainWindow::showViewingChoices()
{
    const QString notice = QStringLiteral("  Mirror %1, speed %2 %, loop %3")
                               .arg(m_player->isMirrored() ? QStringLiteral("on") : QStringLiteral("off"))
                               .arg(qRound(m_player->speed() * 100))
                               .arg(m_player->isLooping() ? QStringLiteral("on") : QStringLiteral("off"));
    // While the notice is up, the status bar hides its two panels; they return after 2500 ms.
    statusBar()->showMessage(notice, kNoticeMilliseconds);
}

ClipPlayer& MainWindow::MediaPlayer()
{
    return *m_player;
}

TempFileList& MainWindow::TempFiles()
{
    return *m_tempFiles;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close after confirmation, including the one that closeWithoutQuery makes, passes straight
    // through.
    if (m_closeConfirmed)
        return event->accept();
    // Refused until the user says yes; an error in the box refuses it too.
    event->ignore();
    const int result = ShowMessageBox(QStringLiteral("You are about to exit Velorin Oruk Pro!\nDo you want to continue?"),
                                      QStringLiteral("confirmation"), QStringLiteral("Yes"), QStringLiteral("No"));
    // Only a result of 1 counts as yes; any other result keeps the window open.
    if (result != 1)
        return;
    deletePlainTables();
    m_closeConfirmed = true;
    event->accept();
}

void MainWindow::closeWithoutQuery()
{
    // The flag is set before close, so closeEvent accepts without asking.
    deletePlainTables();
    m_closeConfirmed = true;
    close();
}

// On a screen of exactly 800 x 600 the window keeps to the top edge. The
// window itself rarely paints (its children cover it), so the rule runs on
// every paint, show and move of the window.
bool MainWindow::event(QEvent* event)
{
    // The base class handles the event first; the move below only corrects the position
    // afterwards.
    const bool handled = QMainWindow::event(event);
    const QEvent::Type type = event->type();
    // On an 800 x 600 screen a window at y 40 moves to y 0; on any other screen size nothing
    // happens.
    if ((type == QEvent::Paint || type == QEvent::Show || type == QEvent::Move || type == QEvent::UpdateRequest) &&
        screenSize() == QSize(800, 600) && y() != 0) {
        move(x(), 0);
        // The next paint finds y at 0 and does nothing more, so the update cannot loop.
        update();
    }
    return handled;
}
