// The Review section's hook for the learner's word lists: the "Lists"
// button of the overview, the Lists view over the overview, and a list's
// review as a session of its words.

#include "sections/ReviewForm.h"

#include "sections/AccessibleText.h"
#include "sections/ListsView.h"
#include "sections/WordListBook.h"

#include <QPushButton>

void ReviewForm::setWordLists(WordListBook& book)
{
    m_book = &book;
    m_listsView = new ListsView(m_host, ui.panReviewVideo, book,
                                [this](const QString& word) { return m_session && m_session->content().has(word); },
                                this);
    connect(m_listsView, &ListsView::reviewRequested, this, &ReviewForm::reviewList);
    connect(m_listsView, &ListsView::closed, this, [this] {
        refresh();
        ui.btnLists->setFocus(Qt::OtherFocusReason);
    });
    ui.btnLists->setEnabled(true);
}

void ReviewForm::openLists()
{
    if (!m_listsView || m_mode != Mode::Overview)
        return;
    m_listsView->open();
}

void ReviewForm::reviewList(const QStringList& words, Direction direction)
{
    if (!m_session)
        return;
    m_session->reviewList(words);
    if (!m_session->next(direction)) {
        m_session->endListReview();
        return showMode(Mode::Overview);
    }
    showCard();
}
