#pragma once
// The learner's word lists as the windows share them: the Tutor's menu and
// star, and the Review section's Lists view. Every change goes through
// change(), which tells the others (changed()) and keeps the set of
// favourite words that the tree's star asks for at each paint.

#include "learner/WordLists.h"

#include <QObject>
#include <QSet>

#include <type_traits>

class LearnerStore;

class WordListBook : public QObject {
    Q_OBJECT
public:
    WordListBook(LearnerStore& store, QObject* parent);

    const WordLists& lists() const { return m_lists; }
    bool isFavourite(const QString& word) const { return m_favourites.contains(word); }
    static qint64 now();

    // Runs `edit` on the lists, then tells the windows. When it throws,
    // nothing was changed (each change is one transaction).
    template <typename Edit>
    auto change(Edit&& edit)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Edit, WordLists&>>) {
            edit(m_lists);
            reload();
        } else {
            auto result = edit(m_lists);
            reload();
            return result;
        }
    }

    void toggleFavourite(const QString& word);

signals:
    void changed();

private:
    void reload();

    WordLists m_lists;
    QSet<QString> m_favourites;
};
