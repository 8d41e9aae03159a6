#include "sections/CategoryTree.h"

#include "artwork/Artwork.h"
#include "platform/FileErrors.h"
#include "content/ContentCatalog.h"
#include "content/TextHelpers.h"
#include "content/TreeStructure.h"
#include "platform/AppError.h"
#include "platform/ContentPath.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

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
// filter lists the folder once instead of once per node. The lower-cased
// names are kept in one block of text with a sorted index of views into it,
// not as a string each: a filter runs at every search.
class ClipFiles {
public:
    ClipFiles()
    {
        const QString folder = contentPath(ContentCatalog::wordClipFolder());
        DIR* dir = ::opendir(QFile::encodeName(folder).constData());
        if (!dir)
            return;
        std::vector<std::pair<size_t, size_t>> places;  // offset and length in m_names
        while (const dirent* entry = ::readdir(dir)) {
            if (!isFile(dir, entry))
                continue;
            const size_t offset = m_names.size();
            appendLowerCase(entry->d_name);
            places.emplace_back(offset, m_names.size() - offset);
        }
        ::closedir(dir);
        m_index.reserve(places.size());
        for (const auto& [offset, length] : places)
            m_index.emplace_back(m_names.data() + offset, length);
        std::sort(m_index.begin(), m_index.end());
    }

    bool exists(const QString& word) const
    {
        const QString name = ContentCatalog::wordClipFileName(word);
        if (name.contains('/') || name.contains('\\'))
            return QFileInfo::exists(contentPath(ContentCatalog::wordClip(word)));
        const QByteArray key = QFile::encodeName(name.toLower());
        return std::binary_search(m_index.begin(), m_index.end(), std::string_view(key.constData(), key.size()));
    }

private:
    // Regular files, and links to them, as a listing of files has them.
    static bool isFile(DIR* dir, const dirent* entry)
    {
        if (entry->d_type == DT_REG)
            return true;
        if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            return false;
        struct stat status {};
        return ::fstatat(::dirfd(dir), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
    }

    // Plain ASCII names are lower-cased byte by byte; others as text.
    void appendLowerCase(const char* name)
    {
        const size_t length = std::strlen(name);
        if (std::all_of(name, name + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            for (size_t i = 0; i < length; ++i)
                m_names.push_back(name[i] >= 'A' && name[i] <= 'Z' ? char(name[i] - 'A' + 'a') : name[i]);
            return;
        }
        m_names += QFile::encodeName(QFile::decodeName(name).toLower()).toStdString();
    }

    std::string m_names;
    std::vector<std::string_view> m_index;
};

QStringView comparedPart(QStringView text, qsizetype length, TreeMatchMode mode)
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

QStringView trimmedOfControlAndBlank(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= ' ')
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= ' ')
        text.chop(1);
    return text;
}

QChar upperAscii(QChar c)
{
    return c >= 'a' && c <= 'z' ? QChar(c.unicode() - 'a' + 'A') : c;
}

// Whether the node text matches the upper-cased word in `mode`, as
// upperCaseAscii(trimControlAndBlank(comparedPart(...))) == searched.
bool matches(QStringView text, QStringView searched, qsizetype length, TreeMatchMode mode)
{
    const QStringView compared = trimmedOfControlAndBlank(comparedPart(text, length, mode));
    if (compared.size() != searched.size())
        return false;
    for (qsizetype i = 0; i < compared.size(); ++i) {
        if (upperAscii(compared[i]) != searched[i])
            return false;
    }
    return true;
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

    auto* menu = m_menu = new QMenu(this);
    menu->setObjectName(entryKind == TreeEntryKind::Word ? QStringLiteral("popTutorExpand") : QStringLiteral("popTipsExpand"));
    menu->addAction(QStringLiteral("&Expand All"), this, [this] {
        expandAllNodes();
        selectFirstNode();
    });
    menu->addAction(QStringLiteral("&Collapse All"), this, [this] {
        collapseAllNodes();
        selectFirstNode();
    });
    connect(this, &QWidget::customContextMenuRequested, this, &CategoryTree::showContextMenu);
}

QAction* CategoryTree::addEntryAction(const QString& caption, std::function<void(const QString& entry)> act)
{
    if (m_entryActions.isEmpty())
        m_menu->addSeparator();
    QAction* action = m_menu->addAction(caption, this, [this, act = std::move(act)] { act(m_menuEntry); });
    action->setVisible(false);
    m_entryActions.append(action);
    return action;
}

void CategoryTree::showContextMenu(const QPoint& at)
{
    // The Menu key means the current node, whatever lies under the point Qt gives.
    QTreeWidgetItem* node = m_menuFromKeyboard ? currentItem() : itemAt(at);
    const QPoint place = m_menuFromKeyboard && node ? visualItemRect(node).center() : at;
    m_menuFromKeyboard = false;
    const bool onEntry = isEntry(node);
    m_menuEntry = onEntry ? node->text(0) : QString();
    for (QAction* action : m_entryActions)
        action->setVisible(onEntry);
    m_menu->popup(viewport()->mapToGlobal(place));
}

// Mouse requests reach the tree through its viewport; keyboard ones here.
bool CategoryTree::event(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu)
        m_menuFromKeyboard = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
    return QTreeWidget::event(event);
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

// The nodes are put together away from the view and handed to it at once:
// the model then announces one insertion instead of one per line.
void CategoryTree::LoadTreeFile(const QString& fileName)
{
    QFile file(fileName);
    openFileForReading(file);
    const QByteArray bytes = file.readAll();

    RepaintSuspension suspension(this);
    clear();
    QList<QTreeWidgetItem*> nodes;
    QList<QTreeWidgetItem*> topLevel;
    try {
        parseTreeStructure(bytes, [&](int, const TreeNode& line) {
            auto* node = new CategoryTreeItem;
            node->setText(0, line.text);
            if (line.parent >= 0)
                nodes[line.parent]->addChild(node);
            else
                topLevel.append(node);
            nodes.append(node);
        });
    } catch (...) {
        addTopLevelItems(topLevel);
        throw;
    }
    addTopLevelItems(topLevel);
}

// The whole tree leaves the view, is pruned there and comes back in one
// insertion: deleting node by node from the view costs a model update each.
// Lines are compared as views of their text, with no copy per line.
void CategoryTree::FilterTreeByWord(const QString& word, TreeMatchMode mode)
{
    RepaintSuspension suspension(this);
    const ClipFiles clipFiles;
    const QString searched = upperCaseAscii(word);

    // Deletes what of `node` does not lead to a matching word with a clip;
    // false when nothing of it is left (the node itself is then deleted).
    std::function<bool(QTreeWidgetItem*)> keep = [&](QTreeWidgetItem* node) {
        if (node->childCount() == 0) {
            const QString& text = node->data(0, Qt::DisplayRole).toString();
            if (matches(text, searched, word.size(), mode) && clipFiles.exists(text))
                return true;
            delete node;
            return false;
        }
        QList<QTreeWidgetItem*> children = node->takeChildren();
        children.removeIf([&](QTreeWidgetItem* child) { return !keep(child); });
        if (children.isEmpty()) {
            delete node;
            return false;
        }
        node->addChildren(children);
        return true;
    };
    QList<QTreeWidgetItem*> topLevel = invisibleRootItem()->takeChildren();
    topLevel.removeIf([&](QTreeWidgetItem* node) { return !keep(node); });
    addTopLevelItems(topLevel);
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
