#pragma once
// The words answered wrongly in one test, in the order they were asked, and
// the review of them: the choice group shows them a page of four at a time,
// and the pages go round.

#include <QList>
#include <QString>

struct MissedWord {
    int word = 0;   // the word number in "vdata.dat"
    QString text;   // as the choices showed it
};

class MissedWords {
public:
    static constexpr int kPageSize = 4;

    void clear();
    void add(const MissedWord& word);
    bool isEmpty() const { return m_words.isEmpty(); }
    int count() const { return int(m_words.size()); }

    int pageCount() const;
    // The review starts at the first page; the page after the last is the first.
    void showFirstPage() { m_page = 0; }
    void showNextPage();
    // The words of the page shown, at most kPageSize.
    QList<MissedWord> page() const;
    // The 1-based number of the page's first word within all of them.
    int firstShown() const { return m_page * kPageSize + 1; }

private:
    QList<MissedWord> m_words;
    int m_page = 0;
};
