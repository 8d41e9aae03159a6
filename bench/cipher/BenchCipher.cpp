// Deciphering against what the machine can do, side by side in one run with
// the page cache warm; prints medians and ratios.
//   (a) In this process, a 64 MiB content file: DecryptContentFile against a
//       plain read/write loop with the cipher's own buffer and no transform
//       (the fair limit for anything that reads, transforms and writes).
//   (b) The content tool, a 256 MiB file: `oruk-pack decipher` against
//       `dd` with the same buffer size, both as child processes.
// Target for both: >= 0.95 of the loop's speed. `cp`, which copies inside
// the kernel without passing the bytes through the program, is printed as a
// second line, and in (a) the loop reserving its output as deciphering does.
//
// Usage: bench_cipher [RUNS] [FOLDER]   (defaults: 7 runs, the temporary folder)

#include "content/BlockFraming.h"
#include "content/DecryptContentFile.h"
#include "content/TBlowfishVariant.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
constexpr qint64 kMiB = 1024 * 1024;

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool writeRandomFile(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator generator(2024);
    QByteArray chunk(kMiB, Qt::Uninitialized);
    for (qint64 done = 0; done < size; done += chunk.size()) {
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
        while (!file.read(kMiB).isEmpty()) {
        }
    }
}

// CPU time of this process and of its finished children, user and system.
double cpuMs()
{
    double total = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        total += usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
            + usage.ru_stime.tv_usec / 1e3;
    }
    return total;
}

void run(const QString& program, const QStringList& arguments)
{
    const int code = QProcess::execute(program, arguments);
    if (code != 0) {
        std::fprintf(stderr, "%s failed (%d)\n", qPrintable(program), code);
        std::exit(1);
    }
}

// What deciphering does minus the transform: the same buffer, the same
// unbuffered files, every byte read into the program and written out again.
void plainLoop(const QString& from, const QString& to, bool reserve = false)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
        || !out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        std::fprintf(stderr, "plain loop: cannot open the files\n");
        std::exit(1);
    }
    if (reserve)
        (void)::fallocate(out.handle(), FALLOC_FL_KEEP_SIZE, 0, in.size());
    // Page-aligned, as the cipher's own buffer is.
    std::unique_ptr<char, decltype(&std::free)> buffer(
        static_cast<char*>(std::aligned_alloc(4096, BlockFraming::ChunkBytes)), &std::free);
    for (;;) {
        const qint64 got = in.read(buffer.get(), BlockFraming::ChunkBytes);
        if (got <= 0)
            break;
        out.write(buffer.get(), got);
    }
}

struct Line {
    const char* name;
    std::function<void()> work;
    std::vector<double> times;
    std::vector<double> cpuTimes;
};

// Runs every line once to warm up, then `runs` times in turn. Each run
// starts with what the one before wrote on the disk (sync), so that none
// pays for another's write-back.
void measure(std::vector<Line>& lines, int runs, const QString& output)
{
    for (Line& line : lines) {
        QFile::remove(output);
        line.work();
    }
    for (int i = 0; i < runs; ++i) {
        for (Line& line : lines) {
            QFile::remove(output);
            ::sync();
            QElapsedTimer clock;
            const double cpuStart = cpuMs();
            clock.start();
            line.work();
            line.times.push_back(clock.nsecsElapsed() / 1e6);
            line.cpuTimes.push_back(cpuMs() - cpuStart);
        }
    }
}

// Wall time is what a user waits, CPU time (user and system, children
// included) what the program does: on a busy machine the wall time mostly
// measures waiting for the disk and the other programs.
void report(const std::vector<Line>& lines, qint64 size)
{
    const double mib = double(size) / kMiB;
    for (const Line& line : lines) {
        const double ms = medianOf(line.times);
        std::printf("  %-24s median %8.1f ms wall %7.0f MiB/s, %8.1f ms CPU\n", line.name, ms, mib / (ms / 1000),
                    medianOf(line.cpuTimes));
    }
    const auto ratio = [&lines](int to, bool cpu) {
        const auto& of = [cpu](const Line& line) { return medianOf(cpu ? line.cpuTimes : line.times); };
        return of(lines[to]) / of(lines[0]);
    };
    for (const bool cpu : {false, true}) {
        const char* what = cpu ? "CPU time" : "wall time";
        std::printf("  speed ratio by %-9s deciphering / %s: %.2f  target >= 0.95: %s\n", what, lines[1].name,
                    ratio(1, cpu), ratio(1, cpu) >= 0.95 ? "met" : "NOT met");
        for (size_t other = 2; other < lines.size(); ++other)
            std::printf("  speed ratio by %-9s deciphering / %s (second line): %.2f\n", what, lines[other].name,
                        ratio(int(other), cpu));
    }
}

QString encipheredFile(const QTemporaryDir& dir, const QString& name, qint64 size, TBlowfishVariant& cipher)
{
    const QString plain = dir.filePath("plain.bin");
    const QString enciphered = dir.filePath(name);
    if (!writeRandomFile(plain, size)) {
        std::fprintf(stderr, "cannot write the test file\n");
        std::exit(1);
    }
    cipher.EncipherFile(plain, enciphered);
    QFile::remove(plain);
    readWhole(enciphered);
    return enciphered;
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
    const QString output = dir.filePath("out.bin");
    const QString passphrase = QString::fromLatin1(kContentPassphrase);
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase(passphrase);
    std::printf("page cache warm, %d runs each, folder %s, buffer %lld KiB\n", runs, qPrintable(dir.path()),
                BlockFraming::ChunkBytes / 1024);

    const qint64 small = 64 * kMiB;
    const QString clip = encipheredFile(dir, "clip.kvd", small, cipher);
    std::vector<Line> inProcess{
        {"DecryptContentFile", [&] { DecryptContentFile(passphrase, clip, output); }, {}, {}},
        {"plain read/write loop", [&] { plainLoop(clip, output); }, {}, {}},
        {"cp", [&] { run("cp", {clip, output}); }, {}, {}},
        // Deciphering reserves its output's blocks before writing; the loop
        // doing the same shows what the transform itself costs.
        {"loop, output reserved", [&] { plainLoop(clip, output, true); }, {}, {}},
    };
    measure(inProcess, runs, output);
    std::printf("(a) in this process, %lld MiB:\n", small / kMiB);
    report(inProcess, small);

    const QString tool = QStringLiteral(ORUK_PACK_PATH);
    if (!QFileInfo(tool).isExecutable()) {
        std::printf("(b) skipped: %s is not built\n", qPrintable(tool));
        return 0;
    }
    QFile::remove(clip);
    const qint64 large = 256 * kMiB;
    const QString big = encipheredFile(dir, "big.kvd", large, cipher);
    const QString blockSize = QStringLiteral("bs=%1K").arg(BlockFraming::ChunkBytes / 1024);
    std::vector<Line> tools{
        {"oruk-pack decipher", [&] { run(tool, {"decipher", big, output}); }, {}, {}},
        {"dd (same buffer)", [&] { run("dd", {"if=" + big, "of=" + output, blockSize, "status=none"}); }, {}, {}},
        {"cp", [&] { run("cp", {big, output}); }, {}, {}},
    };
    measure(tools, runs, output);
    std::printf("(b) the content tool, %lld MiB:\n", large / kMiB);
    report(tools, large);
    return 0;
}
