/*
 * Shared set-up for the fuzz targets: one offscreen application per process, the input copied into
 * a QByteArray, scratch files in one private folder, and a check that aborts on failure.
 */
#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

void EnsureOffscreenApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because QApplication needs argc and argv to stay valid for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "oruk-fuzz";
    static char* argv[] = {name, nullptr};
    // Never deleted, so the application lasts for the whole fuzzing run.
    new QApplication(argc, argv);
}

QByteArray InputBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString WriteScratchFile(const QString& fileName, const QByteArray& bytes)
{
    // Made on the first call and shared by later calls; writing the same file name again truncates
    // the earlier file.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/oruk-fuzz-XXXXXX"));
    Require(folder.isValid(), "cannot make the scratch folder");
    const QString path = folder.filePath(fileName);
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the scratch file");
    Require(file.write(bytes) == bytes.size(), "cannot write the scratch file");
    return path;
}

void Require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    // abort, rather than exit, makes libFuzzer record the input as a crash.
    std::abort();
}
