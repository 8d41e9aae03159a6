/*
 * Adds word-list commands to a category tree: two context-menu entries, a Ctrl+D shortcut and a
 * star delegate for favourite words. Every edit goes through the WordListBook. Its changed signal
 * repaints the tree and lays it out again, so stars appear or vanish. The Add to list submenu is
 * rebuilt each time the tree's context menu is about to show, for the word the menu was opened on.
 */
#include "sections/WordListMenu.h"

#include "sections/CategoryTree.h"
#include "sections/FavouriteStarDelegate.h"
#include "sections/WordListBook.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QShortcut>

namespace {
// Doubles each ampersand, so a list named "A&B" shows the ampersand instead of turning B into a
// mnemonic.
QString menuCaption(const QString& name)
{
    return QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
}

WordListMenu::WordListMenu(CategoryTree& tree, WordListBook& book) : QObject(&tree), m_tree(tree), m_book(book)
{
    m_favourite = tree.addEntryAction(QStringLiteral("Add to &Favourites"),
                                      [this](const QString& word) { m_book.toggleFavourite(word); });
    m_addToList = new QMenu(QStringLiteral("Add to &list"), &tree);
    m_addToList->setObjectName(QStringLiteral("popAddToList"));
    // The entry's own handler does nothing; choosing it opens the submenu attached below.
    QAction* addToList = tree.addEntryAction(QStringLiteral("Add to &list"), [](const QString&) {});
    addToList->setMenu(m_addToList);
    connect(tree.contextMenu(), &QMenu::aboutToShow, this, &WordListMenu::updateMenu);

    auto* key = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_D), tree.parentWidget());
    // With a widget-with-children context, Ctrl+D fires only while the focus is somewhere inside
    // the tree's parent widget.
    key->setContext(Qt::WidgetWithChildrenShortcut);
    connect(key, &QShortcut::activated, this, &WordListMenu::toggleSelectedWord);

    tree.setItemDelegate(new FavouriteStarDelegate(
        [this](const QModelIndex& index) {
            // Only nodes without children get a star, so a category whose text matches a favourite
            // word stays unstarred.
            return !index.model()->hasChildren(index) && m_book.isFavourite(index.data().toString());
        },
        &tree));
    connect(&book, &WordListBook::changed, &tree, [this] {
        m_tree.viewport()->update();
        m_tree.doItemsLayout();
    });
}

void WordListMenu::toggleSelectedWord()
{
    QTreeWidgetItem* node = m_tree.currentItem();
    if (CategoryTree::isEntry(node))
        m_book.toggleFavourite(node->text(0));
}

void WordListMenu::updateMenu()
{
    const QString word = m_tree.menuEntry();
    // An empty word means the menu was opened over no entry, so both the caption and the submenu
    // are left as they were.
    if (word.isEmpty())
        return;
    // The key is shown, not set on the action: the section's own shortcut acts.
    m_favourite->setText(m_book.isFavourite(word) ? QStringLiteral("Remove from &Favourites\tCtrl+D")
                                                  : QStringLiteral("Add to &Favourites\tCtrl+D"));
    m_addToList->clear();
    for (const WordListInfo& list : m_book.lists().lists()) {
        if (list.builtIn)
            continue;
        QAction* action = m_addToList->addAction(menuCaption(list.name), this, [this, id = list.id, word] {
            m_book.change([&](WordLists& lists) { lists.addWords(id, {word}, WordListBook::now()); });
        });
        action->setCheckable(true);
        action->setChecked(m_book.lists().contains(list.id, word));
        // A list that already holds the word shows checked and disabled, so the menu never offers
        // to add it there twice.
        action->setEnabled(!action->isChecked());
    }
    if (!m_addToList->isEmpty())
        m_addToList->addSeparator();
    m_addToList->addAction(QStringLiteral("&New list\u2026"), this, [this, word] { addToNewList(word); });
}

void WordListMenu::addToNewList(const QString& word)
{
    bool ok = false;
    const QString name = QInputDialog::getText(m_tree.window(), QStringLiteral("New list"),
                                               QStringLiteral("Name of the new list (1 to %1 characters):")
                                                   .arg(WordLists::kLongestName),
                                               QLineEdit::Normal, QString(), &ok);
    // On Cancel nothing is created; otherwise the typed name goes to create() unchanged.
    if (!ok)
        return;
    m_book.change([&](WordLists& lists) { lists.create(name, WordListBook::now(), {word}); });
}
