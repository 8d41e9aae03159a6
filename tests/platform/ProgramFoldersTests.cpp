// Where the program reads and writes: its folders found from the
// executable's place and the environment, and folders of its own that
// nobody else can hand it.

#include "platform/AppError.h"
#include "platform/ApplicationFolder.h"
#include "platform/RunRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Sets (or, with nullptr, unsets) environment variables for one test.
class Environment {
public:
    // Records for each name whether it was set and its value, then sets it or, for nullptr, unsets
    // it.
    explicit Environment(const std::map<QByteArray, const char*>& values)
    {
        for (const auto& [name, value] : values) {
            m_old.emplace(name, qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData())) : std::nullopt);
            if (value)
                qputenv(name.constData(), value);
            else
                qunsetenv(name.constData());
        }
    }
    // Restores every name: ones that were unset before are unset again, not set to empty.
    ~Environment()
    {
        for (const auto& [name, value] : m_old) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

private:
    // nullopt marks a variable that was not set.
    std::map<QByteArray, std::optional<QByteArray>> m_old;
};

int modeOf(const QString& path)
{
    struct stat status {};
    // lstat, so a link reports its own mode rather than its target's.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}
}

TEST(ProgramFolders, AreFoundFromTheExecutablesPlace)
{
    QTemporaryDir root;
    const QString r = root.path();
    // Only these folders exist: an application folder, an installed lib with its share, a lib with
    // no share, and a runtime folder; nothing is made for cache, data, missing or home.
    QDir().mkpath(r + "/app");
    QDir().mkpath(r + "/usr/lib/velorin-oruk-pro");
    QDir().mkpath(r + "/usr/share/velorin-oruk-pro");
    QDir().mkpath(r + "/lonely/lib/velorin-oruk-pro");
    QDir().mkpath(r + "/runtime");
    const QByteArray home = QFile::encodeName(r + "/home");

    // runtime, cache and data give XDG_RUNTIME_DIR, XDG_CACHE_HOME and XDG_DATA_HOME, nullptr
    // leaving one unset; expected holds the content, working and user data folders, then whether
    // the layout counts as installed.
    struct Case {
        const char* name;
        QString executable;
        const char* runtime;
        const char* cache;
        const char* data;
        ProgramFolders expected;
    };
    const QString content = r + "/usr/share/velorin-oruk-pro/";
    const QString userData = r + "/data/velorin-oruk-pro/";
    // The cases show the rules: a folder without the lib and share pair serves as content, working
    // and data folder alike and ignores the environment; an installed layout takes content from
    // share, works in the runtime folder only when it is set and exists, else in the cache folder,
    // else under HOME/.cache, and keeps data under XDG_DATA_HOME or HOME/.local/share; relative
    // values count as unset.
    const Case cases[] = {
        {"application folder", r + "/app", "/x", "/x", "/x", {r + "/app/", r + "/app/", r + "/app/", false}},
        {"lib without share", r + "/lonely/lib/velorin-oruk-pro", nullptr, nullptr, nullptr,
         {r + "/lonely/lib/velorin-oruk-pro/", r + "/lonely/lib/velorin-oruk-pro/", r + "/lonely/lib/velorin-oruk-pro/", false}},
        {"installed, runtime folder", r + "/usr/lib/velorin-oruk-pro", "RUNTIME", "/x", "DATA",
         {content, r + "/runtime/velorin-oruk-pro/plain/", userData, true}},
        {"installed, no runtime folder", r + "/usr/lib/velorin-oruk-pro", nullptr, "CACHE", "DATA",
         {content, r + "/cache/velorin-oruk-pro/plain/", userData, true}},
        {"installed, runtime folder missing", r + "/usr/lib/velorin-oruk-pro", "MISSING", "CACHE", "DATA",
         {content, r + "/cache/velorin-oruk-pro/plain/", userData, true}},
        {"installed, nothing set", r + "/usr/lib/velorin-oruk-pro", nullptr, nullptr, nullptr,
         {content, r + "/home/.cache/velorin-oruk-pro/plain/", r + "/home/.local/share/velorin-oruk-pro/", true}},
        {"installed, relative paths ignored", r + "/usr/lib/velorin-oruk-pro", "runtime", "cache", "data",
         {content, r + "/home/.cache/velorin-oruk-pro/plain/", r + "/home/.local/share/velorin-oruk-pro/", true}},
    };
    // Maps the placeholders to absolute paths under r in lower case, RUNTIME to r/runtime; other
    // values, such as /x or the relative ones, pass unchanged.
    const auto value = [&r](const char* given) -> QByteArray {
        if (!given)
            return {};
        const QByteArray text(given);
        if (text == "RUNTIME" || text == "CACHE" || text == "DATA" || text == "MISSING")
            return QFile::encodeName(r + '/' + QString::fromLatin1(text).toLower());
        return text;
    };
    for (const Case& c : cases) {
        const QByteArray runtime = value(c.runtime), cache = value(c.cache), data = value(c.data);
        // HOME points into r so the defaults can be compared; the environment is set for one case
        // and restored at the end of the loop body.
        Environment environment({{"HOME", home.constData()},
                                 {"XDG_RUNTIME_DIR", c.runtime ? runtime.constData() : nullptr},
                                 {"XDG_CACHE_HOME", c.cache ? cache.constData() : nullptr},
                                 {"XDG_DATA_HOME", c.data ? data.constData() : nullptr}});
        const ProgramFolders found = programFoldersFor(c.executable);
        EXPECT_EQ(found.content, c.expected.content) << c.name;
        EXPECT_EQ(found.working, c.expected.working) << c.name;
        EXPECT_EQ(found.userData, c.expected.userData) << c.name;
        EXPECT_EQ(found.installed, c.expected.installed) << c.name;
    }
    // Defaults are only computed: no folder is made under home.
    EXPECT_FALSE(QFileInfo::exists(r + "/home")) << "finding the folders creates nothing";
}

