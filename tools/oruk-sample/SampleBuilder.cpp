/*
 * Builds the sample content folder in a fixed order: check and clear the output, copy the text
 * sources and tip pages, draw the pictures and tip media, then render the clips. Each word of
 * words.tsv and each KVX tip of tips.tsv becomes one ClipJob, holding the text the clip shows and
 * its file. runClipJobs hands jobs to threads through an atomic counter and keeps the first
 * exception, rethrowing it after every thread has joined, so the run stops with that AppError.
 */
#include "SampleBuilder.h"

#include "SampleSources.h"
#include "artwork/Artwork.h"
#include "clipwriter/ClipWriter.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {
// Copied unchanged; a missing one makes copyFile throw.
const QStringList TextSources{QStringLiteral("words.tree"), QStringLiteral("words.tsv"), QStringLiteral("ranges.tsv"),
                              QStringLiteral("tips.tree"), QStringLiteral("tips.tsv")};
const QStringList GeneratedFolders{QStringLiteral("images"), QStringLiteral("clips"), QStringLiteral("tips")};

struct ClipJob {
    QString title;  // the text the clip shows
    QString path;
};

// Runs every job on as many threads as the machine has cores; the clips do
// not depend on each other, so the order of work does not change any byte.
void runClipJobs(const std::vector<ClipJob>& jobs)
{
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&] {
        // next++ is an atomic fetch-and-add, so each index goes to exactly one thread; a thread
        // stops once it draws an index past the end.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            {
                // After a failure no new job starts; jobs already running still finish.
                const std::lock_guard lock(failureLock);
                if (failure)
                    return;
            }
            try {
                const ClipJob& job = jobs[i];
                ClipSpec spec;
                spec.framesPerSecond = SampleBuilder::FramesPerSecond;
                // The clip size is whatever a default ClipSpec holds; only the rate is set here.
                const QSize size(spec.width, spec.height);
                writeClip(job.path, spec, SampleBuilder::FramesPerClip, [&job, size](int frame) {
                    return Artwork::ClipFrame(job.title, frame, SampleBuilder::FramesPerClip, size);
                });
            } catch (...) {
                // Only the first exception is kept; later ones are dropped.
                const std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    // hardware_concurrency() may return 0, which max turns into 1; e.g. 16 cores give 8 threads, 7
    // in the pool plus this one.
    const unsigned threads = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i)
        pool.emplace_back(work);
    work();
    for (auto& thread : pool)
        thread.join();
    // Rethrown only after every join, since destroying a joinable std::thread during unwinding
    // would end the program.
    if (failure)
        std::rethrow_exception(failure);
}

// A word or tip name becomes part of a file name: refuse what would leave
// the folder or cannot be a file name.
void checkFileName(const QString& name, const QString& where)
{
    // E.g. "a/b" would write into a subfolder and ".." outside the target folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QStringLiteral(".")
        || name == QStringLiteral(".."))
        throw AppError(QStringLiteral("%1: \"%2\" cannot be used as a file name").arg(where, name), ErrorKind::Corrupted);
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw AppError(QStringLiteral("Cannot create folder \"%1\"").arg(path), ErrorKind::InputOutput);
}

void copyFile(const QString& from, const QString& to)
{
    // QFile::copy does not overwrite, so an earlier file is removed first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw AppError(QStringLiteral("Cannot copy \"%1\" to \"%2\"").arg(from, to), ErrorKind::InputOutput);
}
}

// Absolute paths ending in "/" so that file names can be appended by plain concatenation.
SampleBuilder::SampleBuilder(const QString& sourceFolder, const QString& outputFolder)
    : m_source(QDir(sourceFolder).absolutePath() + QLatin1Char('/')),
      m_output(QDir(outputFolder).absolutePath() + QLatin1Char('/'))
{
}

void SampleBuilder::run()
{
    prepareOutput();
    copySources();
    writePictures();
    writeTipMedia();
    std::vector<ClipJob> jobs;
    for (const QString& word : SampleSources::readWords(m_source + QStringLiteral("words.tsv"))) {
        checkFileName(word, m_source + QStringLiteral("words.tsv"));
        jobs.push_back({word, m_output + QStringLiteral("clips/") + word + QStringLiteral(".mpg")});
    }
    // KVX tip names were already checked by writeTipMedia, which runs before; "Hand shapes.kvx"
    // becomes a clip titled "Hand shapes" in tips/Hand shapes.mpg.
    for (const SampleSources::Tip& tip : SampleSources::readTips(m_source + QStringLiteral("tips.tsv"))) {
        if (tip.kind == QStringLiteral("KVX")) {
            const QString name = QFileInfo(tip.fileName).completeBaseName();
            jobs.push_back({name, m_output + QStringLiteral("tips/") + name + QStringLiteral(".mpg")});
        }
    }
    runClipJobs(jobs);
}

void SampleBuilder::prepareOutput() const
{
    // Canonical paths catch the same folder named in two spellings, such as through "..", before
    // anything is deleted.
    if (QFileInfo(m_source).canonicalFilePath() == QFileInfo(m_output).canonicalFilePath())
        throw AppError(QStringLiteral("The output folder must not be the source folder"));
    makeFolder(m_output);
    // Only what this program writes is cleared, so that a word taken out of
    // the sources does not leave its clip behind.
    for (const QString& folder : GeneratedFolders) {
        QDir old(m_output + folder);
        if (old.exists() && !old.removeRecursively())
            throw AppError(QStringLiteral("Cannot clear \"%1\"").arg(old.path()), ErrorKind::InputOutput);
        makeFolder(m_output + folder);
    }
}

void SampleBuilder::copySources() const
{
    for (const QString& name : TextSources)
        copyFile(m_source + name, m_output + name);
    const QDir pages(m_source + QStringLiteral("tips"));
    // Only files are copied, in name order; subfolders of tips/ are left out.
    for (const QString& name : pages.entryList(QDir::Files, QDir::Name))
        copyFile(pages.filePath(name), m_output + QStringLiteral("tips/") + name);
}

void SampleBuilder::writePictures() const
{
    for (const QString& name : Artwork::ContentPictureNames())
        writePicture(m_output + QStringLiteral("images/") + name + QStringLiteral(".jpg"), Artwork::Picture(name));
}

void SampleBuilder::writeTipMedia() const
{
    const QString tipsTsv = m_source + QStringLiteral("tips.tsv");
    QStringList pictures;
    for (const SampleSources::Tip& tip : SampleSources::readTips(tipsTsv)) {
        checkFileName(tip.fileName, tipsTsv);
        if (tip.kind == QStringLiteral("JPG"))
            pictures.append(tip.fileName);
        else if (tip.kind == QStringLiteral("HTM"))
            pictures.append(SampleSources::pagePictures(m_source + QStringLiteral("tips/") + tip.fileName));
    }
    // A picture named by several pages, or by a page and a JPG tip, is drawn only once.
    pictures.removeDuplicates();
    for (const QString& picture : pictures) {
        // Names taken from page src attributes are checked here too, as they become file names.
        checkFileName(picture, tipsTsv);
        // The drawing depends on the base name only: "Hand shapes.jpg" is drawn from "Hand
        // shapes".
        writePicture(m_output + QStringLiteral("tips/") + picture,
                     Artwork::TipPicture(QFileInfo(picture).completeBaseName()));
    }
}

void SampleBuilder::writePicture(const QString& path, const QImage& image) const
{
    if (!image.save(path, "JPG", 92))
        throw AppError(QStringLiteral("Cannot write picture \"%1\"").arg(path), ErrorKind::InputOutput);
}
