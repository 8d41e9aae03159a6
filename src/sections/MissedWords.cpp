/*
 * Keeps missed words in asking order and pages through them kPageSize at a time.
 */
#include "sections/MissedWords.h"

void MissedWords::clear()
{
    m_words.clear();
    m_page = 0;
}

void MissedWords::add(const MissedWord& word)
{
    m_words.append(word);
}

int MissedWords::pageCount() const
{
    // Rounds up: 5 words give (5 + 3) / 4 = 2 pages, and no words give 0.
    return (count() + kPageSize - 1) / kPageSize;
}

void MissedWords::showNextPage()
{
    m_page = pageCount() > 0 ? (m_page + 1) % pageCount() : 0;
}

QList<MissedWord> MissedWords::page() const
{
    return m_words.mid(m_page * kPageSize, kPageSize);
}