// The review progress is the user's even when the program runs from an
// application folder, and it is where an installed program keeps its data.
TEST(ProgramFolders, PersonalDataFolderFollowsXdgDataHomeInEitherLayout)
{
    QTemporaryDir root;
    const QString r = root.path();
    QDir().mkpath(r + "/usr/lib/velorin-oruk-pro");
    QDir().mkpath(r + "/usr/share/velorin-oruk-pro");
    const QByteArray home = QFile::encodeName(r + "/home");
    const QByteArray data = QFile::encodeName(r + "/data");
    const struct {
        const char* data;
        QString expected;
    } cases[] = {
        {data.constData(), r + "/data/velorin-oruk-pro/"},
        {nullptr, r + "/home/.local/share/velorin-oruk-pro/"},
        {"", r + "/home/.local/share/velorin-oruk-pro/"},
        {"relative", r + "/home/.local/share/velorin-oruk-pro/"},
    };
    // An absolute XDG_DATA_HOME is used; unset, empty and relative ones fall back to
    // HOME/.local/share, and PersonalDataFolder agrees with the installed layout's user data
    // folder.
    for (const auto& c : cases) {
        Environment environment({{"HOME", home.constData()}, {"XDG_DATA_HOME", c.data}});
        EXPECT_EQ(PersonalDataFolder(), c.expected) << (c.data ? c.data : "unset");
        EXPECT_EQ(programFoldersFor(r + "/usr/lib/velorin-oruk-pro").userData, c.expected);
    }
    EXPECT_FALSE(QFileInfo::exists(r + "/home"));
}

TEST(ProgramFolders, AnInstalledWorkingFolderIsMadePrivateOrRefused)
{
    QTemporaryDir root;
    const QString working = root.path() + "/run/velorin-oruk-pro/plain";
    // An installed layout whose working folder does not exist yet.
    setProgramFolders({root.path() + "/share/", working + '/', root.path() + "/data/", true});
    // WorkingFolder creates the folder and its parent, both owner-only, as the modes below show.
    EXPECT_EQ(WorkingFolder(), working + '/');
    EXPECT_EQ(modeOf(working), 0700);
    EXPECT_EQ(modeOf(root.path() + "/run/velorin-oruk-pro"), 0700);

    // A folder that others may read is never used.
    const QString open = root.path() + "/open";
    QDir().mkpath(open);
    ::chmod(QFile::encodeName(open).constData(), 0755);
    setProgramFolders({root.path() + "/share/", open + '/', root.path() + "/data/", true});
    EXPECT_THROW(WorkingFolder(), AppError);
    setApplicationFolder(QString());
}

// Without a runtime folder the run records live in a folder named after the
// user in the shared temporary folder, which anyone could have made first.
TEST(RunRecordFolder, FallsBackToTheUsersCacheWhenTheSharedNameIsTaken)
{
    struct Case {
        const char* name;
        // prepare sets up the shared name, and elsewhere for the link case; usesShared says
        // whether that name must be the result.
        std::function<void(const QString& shared, const QString& elsewhere)> prepare;
        bool usesShared;
    };
    const Case cases[] = {
        {"nothing there", [](const QString&, const QString&) {}, true},
        {"our private folder", [](const QString& shared, const QString&) { QDir().mkdir(shared); ::chmod(QFile::encodeName(shared).constData(), 0700); }, true},
        {"a folder others may enter",
         [](const QString& shared, const QString&) {
             QDir().mkdir(shared);
             ::chmod(QFile::encodeName(shared).constData(), 0777);
         },
         false},
        {"a link to a private folder",
         [](const QString& shared, const QString& elsewhere) {
             QDir().mkdir(elsewhere);
             ::chmod(QFile::encodeName(elsewhere).constData(), 0700);
             QFile::link(elsewhere, shared);
         },
         false},
        {"a file", [](const QString& shared, const QString&) { QFile file(shared); (void)file.open(QIODevice::WriteOnly); }, false},
    };
    // The shared name is used when absent or an owner-only folder; anything else, even a link to
    // an owner-only folder, or a plain file, sends the records to
    // XDG_CACHE_HOME/velorin-oruk-pro/runs.
    for (const Case& c : cases) {
        // Fresh temp and cache folders for each case, so no case sees another's folders.
        QTemporaryDir temp, cache;
        const QByteArray tempName = QFile::encodeName(temp.path()), cacheName = QFile::encodeName(cache.path());
        // With no runtime folder the fallback is taken; TMPDIR points the shared name into temp.
        Environment environment({{"XDG_RUNTIME_DIR", nullptr}, {"TMPDIR", tempName.constData()}, {"XDG_CACHE_HOME", cacheName.constData()}});
        // The shared name ends in the effective user id.
        const QString shared = temp.path() + QStringLiteral("/velorin-oruk-pro-%1").arg(::geteuid());
        const QString elsewhere = temp.path() + "/elsewhere";
        c.prepare(shared, elsewhere);

        const QString folder = runRecordFolder();
        const QString own = cache.path() + "/velorin-oruk-pro/runs";
        EXPECT_EQ(folder, c.usesShared ? shared : own) << c.name;
        // Whichever folder is chosen ends up owner-only.
        EXPECT_EQ(modeOf(folder), 0700) << c.name;
        // When the shared name is passed over, nothing is written into it or through the link into
        // its target.
        if (!c.usesShared) {
            EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList()) << c.name;
            EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList()) << c.name;
        }
    }
}
