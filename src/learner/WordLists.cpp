/*
 * Keeps the learner's word lists in the tables lists and list_words, through an SqliteDatabase it
 * borrows and never owns. Queries read rows through SqliteStatement. Each public change opens an
 * SqliteTransaction, checks the list with existing() inside it, works through private helpers such
 * as append, deleteWords and renumber, then commits. The only state in memory is m_removed, the
 * rows of the last deleted list: remove fills it after committing, undoRemove writes it back, and
 * the other committed changes clear it. Reordering goes through reorder, which passes the current
 * order and chosenIn's marks to a callback and saves the order it returns.
 */
#include "learner/WordLists.h"

#include "learner/LearnerStore.h"
#include "learner/SqliteDatabase.h"

#include <QHash>

#include <algorithm>

namespace {

AppError listError(const QString& message)
{
    return AppError(message, ErrorKind::General);
}

// Reads rows shaped by ListColumns in column order; a nonzero built_in becomes true, and the
// fourth column becomes wordCount.
QList<WordListInfo> readLists(SqliteStatement& rows)
{
    QList<WordListInfo> lists;
    while (rows.step())
        lists.append({rows.integer(0), rows.text(1), rows.integer(2) != 0, int(rows.integer(3))});
    return lists;
}

// The trailing space lets callers append a WHERE or ORDER BY clause directly. The correlated
// subquery counts each list's words into the fourth column.
constexpr const char* ListColumns =
    "SELECT id, name, built_in, (SELECT COUNT(*) FROM list_words WHERE list_id = lists.id) FROM lists ";

} // namespace

WordLists::WordLists(SqliteDatabase& db) : m_db(db) {}

WordLists::WordLists(LearnerStore& store) : m_db(store.database()) {}

QString WordLists::checkedName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        throw listError(QStringLiteral("A list needs a name."));
    // Control characters would break the one-line header of an exported list.
    if (std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        throw listError(QStringLiteral("A list name cannot hold line breaks, tabs or other control characters."));
    // Length is counted in code points, not UTF-16 units, so a character outside the Basic
    // Multilingual Plane counts once. For example, 40 emoji pass this check although the QString
    // has size 80.
    const qsizetype length = trimmed.toUcs4().size();
    if (length > kLongestName)
        throw listError(QStringLiteral("A list name can have at most %1 characters; \"%2\" has %3.")
                            .arg(kLongestName)
                            .arg(trimmed)
                            .arg(length));
    return trimmed;
}

QString WordLists::nameKey(const QString& name)
{
    // Trims as well as case-folding, so " Verbs" and "VERBS" give the same key and find() matches
    // either.
    return name.trimmed().toCaseFolded();
}

QList<WordListInfo> WordLists::lists() const
{
    // built_in DESC puts the built-in list first; id breaks ties between equal keys.
    SqliteStatement rows(m_db, (QByteArray(ListColumns) + "ORDER BY built_in DESC, name_key, id").constData());
    return readLists(rows);
}

