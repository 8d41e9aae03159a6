// Start-up: the splash, the application title, the main window (which builds
// its sections while the splash is up), then the dialogs that the main window
// uses later, and the message loop.

#include "app/AboutForm.h"
#include "app/IntroForm.h"
#include "app/MainWindow.h"
#include "app/OrukApplication.h"
#include "app/ShowMessageForm.h"
#include "content/ContentFiles.h"
#include "platform/TerminationSignals.h"
#include "sections/HighScoreForm.h"

#include <QDialog>

#include <memory>

int main(int argc, char** argv)
{
    OrukApplication application(argc, argv);

    auto splash = std::make_unique<IntroForm>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    QApplication::setApplicationName(QStringLiteral("velorin-oruk-pro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velorin Oruk Pro"));

    std::unique_ptr<MainWindow> frmMain;
    try {
        MainWindowOptions options;
        options.closeSplash = [&splash] { splash.reset(); };
        frmMain = std::make_unique<MainWindow>(std::move(options));
    } catch (const std::exception&) {
        // An error while the sections are built ends the start-up; the plain
        // copies made so far go with it.
        splash.reset();
        deletePlainTables();
        DeletePlainImages();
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
    frmMain->setHighScoreForm(&frmHighScore);

    onTerminationSignal([&frmMain] { frmMain->closeWithoutQuery(); });
    frmMain->show();
    const int exitCode = application.exec();
    frmMain.reset();
    return exitCode;
}
