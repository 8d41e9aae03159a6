#include "sections/CategoryTree.h"

#include "artwork/Artwork.h"
#include "platform/FileErrors.h"
#include "content/ContentCatalog.h"
#include "content/TextHelpers.h"
#include "content/TreeStructure.h"
#include "platform/AppError.h"
#include "platform/ContentPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSet>

#include <functional>

namespace {
const QList<QIcon>& treeIcons()
{
    // Each icon carries the node's picture and, as its selected mode, the
    // picture of the selected node.
    static const QList<QIcon> icons = [] {
        QList<QIcon> result;
        for (int index = 0; index < 6; index += 2) {
            QIcon icon;
            icon.addPixmap(QPixmap::fromImage(Artwork::TreeImage(index)), QIcon::Normal);
            icon.addPixmap(QPixmap::fromImage(Artwork::TreeImage(index + 1)), QIcon::Selected);
            result.append(icon);
        }
        return result;
    }();
    return icons;
}

class CategoryTreeItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    QVariant data(int column, int role) const override
    {
        if (role == Qt::DecorationRole && column == 0) {
            if (const auto* tree = qobject_cast<const CategoryTree*>(treeWidget()))
                return treeIcons().at(tree->imageIndex(this) / 2);
        }
        return QTreeWidgetItem::data(column, role);
    }
};

// The names in the application's data folder, so that the clip check of a
// filter lists the folder once instead of once per node.
class ClipFiles {
public:
    ClipFiles()
    {
        const QString folder = contentPath(ContentCatalog::wordClipFolder());
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            m_lowerCaseNames.insert(name.toLower());
    }

    bool exists(const QString& word) const
    {
        const QString name = ContentCatalog::wordClipFileName(word);
        if (name.contains('/') || name.contains('\\'))
            return QFileInfo::exists(contentPath(ContentCatalog::wordClip(word)));
        return m_lowerCaseNames.contains(name.toLower());
    }

private:
    QSet<QString> m_lowerCaseNames;
};

QString comparedPart(const QString& text, qsizetype length, TreeMatchMode mode)
{
    switch (mode) {
    case TreeMatchMode::WordsBeginWith:
        return text.left(length);
    case TreeMatchMode::WordsEndWith:
        return text.right(length);
    case TreeMatchMode::EntireWordsOnly:
        break;
    }
    return text;
}

// Repainting is suspended for the whole of an operation, also when it fails.
class RepaintSuspension {
public:
    explicit RepaintSuspension(QTreeWidget* tree) : m_tree(tree) { m_tree->setUpdatesEnabled(false); }
    ~RepaintSuspension() { m_tree->setUpdatesEnabled(true); }

private:
    QTreeWidget* m_tree;
};
}

CategoryTree::CategoryTree(const QString& objectName, TreeEntryKind entryKind, QWidget* parent)
    : QTreeWidget(parent), m_entryKind(entryKind)
{
    setObjectName(objectName);
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(true);
    setContextMenuPolicy(Qt::CustomContextMenu);

    auto* menu = new QMenu(this);
    menu->setObjectName(entryKind == TreeEntryKind::Word ? QStringLiteral("popTutorExpand") : QStringLiteral("popTipsExpand"));
    menu->addAction(QStringLiteral("&Expand All"), this, [this] {
        expandAllNodes();
        selectFirstNode();
    });
    menu->addAction(QStringLiteral("&Collapse All"), this, [this] {
        collapseAllNodes();
        selectFirstNode();
    });
    connect(this, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { menu->popup(viewport()->mapToGlobal(at)); });
}

bool CategoryTree::isEntry(const QTreeWidgetItem* node)
{
    return node && node->childCount() == 0;
}

int CategoryTree::imageIndex(const QTreeWidgetItem* node) const
{
    if (!isEntry(node))
        return 0;
    return m_entryKind == TreeEntryKind::Word ? 2 : 4;
}

void CategoryTree::LoadTreeFile(const QString& fileName)
{
    QFile file(fileName);
    openFileForReading(file);
    const QByteArray bytes = file.readAll();

    RepaintSuspension suspension(this);
    clear();
    QList<QTreeWidgetItem*> nodes;
    parseTreeStructure(bytes, [&](int, const TreeNode& line) {
        if (line.parent >= 0)
            nodes.append(new CategoryTreeItem(nodes[line.parent], QStringList{line.text}));
        else
            nodes.append(new CategoryTreeItem(this, QStringList{line.text}));
    });
}

void CategoryTree::FilterTreeByWord(const QString& word, TreeMatchMode mode)
{
    RepaintSuspension suspension(this);
    const ClipFiles clipFiles;
    const QString searched = upperCaseAscii(word);

    // Visits `node` after its children and deletes it when nothing below it
    // survived and it is no matching word with a clip.
    std::function<void(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* node) {
        for (int i = node->childCount() - 1; i >= 0; --i)
            visit(node->child(i));
        if (node->childCount() > 0)
            return;
        const QString text = node->text(0);
        const QString compared = upperCaseAscii(trimControlAndBlank(comparedPart(text, word.size(), mode)));
        if (compared != searched || !clipFiles.exists(text))
            delete node;
    };
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        visit(topLevelItem(i));
}

void CategoryTree::expandAllNodes()
{
    expandAll();
}

void CategoryTree::collapseAllNodes()
{
    collapseAll();
}

void CategoryTree::selectFirstNode()
{
    QTreeWidgetItem* first = topLevelItem(0);
    if (!first)
        return;
    scrollToItem(first);
    setCurrentItem(first);
}

QTreeWidgetItem* CategoryTree::nextInTreeOrder(QTreeWidgetItem* node)
{
    if (node->childCount() > 0)
        return node->child(0);
    for (QTreeWidgetItem* at = node; at; at = at->parent()) {
        QTreeWidgetItem* parent = at->parent();
        const int index = parent ? parent->indexOfChild(at) : at->treeWidget()->indexOfTopLevelItem(at);
        const int siblings = parent ? parent->childCount() : at->treeWidget()->topLevelItemCount();
        if (index + 1 < siblings)
            return parent ? parent->child(index + 1) : at->treeWidget()->topLevelItem(index + 1);
    }
    return nullptr;
}

// A press on the empty area below the nodes keeps the selection, as the
// tree's click then goes to the selected node.
void CategoryTree::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    if (!itemAt(event->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        return event->accept();
    }
    QTreeWidget::mousePressEvent(event);
}

// The click is reported after the tree has handled it, so the node under
// the mouse is already selected. A double click reports one click.
void CategoryTree::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasDown = event->button() == Qt::LeftButton && std::exchange(m_leftDown, false);
    QTreeWidget::mouseReleaseEvent(event);
    if (wasDown && viewport()->rect().contains(event->position().toPoint()))
        emit treeClicked();
}
