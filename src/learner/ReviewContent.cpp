/*
 * Keeps the content's word-and-category pairs in tree order. It indexes the words and collects the
 * categories in order of first appearance. wordsIn filters the pairs by category and keeps its
 * last answer for the next call.
 */
#include "learner/ReviewContent.h"

#include <QSet>

ReviewContent::ReviewContent(QList<ContentWord> wordsInTreeOrder)
    : m_words(std::move(wordsInTreeOrder))
{
    for (int i = 0; i < m_words.size(); ++i) {
        const ContentWord& entry = m_words[i];
        m_known.insert(entry.word, i);  // later duplicates keep the first position
        // Comparing with the last category skips the list search through a run of words of one
        // category; contains keeps a category once when it comes back later.
        if (m_categories.isEmpty() || m_categories.last() != entry.category) {
            if (!m_categories.contains(entry.category))
                m_categories.append(entry.category);
        }
    }
}

ReviewContent ReviewContent::fromTestTables(const QList<RangeRecord>& ranges, const QList<WordRecord>& words)
{
    QList<ContentWord> ordered;
    for (const RangeRecord& range : ranges) {
        if (range.name.compare(QLatin1String("ALL CATEGORIES"), Qt::CaseInsensitive) == 0)
            continue;
        for (const WordRecord& word : words) {
            if (word.number >= range.first && word.number <= range.last && !word.word.isEmpty())
                ordered.append({word.word, range.name});
        }
    }
    return ReviewContent(std::move(ordered));
}

QStringList ReviewContent::wordsIn(const QStringList& categories) const
{
    // The kept answer is matched on the categories alone, since m_words is set only at
    // construction; a word of two chosen categories still comes once, at its first place.
    if (m_wordsInKept && m_wordsInKept->first == categories)
        return m_wordsInKept->second;
    const QSet<QString> chosen(categories.begin(), categories.end());
    QSet<QString> seen;
    QStringList result;
    for (const ContentWord& entry : m_words) {
        if (chosen.contains(entry.category) && !seen.contains(entry.word)) {
            seen.insert(entry.word);
            result.append(entry.word);
        }
    }
    m_wordsInKept = {categories, result};
    return result;
}
