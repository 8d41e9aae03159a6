// The learner's word lists: names, words, delete and undo, failures that
// leave every list as it was, and list files.

#include "learner/LearnerStore.h"
#include "learner/SqliteDatabase.h"
#include "learner/WordListFile.h"
#include "learner/WordLists.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One fixed time handed to every call that takes one, so no result depends on the clock.
constexpr qint64 Now = 1'780'000'000'000;

// Builds a QStringList from UTF-8 literals in the order given, so cases can hold words such as
// café and compare whole lists, order included.
QStringList words(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

// Each test gets a new temporary folder, a store opened in it and word lists over that store;
// members are built in declaration order, so the folder exists before the store and the store
// before the lists.
class Lists : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    LearnerStore m_store{m_dir.path()};
    WordLists m_lists{m_store};

    // Runs the action and returns the message of an AppError it throws, or an empty string when it
    // returns normally; other exceptions pass through, and callers read an empty result as
    // success.
    QString errorOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const AppError& error) {
            return error.message();
        }
        return {};
    }

    // A word the store refuses, so that an operation fails part-way through.
    void poison()
    {
        // The trigger is TEMP, so it lives only on this connection, and it aborts just the insert
        // of that one word, so words handled before it in the same call may already have gone in
        // when the call fails.
        m_store.database().execute(R"sql(
            CREATE TEMP TRIGGER refuse_poison BEFORE INSERT ON list_words WHEN NEW.word = 'poison'
            BEGIN SELECT RAISE(ABORT, 'refused'); END)sql");
    }
};

} // namespace

