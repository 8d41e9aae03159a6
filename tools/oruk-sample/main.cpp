// oruk-sample SOURCE OUT: makes the content source folder of the built-in
// sample content (see SampleBuilder.h), ready for `oruk-pack build`.

#include "SampleBuilder.h"
#include "platform/AppError.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Pictures are drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() == 2 && (arguments[1] == QStringLiteral("--help") || arguments[1] == QStringLiteral("-h"))) {
        std::printf("Usage: oruk-sample SOURCE OUT\n"
                    "Copies the sample sources from SOURCE into OUT and draws their pictures and clips,\n"
                    "so that `oruk-pack build OUT APPFOLDER` can encipher them.\n");
        return EXIT_SUCCESS;
    }
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage: oruk-sample SOURCE OUT (see --help)\n");
        return 2;
    }
    try {
        QElapsedTimer clock;
        clock.start();
        SampleBuilder(arguments[1], arguments[2]).run();
        std::printf("oruk-sample: sample content drawn in %.1f s\n", clock.elapsed() / 1000.0);
        return EXIT_SUCCESS;
    } catch (const AppError& error) {
        std::fprintf(stderr, "oruk-sample: %s\n", qPrintable(error.message()));
        return EXIT_FAILURE;
    }
}
