#pragma once
// A read-only tree of categories and entries, filled from a tree-structure
// file: the Tutor's word tree and the Tips' tip tree. A node with children is
// a category; a node without children is an entry (a word or a tip). The
// node's picture is decided each time it is drawn, from whether it has a
// child at that moment.

#include <QTreeWidget>

#include <functional>

class QMenu;

enum class TreeEntryKind { Word, Tip };

enum class TreeMatchMode { EntireWordsOnly, WordsBeginWith, WordsEndWith };

class CategoryTree : public QTreeWidget {
    Q_OBJECT
public:
    CategoryTree(const QString& objectName, TreeEntryKind entryKind, QWidget* parent);

    // An entry (a word or a tip) is a node without children; false for null.
    static bool isEntry(const QTreeWidgetItem* node);
    // The node's picture: 0 for a category (1 when selected), 2 for a word
    // (3), 4 for a tip (5).
    int imageIndex(const QTreeWidgetItem* node) const;

    // Replaces the whole tree with the nodes of a plain tree-structure file.
    // A missing file raises the open error and leaves the tree as it was; a
    // level error raises "Invalid level (%d) for item "%s"" and keeps the
    // nodes added before the bad line.
    void LoadTreeFile(const QString& fileName);

    // Deletes every node that does not lead to a word matching `word` in
    // `mode` whose clip file (data\ + text + ".kvd") exists.
    void FilterTreeByWord(const QString& word, TreeMatchMode mode);

    void expandAllNodes();
    void collapseAllNodes();
    // Makes the first node visible and selects it (nothing on an empty tree).
    void selectFirstNode();

    // Nodes in depth-first order, children before the next sibling,
    // collapsed branches included.
    static QTreeWidgetItem* nextInTreeOrder(QTreeWidgetItem* node);

    // Adds a command to the context menu shown on an entry (under the mouse,
    // or the current node when the menu comes from the keyboard); `act`
    // receives the entry's text. Not shown on a category.
    QAction* addEntryAction(const QString& caption, std::function<void(const QString& entry)> act);
    QMenu* contextMenu() const { return m_menu; }
    // The entry the context menu was last opened on; empty for a category.
    QString menuEntry() const { return m_menuEntry; }

signals:
    // A left click anywhere in the tree: on a node or on its empty area.
    void treeClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void showContextMenu(const QPoint& at);

    TreeEntryKind m_entryKind;
    QMenu* m_menu = nullptr;
    QList<QAction*> m_entryActions;
    QString m_menuEntry;  // the entry the menu was opened on
    bool m_menuFromKeyboard = false;
    bool m_leftDown = false;
};
