// Temporary files and plain copies are private to their owner from the
// moment they exist. The tests read the mode bits, since a test run as root
// reads any file whatever its mode.

#include "EncipheredBytes.h"
#include "TempFolder.h"

#include "content/DecryptContentFile.h"
#include "content/TBlowfishVariant.h"
#include "content/TempFileList.h"
#include "platform/AppError.h"
#include "platform/TempFiles.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// Reads the mode with lstat, so for a link it gives the link's own mode; keeps the permission,
// setuid, setgid and sticky bits, or returns -1 when nothing is there.
int modeBits(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

// chmod after writing sets the exact mode whatever the umask; a failed open returns early through
// ASSERT_TRUE.
void writeFile(const QString& path, const QByteArray& bytes, int mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
}
}

TEST(PrivateFiles, TemporaryFilesAndPairsAreCreatedPrivate)
{
    TempFolder folder;
    const QString single = createUniqueTempFile(QStringLiteral("Oruk"));
    EXPECT_EQ(modeBits(single), 0600);

    // The pair is the returned name with the given extension and its .tmp partner, and both must
    // be owner-only.
    const QString copy = createUniqueTempPair(QStringLiteral("Oruk"), QStringLiteral(".mpg"));
    EXPECT_TRUE(copy.endsWith(QStringLiteral(".mpg")));
    EXPECT_EQ(modeBits(copy), 0600);
    EXPECT_EQ(modeBits(replaceExtension(copy, QStringLiteral(".tmp"))), 0600);
}

TEST(PrivateFiles, DecipheredCopiesArePrivateWhateverWasThereBefore)
{
    TempFolder folder;
    const QString source = folder.write(QStringLiteral("clip.kvd"), enciphered("plain clip bytes"));
    struct Case {
        const char* what;
        std::function<void(const QString&)> prepare;
    };
    const Case cases[] = {
        {"a new file", [](const QString&) {}},
        {"an old copy readable by all", [](const QString& path) { writeFile(path, "old plain bytes", 0644); }},
        {"an old private copy", [](const QString& path) { writeFile(path, "old", 0600); }},
        {"a longer old private copy",
         [](const QString& path) { writeFile(path, "old plain bytes, more of them than the new copy has", 0600); }},
        {"a link to another file",
         [&folder](const QString& path) {
             const QString target = folder.write(QStringLiteral("target.txt"), "keep me");
             QFile::link(target, path);
         }},
    };
    // Each case writes to its own name, so one case's leftover never prepares the next.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString plain = folder.path() + QStringLiteral("plain%1.mpg").arg(n++);
        c.prepare(plain);
        // Whatever stood at the name, the copy must be a regular owner-only file holding just the
        // new bytes, so a longer old file leaves no tail and a link is replaced rather than
        // followed.
        DecryptContentFile(QString::fromLatin1(kContentPassphrase), source, plain);
        EXPECT_EQ(modeBits(plain), 0600);
        EXPECT_FALSE(QFileInfo(plain).isSymLink());
        EXPECT_EQ(folder.read(QFileInfo(plain).fileName()), QByteArray("plain clip bytes"));
    }
    // The link's target was not written through.
    EXPECT_EQ(folder.read(QStringLiteral("target.txt")), QByteArray("keep me"));
}

TEST(PrivateFiles, ATemporaryListRemovesItsFilesWhenItGoesUnused)
{
    TempFolder folder;
    QString first;
    QString copy;
    {
        TempFileList list;
        // A new list already holds one file; value(0) gives an empty string if it holds none.
        first = list.files().value(0);
        copy = list.newCopyName(QStringLiteral(".jpg"));
        EXPECT_TRUE(QFileInfo::exists(first));
        EXPECT_TRUE(QFileInfo::exists(copy));
    }
    // As after a start-up that failed before the clean-up at exit ran.
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(copy));
    // The .tmp partner of the copy goes too.
    EXPECT_FALSE(QFileInfo::exists(replaceExtension(copy, QStringLiteral(".tmp"))));
}

TEST(PrivateFiles, AnEnciphererOutputKeepsTheUsualMode)
{
    // Content made by the tools is meant to ship; only plain copies are private.
    TempFolder folder;
    const QString plain = folder.write(QStringLiteral("page.htm"), "<p>tip</p>");
    // A known umask fixes the expected mode: 0666 less 022 is 0644. The old mask is put back
    // after.
    const mode_t mask = ::umask(022);
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase(QString::fromLatin1(kContentPassphrase));
    cipher.EncipherFile(plain, folder.path() + QStringLiteral("page.mhe"));
    ::umask(mask);
    EXPECT_EQ(modeBits(folder.path() + QStringLiteral("page.mhe")), 0644);
}
