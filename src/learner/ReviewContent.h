#pragma once
// The words the content offers for review, in the order of the tree, each
// with its category. A word may belong to several categories; it is one
// card per direction whatever its categories. Built once when the content
// is read; the queue asks it which words still exist.

#include "content/Records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

struct ContentWord {
    QString word;
    QString category;
};

class ReviewContent {
public:
    ReviewContent() = default;
    explicit ReviewContent(QList<ContentWord> wordsInTreeOrder);

    // The Test's tables: each category's words in the order of the ranges,
    // leaving out the range that holds all categories.
    static ReviewContent fromTestTables(const QList<RangeRecord>& ranges, const QList<WordRecord>& words);

    bool has(const QString& word) const { return m_known.contains(word); }
    QStringList categories() const { return m_categories; }
    int wordCount() const { return int(m_known.size()); }
    // Every word with its category, in tree order; a word of several
    // categories comes once for each.
    const QList<ContentWord>& words() const { return m_words; }

    // The words of `categories`, in tree order, each once.
    QStringList wordsIn(const QStringList& categories) const;

private:
    QList<ContentWord> m_words;
    QStringList m_categories;
    QHash<QString, int> m_known;  // word -> first position
    // The last categories asked for and their words: the queue asks again
    // for the same ones on every refresh.
    mutable std::optional<std::pair<QStringList, QStringList>> m_wordsInKept;
};
