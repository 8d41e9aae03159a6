#pragma once
// The word lists in the Tutor's word tree: "Add to Favourites" (or "Remove
// from Favourites") and "Add to list" with each list and "New list…" in the
// menu of a word, Ctrl+D for the selected word, and the star after a
// favourite word. Added beside the tree's own commands; the tree's nodes
// are not changed.

#include <QObject>

class CategoryTree;
class QAction;
class QMenu;
class WordListBook;

class WordListMenu : public QObject {
    Q_OBJECT
public:
    WordListMenu(CategoryTree& tree, WordListBook& book);

    // Ctrl+D: the selected word joins or leaves Favourites.
    void toggleSelectedWord();
    // Asks for a name, makes the list and puts the word in it.
    void addToNewList(const QString& word);

private:
    void updateMenu();

    CategoryTree& m_tree;
    WordListBook& m_book;
    QAction* m_favourite = nullptr;
    QMenu* m_addToList = nullptr;
};