TEST_F(Lists, NamesFollowTheRules)
{
    // One character over the 40 allowed.
    const QString fortyOne(41, QLatin1Char('x'));
    // The emoji is one character but two UTF-16 units, so QString::size gives 41; the case is
    // kept, so the limit counts characters.
    const QString fortyWide = QString(39, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F44B");  // 40 characters
    struct Case {
        QString name;
        QString kept;   // empty: refused
        const char* why;
    } cases[] = {
        {QString(), {}, "needs a name"},
        {QStringLiteral("   "), {}, "needs a name"},
        {fortyOne, {}, "at most 40 characters"},
        {QStringLiteral("two\nlines"), {}, "control characters"},
        {QStringLiteral("  Class \"week 3\"  "), QStringLiteral("Class \"week 3\""), ""},
        {QStringLiteral("it's / a\\b"), QStringLiteral("it's / a\\b"), ""},
        {fortyWide, fortyWide, ""},
        {QStringLiteral("FAVOURITES"), {}, "already a list named \"Favourites\""},
        {QStringLiteral("class \"WEEK 3\""), {}, "already a list named \"Class \"week 3\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        qint64 id = 0;
        // id stays 0 when create throws, and it is only read in the kept cases.
        const QString error = errorOf([&] { id = m_lists.create(c.name, Now); });
        if (c.kept.isEmpty()) {
            EXPECT_TRUE(error.contains(QLatin1String(c.why))) << error.toStdString();
        } else {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(m_lists.list(id)->name, c.kept);
        }
    }
    // Favourites plus the three kept names; refused names add nothing.
    EXPECT_EQ(m_lists.lists().size(), 4);
    // The built-in list, already present in a fresh store, comes first.
    EXPECT_EQ(m_lists.lists().first().name, QStringLiteral("Favourites"));

    // A list may take its own name in other capitals; Favourites keeps its name.
    const qint64 week = m_lists.find(QStringLiteral("CLASS \"week 3\""))->id;
    m_lists.rename(week, QStringLiteral("class \"Week 3\""));
    EXPECT_EQ(m_lists.list(week)->name, QStringLiteral("class \"Week 3\""));
    // Another list's name in other capitals counts as taken.
    EXPECT_TRUE(errorOf([&] { m_lists.rename(week, QStringLiteral("it'S / A\\B")); }).contains(QLatin1String("already")));
    EXPECT_TRUE(errorOf([&] { m_lists.rename(m_lists.favouritesId(), QStringLiteral("Best")); }).contains(QLatin1String("built in")));
    EXPECT_TRUE(errorOf([&] { m_lists.remove(m_lists.favouritesId()); }).contains(QLatin1String("built in")));
}

TEST_F(Lists, WordsKeepTheirOrderAndMoveOrCopy)
{
    const qint64 fav = m_lists.favouritesId();
    const qint64 week = m_lists.create(QStringLiteral("Week"), Now);
    // Five words, one a repeat within the call: the result counts the words actually added, 4.
    EXPECT_EQ(m_lists.addWords(week, words({"cat", "dog", "cat", "bird", "fish"}), Now), 4);
    // dog is already there, so only ant is added, after the existing words.
    EXPECT_EQ(m_lists.addWords(week, words({"dog", "ant"}), Now), 1);
    EXPECT_EQ(m_lists.words(week), words({"cat", "dog", "bird", "fish", "ant"}));

    m_lists.addWords(fav, words({"bird"}), Now);
    // Adding to another list copies: week still holds dog and cat afterwards.
    m_lists.addWords(fav, words({"dog", "cat"}), Now);  // copy
    // Moving removes both from week; bird, already in Favourites, keeps its place and only fish is
    // appended.
    m_lists.moveWords(week, fav, words({"bird", "fish"}), Now);
    EXPECT_EQ(m_lists.words(week), words({"cat", "dog", "ant"}));
    EXPECT_EQ(m_lists.words(fav), words({"bird", "dog", "cat", "fish"}));
    EXPECT_EQ(m_lists.favourites(), QSet<QString>({"bird", "dog", "cat", "fish"}));
    // Several lists give one list in the order of the ids given, each word once, so Favourites
    // adds only bird and fish.
    EXPECT_EQ(m_lists.words({week, fav}), words({"cat", "dog", "ant", "bird", "fish"}));

    // A word not in the list is ignored, not an error.
    m_lists.removeWords(fav, words({"dog", "nothing"}));
    EXPECT_EQ(m_lists.words(fav), words({"bird", "cat", "fish"}));
    EXPECT_EQ(m_lists.list(fav)->wordCount, 3);
}

TEST_F(Lists, WordsTakeTheOrderTheLearnerGivesThem)
{
    const qint64 week = m_lists.create(QStringLiteral("Week"), Now, words({"a", "b", "c", "d"}));
    m_lists.removeWords(week, words({"b"}));  // a gap in the positions
    // b comes back at the end, giving a, c, d, b, the order the first case starts from.
    m_lists.addWords(week, words({"b"}), Now);
    const auto up = [&](const QStringList& chosen) { m_lists.shiftWords(week, chosen, WordLists::Way::Up); };
    const auto down = [&](const QStringList& chosen) { m_lists.shiftWords(week, chosen, WordLists::Way::Down); };
    struct Case {
        const char* what;
        std::function<void()> change;
        QStringList after;
    } cases[] = {
        {"a middle word up", [&] { up(words({"c"})); }, words({"c", "a", "d", "b"})},
        {"the first word up", [&] { up(words({"c"})); }, words({"c", "a", "d", "b"})},
        {"the last word down", [&] { down(words({"b"})); }, words({"c", "a", "d", "b"})},
        {"two apart, one of them first", [&] { up(words({"d", "c"})); }, words({"c", "d", "a", "b"})},
        {"a block of two down", [&] { down(words({"c", "d"})); }, words({"a", "c", "d", "b"})},
        {"a block that ends last, down", [&] { down(words({"d", "b"})); }, words({"a", "c", "d", "b"})},
        {"two to the start", [&] { m_lists.placeWords(week, words({"b", "d"}), 0); }, words({"d", "b", "a", "c"})},
        {"one to the end", [&] { m_lists.placeWords(week, words({"d"}), 3); }, words({"b", "a", "c", "d"})},
        {"one to the middle", [&] { m_lists.placeWords(week, words({"b"}), 2); }, words({"a", "c", "b", "d"})},
    };
    // Each case starts from the order the previous one left: up on c in a, c, d, b gives c, a, d,
    // b, and a second up changes nothing because c is first. Placed words keep their list order,
    // not the order given: b and d to 0 on a, c, d, b yields d, b, a, c.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(m_lists.words(week), c.after);
    }
    // The stored numbers themselves, as a failed change must leave them.
    const auto numbered = [&] {
        SqliteStatement rows(m_store.database(), "SELECT word, position FROM list_words WHERE list_id = ? ORDER BY word");
        rows.bind(1, week);
        QStringList found;
        while (rows.step())
            found.append(rows.text(0) + QString::number(rows.integer(1)));
        return found;
    };
    // Positions come back as 1 to 4 without the gap b's removal left; the rows are sorted by word
    // here, not by position.
    EXPECT_EQ(numbered(), words({"a1", "b3", "c2", "d4"}));
    {
        // A second store on the same folder shows the order was written, not only held in memory;
        // the block ends it before the changes below.
        LearnerStore reopened(m_dir.path());
        EXPECT_EQ(WordLists(reopened).words(week), words({"a", "c", "b", "d"}));
    }

    // Refused: a word not in the list, a place past the end, a missing list,
    // and the store failing half-way through the new numbers.
    m_store.database().execute(R"sql(
        CREATE TEMP TRIGGER refuse_d BEFORE UPDATE OF position ON list_words WHEN NEW.word = 'd'
        BEGIN SELECT RAISE(ABORT, 'refused'); END)sql");
    // Four words occupy places 0 to 3, so 4 and -1 are out of range; a to 3 is a valid place but
    // renumbers d, which the trigger refuses part-way.
    const std::function<void()> failing[] = {
        [&] { up(words({"b", "zebra"})); },
        [&] { m_lists.placeWords(week, words({"a"}), 4); },
        [&] { m_lists.placeWords(week, words({"a"}), -1); },
        [&] { m_lists.shiftWords(week + 99, words({"a"}), WordLists::Way::Down); },
        [&] { m_lists.placeWords(week, words({"a"}), 3); },
    };
    for (const auto& change : failing) {
        EXPECT_FALSE(errorOf(change).isEmpty());
        // Each refusal, the trigger's part-way abort included, must leave every stored position as
        // it was.
        EXPECT_EQ(numbered(), words({"a1", "b3", "c2", "d4"}));
    }
}

TEST_F(Lists, DeleteCanBeUndoneUntilTheNextChange)
{
    const qint64 week = m_lists.create(QStringLiteral("Week"), Now);
    m_lists.addWords(week, words({"cat", "dog"}), Now);
    LearnerSettings settings;
    settings.lists = {week};
    m_store.saveSettings(settings);

    m_lists.remove(week);
    EXPECT_FALSE(m_lists.find(QStringLiteral("week")));
    // Removing a list deletes its word rows too; Favourites is empty here, so the whole table
    // counts 0.
    EXPECT_EQ(m_store.database().queryInteger("SELECT COUNT(*) FROM list_words"), 0);
    EXPECT_EQ(m_lists.removedName(), QStringLiteral("Week"));
    EXPECT_EQ(m_lists.undoRemove(), week);  // the old id, which the settings name
    EXPECT_EQ(m_lists.words(week), words({"cat", "dog"}));
    // Once undone there is nothing left to undo.
    EXPECT_FALSE(m_lists.removedName());

    m_lists.remove(week);
    // Any later change, here creating a list, ends the chance to undo.
    m_lists.create(QStringLiteral("Other"), Now);
    EXPECT_FALSE(m_lists.removedName());
    EXPECT_FALSE(errorOf([&] { m_lists.undoRemove(); }).isEmpty());
}

TEST_F(Lists, AFailedChangeLeavesEveryListAsItWas)
{
    const qint64 fav = m_lists.favouritesId();
    const qint64 week = m_lists.create(QStringLiteral("Week"), Now);
    m_lists.addWords(week, words({"cat", "dog"}), Now);
    m_lists.addWords(fav, words({"ant"}), Now);
    poison();
    // Each call fails part-way or up front: poison after a good word, a move whose second word
    // fails, a replace, and a list that does not exist.
    const std::function<void()> failing[] = {
        [&] { m_lists.addWords(week, words({"bird", "poison"}), Now); },
        [&] { m_lists.moveWords(week, fav, words({"cat", "poison"}), Now); },
        [&] { m_lists.replaceWords(week, words({"eel", "poison"}), Now); },
        [&] { m_lists.addWords(week + 99, words({"bird"}), Now); },
    };
    for (const auto& change : failing) {
        // After any of them both lists hold exactly what they held before, so no word from a
        // failed call is kept in either list.
        EXPECT_FALSE(errorOf(change).isEmpty());
        EXPECT_EQ(m_lists.words(week), words({"cat", "dog"}));
        EXPECT_EQ(m_lists.words(fav), words({"ant"}));
    }
}

TEST(ListFiles, ReadTheFormsTeachersSend)
{
    // error is a fragment the message must contain, or nullptr where parsing must succeed; the
    // binary case passes its length of 16 because its bytes hold NULs.
    struct Case {
        const char* what;
        QByteArray bytes;
        QString name;
        QStringList words;
        const char* error;
    } cases[] = {
        {"ours", WordListFile::toBytes(QStringLiteral("Wörter \"3\" / A"), words({"café", "dog"})),
         QStringLiteral("Wörter \"3\" / A"), words({"café", "dog"}), nullptr},
        {"CR LF, BOM, blanks", QByteArray("\xEF\xBB\xBF# list: Week\r\ncat  \r\n\r\n  dog\t\r\n"), QStringLiteral("Week"),
         words({"cat", "dog"}), nullptr},
        {"Windows-1252", QByteArray("caf\xE9\n\x93quoted\x94\n"), QString(), words({"café", "“quoted”"}), nullptr},
        {"empty", QByteArray(), {}, {}, "is empty"},
        {"only blank lines", QByteArray("\n  \r\n# list: x\n"), {}, {}, "no words"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}, {}, "not a text file"},
    };
    // The cases show the rules: a UTF-8 byte order mark is dropped, a "# list:" line gives the
    // name, lines are trimmed, blank lines are skipped, bytes that are not UTF-8 are read as
    // Windows-1252, and a file with no name line gets an empty name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const WordListText list = WordListFile::parse(c.bytes, QStringLiteral("class.txt"));
            EXPECT_EQ(c.error, nullptr);
            EXPECT_EQ(list.name, c.name);
            EXPECT_EQ(list.words, c.words);
        } catch (const AppError& error) {
            // An error where success was expected stops the test and prints the message.
            ASSERT_NE(c.error, nullptr) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.error))) << error.message().toStdString();
            // Every error names the file given to parse.
            EXPECT_TRUE(error.message().contains(QLatin1String("class.txt")));
        }
    }
}

TEST_F(Lists, AHundredThousandLinesImportAsOneChange)
{
    QByteArray bytes("# list: Big\r\n");
    // Every line carries a trailing space and CRLF, which reading trims, so the words are word 0
    // to word 99999.
    for (int i = 0; i < 100'000; ++i)
        bytes += "word " + QByteArray::number(i) + " \r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const WordListText text = WordListFile::read(path);
    ASSERT_EQ(text.words.size(), 100'000);
    const qint64 big = m_lists.create(text.name, Now);
    // All 100,000 are new, and the last word read is the last one kept.
    EXPECT_EQ(m_lists.addWords(big, text.words, Now), 100'000);
    const QStringList kept = m_lists.words(big);
    EXPECT_EQ(kept.size(), 100'000);
    EXPECT_EQ(kept.last(), QStringLiteral("word 99999"));

    const QString exported = dir.filePath(QStringLiteral("out.txt"));
    WordListFile::write(exported, QStringLiteral("Big"), kept);
    // Writing the kept list and reading it back gives the same words in the same order.
    EXPECT_EQ(WordListFile::read(exported).words, kept);
}
