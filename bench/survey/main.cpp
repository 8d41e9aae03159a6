// oruk-survey APPFOLDER: the corruption survey of an enciphered application
// folder (see SurveyDriver.h). Run with --worker by the survey itself.

#include "SurveyDriver.h"
#include "SurveyWorker.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The survey calls itself as "--worker APPFOLDER RELATIVENAME FIRSTCASE", which makes exactly
    // four arguments after the program name.
    if (argc == 5 && QByteArray(argv[1]) == "--worker") {
        // A platform that is already chosen is kept; otherwise the loaders' widgets run without a
        // display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        return RunSurveyWorker(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    }
    if (argc != 2) {
        std::fputs("usage: oruk-survey APPFOLDER\n"
                   "Damages every content file of APPFOLDER (ten cuts, ten flipped bits each), loads\n"
                   "each copy with the program's loaders and prints the outcomes.\n",
                   stderr);
        return 2;
    }
    // The driver needs no widgets; it launches its own executable again as each worker.
    QCoreApplication application(argc, argv);
    return RunSurveyDriver(QCoreApplication::applicationFilePath(), QString::fromLocal8Bit(argv[1]));
}
