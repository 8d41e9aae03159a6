#pragma once
// The learner's own word lists in the learner store: the built-in
// "Favourites" and any number of named lists, each an ordered set of words.
//
// A name is 1 to 40 characters once trimmed, any text but control
// characters (quotes and slashes are plain text); names equal but for case
// are one name. Every change is one transaction: a failed one leaves every
// list as it was, and a bad name or a missing list throws AppError with a
// message for the learner. Deleting a list keeps its rows in memory until the
// next change, so that it can be undone.

#include "platform/AppError.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class LearnerStore;
class SqliteDatabase;

struct WordListInfo {
    qint64 id = 0;
    QString name;
    bool builtIn = false;
    int wordCount = 0;
};

class WordLists {
public:
    static constexpr int kLongestName = 40;

    explicit WordLists(SqliteDatabase& db);
    explicit WordLists(LearnerStore& store);

    // The name as it is kept (trimmed); throws when it breaks the rules.
    static QString checkedName(const QString& name);
    // The key that makes names equal but for case one name.
    static QString nameKey(const QString& name);

    // Favourites first, then the others by name.
    QList<WordListInfo> lists() const;
    std::optional<WordListInfo> find(const QString& name) const;
    std::optional<WordListInfo> list(qint64 id) const;
    qint64 favouritesId() const;

    // A new list, holding `words` from the start.
    qint64 create(const QString& name, qint64 now, const QStringList& words = {});
    void rename(qint64 id, const QString& name);
    // Deletes a list (not the built-in one); undoRemove() brings it back
    // with its words until the next change.
    void remove(qint64 id);
    std::optional<QString> removedName() const;
    qint64 undoRemove();

    // The words in the order they were added.
    QStringList words(qint64 id) const;
    // Each word once, in the order of `ids` and of each list.
    QStringList words(const QList<qint64>& ids) const;
    bool contains(qint64 id, const QString& word) const;
    QSet<QString> favourites() const;

    // Appends the words the list lacks; returns how many were added.
    int addWords(qint64 id, const QStringList& words, qint64 now);
    void removeWords(qint64 id, const QStringList& words);
    // The words leave `from` and join `to` (where they stay if already there).
    void moveWords(qint64 from, qint64 to, const QStringList& words, qint64 now);
    // The list then holds `words` only, in their order.
    void replaceWords(qint64 id, const QStringList& words, qint64 now);

    // Each of `words` goes one place up (or down) past the next word not
    // among them; a word already first (or last) stays. Throws when one of
    // them is not in the list.
    enum class Way { Up, Down };
    void shiftWords(qint64 id, const QStringList& words, Way way);
    // The words, in the list's order, then stand together from `index` on
    // (0 is first); the others keep their order around them.
    void placeWords(qint64 id, const QStringList& words, int index);

private:
    struct KeptWord {
        QString word;
        qint64 position;
        qint64 addedAt;
    };
    struct RemovedList {
        WordListInfo info;
        qint64 createdAt;
        QList<KeptWord> words;
    };

    WordListInfo existing(qint64 id) const;
    void checkFree(const QString& name, qint64 exceptId) const;
    int append(qint64 id, const QStringList& words, qint64 now);
    void deleteWords(qint64 id, const QStringList& words);
    QList<bool> chosenIn(const QStringList& order, const QStringList& words) const;
    // In one change: the list's order, and which of its words are among
    // `words`, go to `arrange`, and the order it returns is saved.
    void reorder(qint64 id, const QStringList& words,
                 const std::function<QStringList(QStringList order, QList<bool> chosen)>& arrange);
    void renumber(qint64 id, const QStringList& order);

    SqliteDatabase& m_db;
    std::optional<RemovedList> m_removed;
};
