/*
 * Holds the learner's lists and a cached set of favourite words; every edit refreshes that set and
 * then emits changed.
 */
#include "sections/WordListBook.h"

#include <QDateTime>

WordListBook::WordListBook(LearnerStore& store, QObject* parent) : QObject(parent), m_lists(store)
{
    // The set is filled here once, so isFavourite can answer before any change.
    m_favourites = m_lists.favourites();
}

qint64 WordListBook::now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The membership check and the add or remove run inside one change() call, so they share one edit
// and one reload.
void WordListBook::toggleFavourite(const QString& word)
{
    change([&](WordLists& lists) {
        const qint64 favourites = lists.favouritesId();
        if (lists.contains(favourites, word))
            lists.removeWords(favourites, {word});
        else
            lists.addWords(favourites, {word}, now());
    });
}

void WordListBook::reload()
{
    m_favourites = m_lists.favourites();
    emit changed();
}
