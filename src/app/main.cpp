// Start-up: the splash, the application title, the main window (which builds
// its sections while the splash is up), then the dialogs that the main window
// uses later, and the message loop.
//
// Every way out removes the plain copies: closing with "Yes"; SIGTERM, SIGINT
// and SIGHUP, even while a modal box runs; a start-up that fails; and the
// lost display connection, on which Qt's xcb plugin ends the process with
// exit() (the exit handler below). What a killed run leaves, the next start
// removes (RunRecords.h).

#include "app/AboutForm.h"
#include "app/IntroForm.h"
#include "app/MainWindow.h"
#include "app/OrukApplication.h"
#include "app/ShowMessageForm.h"
#include "content/ContentFiles.h"
#include "content/RetiredLauncherCopy.h"
#include "learner/LearnerStore.h"
#include "platform/ApplicationFolder.h"
#include "platform/RunRecords.h"
#include "platform/TerminationSignals.h"
#include "sections/HighScoreForm.h"
#include "sections/TestForm.h"

#include <QDialog>
#include <QTimer>

#include <cstdlib>
#include <future>
#include <memory>

namespace {
void endRunAtExit()
{
    endRunRecord(deleteSharedPlainCopies);
}
}

int main(int argc, char** argv)
{
    OrukApplication application(argc, argv);

    std::unique_ptr<MainWindow> frmMain;
    bool terminationRequested = false;
    // A signal ends every event loop that runs, modal ones included; a later
    // modal loop returns at once, so the program goes straight to its end.
    onTerminationSignal([&frmMain, &terminationRequested] {
        terminationRequested = true;
        if (frmMain)
            frmMain->closeWithoutQuery();
        QCoreApplication::exit(0);
    });

    try {
        beginRunRecord(WorkingFolder(), deleteSharedPlainCopies);
        if (isInstalledLayout())
            removeRetiredLauncherCopy(UserDataFolder());
    } catch (const std::exception&) {
        OrukApplication::handleException(std::current_exception());
        return 1;
    }
    std::atexit(endRunAtExit);

    auto splash = std::make_unique<IntroForm>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    QApplication::setApplicationName(QStringLiteral("velorin-oruk-pro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velorin Oruk Pro"));

    // The review store opens, with its integrity check, while the splash
    // shows and the other sections are made. One that cannot be opened is
    // reported once, and the program runs on without it (the Review section
    // says so).
    std::unique_ptr<LearnerStore> learnerStore;
    std::exception_ptr learnerNotice;
    QString learnerProblem;
    std::future<void> learnerOpening = std::async(std::launch::async, [&] {
        try {
            learnerStore = std::make_unique<LearnerStore>(PersonalDataFolder());
            if (std::optional<AppError> notice = learnerStore->takeOpenNotice())
                learnerNotice = std::make_exception_ptr(*notice);
        } catch (const LearnerStoreError& error) {
            learnerNotice = std::current_exception();
            learnerProblem = error.message();
        }
    });

    try {
        MainWindowOptions options;
        options.closeSplash = [&splash] { splash.reset(); };
        options.awaitLearnerStore = [&](MainWindowOptions& waiting) {
            learnerOpening.get();
            waiting.learnerStore = learnerStore.get();
            waiting.learnerStoreProblem = learnerProblem;
        };
        frmMain = std::make_unique<MainWindow>(std::move(options));
    } catch (const std::exception&) {
        // An error while the sections are built ends the start-up; the plain
        // copies made so far go with it.
        splash.reset();
        endRunRecord(deleteSharedPlainCopies);
        OrukApplication::handleException(std::current_exception());
        return 1;
    }

    OrukApplication::setMainWindow(frmMain.get());
    // The About box, the message box and the high-score name dialog, in that
    // order, after the main window. The About box is owned by the main
    // window, so that closing the main window ends the program even while
    // the box is open.
    auto* frmAbout = new AboutForm(frmMain->fileVersion(), frmMain.get());
    frmMain->setAboutForm(frmAbout);
    ShowMessageForm frmShowMessage;
    frmMain->setMessageBoxForm(&frmShowMessage);
    HighScoreForm frmHighScore(*frmMain);
    QObject::connect(&frmMain->testForm(), &TestForm::testFinished, &frmHighScore, &HighScoreForm::RecordTestResult);

    int exitCode = 0;
    if (!terminationRequested) {
        frmMain->show();
        if (learnerNotice)
            QTimer::singleShot(0, [learnerNotice] { OrukApplication::handleException(learnerNotice); });
        exitCode = application.exec();
    } else {
        frmMain->closeWithoutQuery();
    }
    frmMain.reset();
    learnerStore.reset();
    endRunRecord(deleteSharedPlainCopies);
    return exitCode;
}
