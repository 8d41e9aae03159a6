// Start-up: the splash, the application title, the main window (which builds
// its sections while the splash is up), then the dialogs that the main window
// uses later, and the message loop.
//
// Every way out removes the plain copies: closing with "Yes"; SIGTERM, SIGINT
// and SIGHUP, even while a modal box runs; a start-up that fails; and the
// lost display connection, on which Qt's xcb plugin ends the process with
// exit() (the exit handler below). What a killed run leaves, the next start
// removes (RunRecords.h).

#include "app/IntroForm.h"
#include "app/MainWindow.h"
#include "app/OrukApplication.h"
#include "app/ShowMessageForm.h"
#include "content/ContentFiles.h"
#include "platform/ApplicationFolder.h"
#include "platform/RunRecords.h"
#include "platform/TerminationSignals.h"

#include <QDialog>

#include <cstdlib>
#include <memory>

namespace {
void endRunAtExit()
{
    EndRunRecord(DeleteSharedPlainCopies);
}
}

int main(int argc, char** argv)
{
    OrukApplication application(argc, argv);

    std::unique_ptr<MainWindow> frmMain;
    bool terminationRequested = false;
    // A signal ends every event loop that runs, modal ones included; a later
    // modal loop returns at once, so the program goes straight to its end.
    OnTerminationSignal([&frmMain, &terminationRequested] {
        terminationRequested = true;
        if (frmMain)
            frmMain->CloseWithoutQuery();
        QCoreApplication::exit(0);
    });

    try {
        BeginRunRecord(ApplicationFolder(), DeleteSharedPlainCopies);
    } catch (const std::exception&) {
        OrukApplication::HandleException(std::current_exception());
        return 1;
    }
    std::atexit(endRunAtExit);

    auto splash = std::make_unique<IntroForm>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    QApplication::setApplicationName(QStringLiteral("velorin-oruk-pro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velorin Oruk Pro"));

    try {
        MainWindowOptions options;
        options.closeSplash = [&splash] { splash.reset(); };
        frmMain = std::make_unique<MainWindow>(std::move(options));
    } catch (const std::exception&) {
        // An error while the sections are built ends the start-up; the plain
        // copies made so far go with it.
        splash.reset();
        DeletePlainTables();
        DeletePlainImages();
        EndRunRecord(DeleteSharedPlainCopies);
        OrukApplication::HandleException(std::current_exception());
        return 1;
    }

    // The About box and the high-score name dialog come with their sections.
    ShowMessageForm frmShowMessage;
    frmMain->SetMessageBoxForm(&frmShowMessage);

    int exitCode = 0;
    if (!terminationRequested) {
        frmMain->show();
        exitCode = application.exec();
    } else {
        frmMain->CloseWithoutQuery();
    }
    frmMain.reset();
    EndRunRecord(DeleteSharedPlainCopies);
    return exitCode;
}
