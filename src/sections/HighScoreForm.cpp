/*
 * Runs the high-score step after a test. RecordTestResult opens the score table and asks
 * HighScoreRule what the result earns. For each earned entry it shows this modal dialog for the
 * player's name, writes the table and congratulates through the host's message box. An event
 * filter on the name field saves on Enter and warns when the field is left empty.
 */
#include "sections/HighScoreForm.h"

#include "sections/KeyPress.h"

#include "artwork/Artwork.h"
#include "content/ContentCatalog.h"
#include "content/ScoreFile.h"
#include "platform/ContentPath.h"
#include "sections/ClickableLabel.h"
#include "sections/AccessibleText.h"
#include "sections/Look.h"
#include "sections/SectionHost.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

namespace {
const QString kFirstHighScore = QStringLiteral("Congratualations, you have the first high score on this category!");
const QString kBrokeHighScore = QStringLiteral("Congratualations, you have break a high score on this category!");
const QString kEnterName = QStringLiteral("Please enter a name.");
}

HighScoreForm::HighScoreForm(SectionHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_host(host)
{
    setObjectName(QStringLiteral("frmHighScore"));
    setWindowTitle(QStringLiteral("   High Score"));
    // An outer size of 280 x 160 with the frame and caption bar.
    setFixedSize(272, 126);
    setModal(true);
    ApplyWindowLook(this);

    const QString prompt = QStringLiteral("Please enter your name:");
    auto* lblPrompt = new QLabel(prompt, this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->move(16, 8);
    lblPrompt->adjustSize();

    edtName = new QLineEdit(QStringLiteral("<Player name>"), this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setGeometry(16, 32, 193, 21);
    // The prompt becomes the field's accessible name, so a screen reader reads "Please enter your
    // name:" rather than the field's contents.
    setAccessibleTexts(edtName, prompt);
    lblPrompt->setBuddy(edtName);
    edtName->installEventFilter(this);

    // This label is only the button's picture; the ClickableLabel laid over it takes the clicks
    // and the keyboard.
    auto* btnSave = new QLabel(this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setGeometry(189, 96, 76, 23);
    btnSave->setScaledContents(true);
    btnSave->setPixmap(QPixmap::fromImage(Artwork::Picture(QStringLiteral("btnSave"))));
    setAccessibleTexts(btnSave, QStringLiteral("Save"));

    lblSave = new ClickableLabel(QStringLiteral("lblSave"), this);
    lblSave->setText(QStringLiteral("Save"));
    lblSave->setAlignment(Qt::AlignCenter);
    lblSave->setGeometry(197, 101, 61, 13);
    setAccessibleTexts(lblSave, QStringLiteral("Save"));
    connect(lblSave, &ClickableLabel::clicked, this, &HighScoreForm::lblSaveClick);
}

QString HighScoreForm::askName()
{
    // Moves the frame's centre onto the screen's centre. For example, a screen centre of (960,
    // 540), a frame centre of (300, 200) and a pos() of (296, 174) give a move to (956, 514).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - frameGeometry().center() + pos());
    edtName->setFocus();
    // The default text is selected, so typing replaces it.
    edtName->selectAll();
    // exec blocks until the dialog is accepted or closed. The field's text is returned either way,
    // so closing the window still records whatever the field holds.
    exec();
    return edtName->text();
}

void HighScoreForm::lblSaveClick()
{
    accept();
}

void HighScoreForm::edtNameExit()
{
    if (!edtName->text().isEmpty())
        return;
    m_host.ShowMessageBox(kEnterName, QStringLiteral("warning"), QString(), QStringLiteral("Ok"));
    // After the warning, the focus goes back to the field.
    edtName->setFocus();
}

bool HighScoreForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the field is consumed and saves, as a click on the Save label does.
    if (watched == edtName && isEnterKey(event)) {
        lblSaveClick();
        return true;
    }
    // Only a move of the focus inside the dialog leaves the box; another
    // window taking over (the message box itself among them) does not.
    if (watched == edtName && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, &HighScoreForm::edtNameExit);
    }
    return QDialog::eventFilter(watched, event);
}

void HighScoreForm::showCongratulations(const QString& message)
{
    m_host.ShowMessageBox(message, QStringLiteral("confirmation"), QString(), QStringLiteral("Ok"));
}

void HighScoreForm::RecordTestResult(const TestResult& result)
{
    ScoreFile scores(userDataPath(ContentCatalog::scoreTable().plain));
    // Opened for reading and writing first: a table that cannot be written
    // fails before the player types a name.
    scores.createIfMissing();
    scores.checkWritable();
    QList<ScoreRecord> table = scores.readForRewrite();

    // Each of the three kinds is handled below; a Nothing decision returns without touching the
    // file.
    const HighScoreDecision decision = HighScoreRule::decide(table, result);
    switch (decision.kind) {
    case HighScoreDecision::Kind::Nothing:
        return;
    case HighScoreDecision::Kind::FirstEntry: {
        const QString name = askName();
        // The new record is stamped with today's date.
        table.append(HighScoreRule::newRecord(result, name, QDate::currentDate()));
        scores.write(table);
        showCongratulations(kFirstHighScore);
        return;
    }
    case HighScoreDecision::Kind::BeatsEntries:
        // Each beaten record asks for a name again and is written on its own. Two beaten records
        // mean two name prompts, two writes and two congratulations.
        for (int index : decision.beatenRecords) {
            const QString name = askName();
            HighScoreRule::overwrite(table[index], result, name, QDate::currentDate());
            scores.write(table);
            showCongratulations(kBrokeHighScore);
        }
        return;
    }
}
