// Deciphers a 64 MiB content file and copies the same file with cp, side by
// side in one run with the page cache warm, and prints the medians and the
// speed ratio. The target: deciphering runs at no less than half the speed
// of cp (ratio >= 0.50).
//
// Usage: bench_cipher [RUNS] [FOLDER]   (defaults: 7 runs, the temporary folder)

#include "content/DecryptContentFile.h"
#include "content/TBlowfishVariant.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr qint64 kFileSize = 64 * 1024 * 1024;

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool writeRandomFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator generator(2024);
    QByteArray chunk(1024 * 1024, Qt::Uninitialized);
    for (qint64 done = 0; done < kFileSize; done += chunk.size()) {
        generator.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        if (file.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

void readWhole(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.read(1 << 20).isEmpty()) {
        }
    }
}

double timeCp(const QString& from, const QString& to)
{
    QFile::remove(to);
    QElapsedTimer clock;
    clock.start();
    const int code = QProcess::execute(QStringLiteral("cp"), {from, to});
    const double ms = clock.nsecsElapsed() / 1e6;
    if (code != 0) {
        std::fprintf(stderr, "cp failed (%d)\n", code);
        std::exit(1);
    }
    return ms;
}

double timeDecipher(const QString& from, const QString& to)
{
    QFile::remove(to);
    QElapsedTimer clock;
    clock.start();
    DecryptContentFile(QString::fromLatin1(kContentPassphrase), from, to);
    return clock.nsecsElapsed() / 1e6;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QTemporaryDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/bench_cipher-XXXXXX"
                               : QDir::tempPath() + "/bench_cipher-XXXXXX");
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a work folder\n");
        return 1;
    }
    const QString plain = dir.filePath("plain.bin");
    const QString enciphered = dir.filePath("clip.kvd");
    const QString deciphered = dir.filePath("clip.mpg");
    const QString copied = dir.filePath("copy.kvd");
    if (!writeRandomFile(plain)) {
        std::fprintf(stderr, "cannot write the test file\n");
        return 1;
    }
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase(QString::fromLatin1(kContentPassphrase));
    cipher.EncipherFile(plain, enciphered);
    QFile::remove(plain);

    // Warm the page cache and both code paths once.
    readWhole(enciphered);
    timeCp(enciphered, copied);
    timeDecipher(enciphered, deciphered);

    std::vector<double> cpTimes, decipherTimes;
    for (int i = 0; i < runs; ++i) {
        cpTimes.push_back(timeCp(enciphered, copied));
        decipherTimes.push_back(timeDecipher(enciphered, deciphered));
    }
    const double cpMs = medianOf(cpTimes);
    const double decipherMs = medianOf(decipherTimes);
    const double mib = double(kFileSize) / (1024 * 1024);
    const double ratio = cpMs / decipherMs;
    std::printf("file: %.0f MiB, %d runs each, page cache warm, folder %s\n", mib, runs, qPrintable(dir.path()));
    std::printf("cp        median %8.1f ms  %8.1f MiB/s\n", cpMs, mib / (cpMs / 1000));
    std::printf("decipher  median %8.1f ms  %8.1f MiB/s\n", decipherMs, mib / (decipherMs / 1000));
    std::printf("ratio (decipher speed / cp speed): %.2f  target >= 0.50: %s\n", ratio, ratio >= 0.5 ? "met" : "NOT met");
    return 0;
}