std::optional<WordListInfo> WordLists::find(const QString& name) const
{
    SqliteStatement rows(m_db, (QByteArray(ListColumns) + "WHERE name_key = ?").constData());
    rows.bind(1, nameKey(name));
    const QList<WordListInfo> found = readLists(rows);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

std::optional<WordListInfo> WordLists::list(qint64 id) const
{
    SqliteStatement rows(m_db, (QByteArray(ListColumns) + "WHERE id = ?").constData());
    rows.bind(1, id);
    const QList<WordListInfo> found = readLists(rows);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

WordListInfo WordLists::existing(qint64 id) const
{
    if (std::optional<WordListInfo> found = list(id))
        return *found;
    throw listError(QStringLiteral("That list no longer exists."));
}

qint64 WordLists::favouritesId() const
{
    // The built-in list with the lowest id counts as Favourites; favourites() uses the same
    // subquery.
    return m_db.queryInteger("SELECT id FROM lists WHERE built_in = 1 ORDER BY id LIMIT 1");
}

void WordLists::checkFree(const QString& name, qint64 exceptId) const
{
    const std::optional<WordListInfo> same = find(name);
    // rename passes the list's own id, so a list can be renamed to a case variant of its own name.
    // create and undoRemove pass 0, so any list holding the name blocks them.
    if (same && same->id != exceptId)
        throw listError(QStringLiteral("There is already a list named \"%1\". Names that differ only in capital "
                                       "letters are the same name.")
                            .arg(same->name));
}

qint64 WordLists::create(const QString& name, qint64 now, const QStringList& words)
{
    const QString checked = checkedName(name);
    SqliteTransaction transaction(m_db);
    // The check runs inside the transaction, so the check and the insert form one change.
    checkFree(checked, 0);
    SqliteStatement insert(m_db, "INSERT INTO lists (name, name_key, built_in, created_at) VALUES (?, ?, 0, ?)");
    insert.bind(1, checked).bind(2, nameKey(checked)).bind(3, now).run();
    const qint64 id = m_db.lastInsertId();
    append(id, words, now);
    transaction.commit();
    // Any committed change ends the chance to undo a deletion.
    m_removed.reset();
    return id;
}

void WordLists::rename(qint64 id, const QString& name)
{
    const QString checked = checkedName(name);
    SqliteTransaction transaction(m_db);
    if (existing(id).builtIn)
        throw listError(QStringLiteral("\"%1\" is built in: it keeps its name.").arg(existing(id).name));
    checkFree(checked, id);
    SqliteStatement update(m_db, "UPDATE lists SET name = ?, name_key = ? WHERE id = ?");
    update.bind(1, checked).bind(2, nameKey(checked)).bind(3, id).run();
    transaction.commit();
    m_removed.reset();
}

void WordLists::remove(qint64 id)
{
    SqliteTransaction transaction(m_db);
    const WordListInfo info = existing(id);
    if (info.builtIn)
        throw listError(QStringLiteral("\"%1\" is built in: it cannot be deleted.").arg(info.name));
    // The row count, created_at and every word with its position and added_at are captured before
    // the delete, so undoRemove can restore them unchanged.
    RemovedList removed{info, 0, {}};
    SqliteStatement created(m_db, "SELECT created_at FROM lists WHERE id = ?");
    created.bind(1, id);
    if (created.step())
        removed.createdAt = created.integer(0);
    SqliteStatement rows(m_db, "SELECT word, position, added_at FROM list_words WHERE list_id = ? ORDER BY position");
    rows.bind(1, id);
    while (rows.step())
        removed.words.append({rows.text(0), rows.integer(1), rows.integer(2)});
    SqliteStatement drop(m_db, "DELETE FROM lists WHERE id = ?");
    drop.bind(1, id).run();
    transaction.commit();
    // Set only after the commit; if remove throws, the earlier undo record stays as it was.
    m_removed = std::move(removed);
}

std::optional<QString> WordLists::removedName() const
{
    return m_removed ? std::optional(m_removed->info.name) : std::nullopt;
}

// The list comes back under its old id when that is free, so that the
// settings that name it find it again.
qint64 WordLists::undoRemove()
{
    if (!m_removed)
        throw listError(QStringLiteral("There is no deleted list to bring back."));
    const RemovedList& removed = *m_removed;
    SqliteTransaction transaction(m_db);
    // Another list may have taken the name since the deletion; in that case this throws and the
    // record is kept for a later try.
    checkFree(removed.info.name, 0);
    SqliteStatement insert(m_db, "INSERT INTO lists (id, name, name_key, built_in, created_at) VALUES (?, ?, ?, 0, ?)");
    // When another list now holds the old id, NULL is bound and the new id is read back through
    // lastInsertId().
    if (list(removed.info.id))
        insert.bindNull(1);
    else
        insert.bind(1, removed.info.id);
    insert.bind(2, removed.info.name).bind(3, nameKey(removed.info.name)).bind(4, removed.createdAt).run();
    const qint64 id = m_db.lastInsertId();
    SqliteStatement word(m_db, "INSERT INTO list_words (list_id, word, position, added_at) VALUES (?, ?, ?, ?)");
    for (const KeptWord& kept : removed.words)
        word.bind(1, id).bind(2, kept.word).bind(3, kept.position).bind(4, kept.addedAt).run();
    transaction.commit();
    // `removed` refers into m_removed, so it is used only before this reset.
    m_removed.reset();
    return id;
}

QStringList WordLists::words(qint64 id) const
{
    SqliteStatement rows(m_db, "SELECT word FROM list_words WHERE list_id = ? ORDER BY position");
    rows.bind(1, id);
    QStringList words;
    while (rows.step())
        words.append(rows.text(0));
    return words;
}

// The first occurrence wins: lists [a, b] and [b, c] give a, b, c.
QStringList WordLists::words(const QList<qint64>& ids) const
{
    QStringList all;
    QSet<QString> seen;
    for (qint64 id : ids) {
        for (const QString& word : words(id)) {
            if (!seen.contains(word)) {
                seen.insert(word);
                all.append(word);
            }
        }
    }
    return all;
}

bool WordLists::contains(qint64 id, const QString& word) const
{
    SqliteStatement row(m_db, "SELECT 1 FROM list_words WHERE list_id = ? AND word = ?");
    row.bind(1, id).bind(2, word);
    return row.step();
}

QSet<QString> WordLists::favourites() const
{
    SqliteStatement rows(m_db, "SELECT word FROM list_words WHERE list_id = (SELECT id FROM lists WHERE built_in = 1 "
                               "ORDER BY id LIMIT 1)");
    QSet<QString> words;
    while (rows.step())
        words.insert(rows.text(0));
    return words;
}

int WordLists::append(qint64 id, const QStringList& words, qint64 now)
{
    existing(id);
    // COALESCE makes an empty list start at 0, so its first word gets position 1.
    SqliteStatement last(m_db, "SELECT COALESCE(MAX(position), 0) FROM list_words WHERE list_id = ?");
    last.bind(1, id);
    qint64 position = last.step() ? last.integer(0) : 0;
    last.reset();
    SqliteStatement insert(m_db,
                           "INSERT OR IGNORE INTO list_words (list_id, word, position, added_at) VALUES (?, ?, ?, ?)");
    int added = 0;
    for (const QString& word : words) {
        // Each word is offered position + 1. A word the insert ignores does not use up that
        // position and is not counted. For example, with a highest position of 5, adding x and an
        // ignored y puts x at 6 and returns 1.
        insert.bind(1, id).bind(2, word).bind(3, position + 1).bind(4, now).run();
        if (m_db.changes() == 1) {
            ++position;
            ++added;
        }
    }
    return added;
}

void WordLists::deleteWords(qint64 id, const QStringList& words)
{
    SqliteStatement remove(m_db, "DELETE FROM list_words WHERE list_id = ? AND word = ?");
    for (const QString& word : words)
        remove.bind(1, id).bind(2, word).run();
}

int WordLists::addWords(qint64 id, const QStringList& words, qint64 now)
{
    SqliteTransaction transaction(m_db);
    const int added = append(id, words, now);
    transaction.commit();
    m_removed.reset();
    return added;
}

void WordLists::removeWords(qint64 id, const QStringList& words)
{
    SqliteTransaction transaction(m_db);
    existing(id);
    deleteWords(id, words);
    transaction.commit();
    m_removed.reset();
}

void WordLists::moveWords(qint64 from, qint64 to, const QStringList& words, qint64 now)
{
    // Without this return, append would add nothing and deleteWords would then remove the words
    // from their only list.
    if (from == to)
        return;
    SqliteTransaction transaction(m_db);
    existing(from);
    // Appending before deleting keeps both steps in one change; words not in `from` are still
    // added to `to`.
    append(to, words, now);
    deleteWords(from, words);
    transaction.commit();
    m_removed.reset();
}

void WordLists::replaceWords(qint64 id, const QStringList& words, qint64 now)
{
    SqliteTransaction transaction(m_db);
    existing(id);
    // After the clear, append starts again at position 1, so the list holds `words` in their given
    // order.
    SqliteStatement clear(m_db, "DELETE FROM list_words WHERE list_id = ?");
    clear.bind(1, id).run();
    append(id, words, now);
    transaction.commit();
    m_removed.reset();
}

// Which words of `order` are among `words`; a word not in the list is refused.
QList<bool> WordLists::chosenIn(const QStringList& order, const QStringList& words) const
{
    // A set makes repeated words count once. When the marked count equals the set size, every word
    // was found and the slower search below is skipped.
    const QSet<QString> chosen(words.begin(), words.end());
    QList<bool> marks;
    marks.reserve(order.size());
    for (const QString& word : order)
        marks.append(chosen.contains(word));
    if (marks.count(true) != chosen.size()) {
        for (const QString& word : words) {
            if (!order.contains(word))
                throw listError(QStringLiteral("\"%1\" is not in the list any more.").arg(word));
        }
    }
    return marks;
}

// Positions become 1, 2, 3... in `order`; a row already in its place is left alone.
void WordLists::renumber(qint64 id, const QStringList& order)
{
    QHash<QString, qint64> old;
    SqliteStatement rows(m_db, "SELECT word, position FROM list_words WHERE list_id = ?");
    rows.bind(1, id);
    while (rows.step())
        old.insert(rows.text(0), rows.integer(1));
    SqliteStatement update(m_db, "UPDATE list_words SET position = ? WHERE list_id = ? AND word = ?");
    for (qsizetype i = 0; i < order.size(); ++i) {
        // A word missing from `old` yields 0, which never equals i + 1, so it is written. Rows
        // already in place cost no update.
        if (old.value(order[i]) != i + 1)
            update.bind(1, qint64(i + 1)).bind(2, id).bind(3, order[i]).run();
    }
}

void WordLists::reorder(qint64 id, const QStringList& words,
                        const std::function<QStringList(QStringList order, QList<bool> chosen)>& arrange)
{
    SqliteTransaction transaction(m_db);
    existing(id);
    const QStringList order = this->words(id);
    QList<bool> chosen = chosenIn(order, words);
    // If `arrange` throws, as placeWords does for a bad index, the commit is never reached and
    // nothing is saved.
    renumber(id, arrange(order, std::move(chosen)));
    transaction.commit();
    m_removed.reset();
}

void WordLists::shiftWords(qint64 id, const QStringList& words, Way way)
{
    reorder(id, words, [way](QStringList order, QList<bool> chosen) {
        // Walking from the end the words go to, each chosen word swaps with
        // an unchosen neighbour; a chosen one that is blocked blocks those
        // behind it.
        const qsizetype count = order.size();
        // Starting at step 1 leaves the word at the destination end in place. Moving the marks
        // along with the words keeps them aligned. Example, Up with b and c chosen in [a, b, c,
        // d]: b swaps with a, then c swaps with a, giving [b, c, a, d].
        for (qsizetype step = 1; step < count; ++step) {
            const qsizetype i = way == Way::Up ? step : count - 1 - step;
            const qsizetype next = way == Way::Up ? i - 1 : i + 1;
            if (chosen[i] && !chosen[next]) {
                order.swapItemsAt(i, next);
                chosen.swapItemsAt(i, next);
            }
        }
        return order;
    });
}

void WordLists::placeWords(qint64 id, const QStringList& words, int index)
{
    reorder(id, words, [index](const QStringList& order, const QList<bool>& chosen) {
        QStringList moved, others;
        for (qsizetype i = 0; i < order.size(); ++i)
            (chosen[i] ? moved : others).append(order[i]);
        // `index` may run from 0 to the count of unchosen words, the last value meaning the end of
        // the list.
        if (index < 0 || index > others.size())
            throw listError(QStringLiteral("The words can go to places 1 to %1 of the list, not to %2.")
                                .arg(others.size() + 1)
                                .arg(index + 1));
        // Example: [a, b, c, d] with c chosen and index 0 gives [c, a, b, d]; with index 3 it
        // gives [a, b, d, c].
        return others.mid(0, index) + moved + others.mid(index);
    });
}
