/*
 * A panel laid over the section's form for managing word lists. Every change goes through the
 * book's change call on the WordLists store, after which the panel refills both boxes from the
 * store rather than editing items, and the book's changed signal refills it too while it is shown.
 * open borrows the section's video panel to play the chosen word's sign; close gives it back and
 * emits closed, and review closes the panel and hands the list's words on. Imports keep only words
 * passing the hasSign test and report the rest.
 */
#include "sections/ListsView.h"

#include "content/ContentCatalog.h"
#include "content/DecryptContentFile.h"
#include "learner/WordListFile.h"
#include "platform/ContentPath.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/AccessibleText.h"
#include "sections/LeftOutWordsNotice.h"
#include "sections/SectionHost.h"
#include "sections/WordListBook.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace {
// Each list item carries its list id under this role; currentListId returns 0 when no list is
// current, and callers treat 0 as no list.
constexpr int kIdRole = Qt::UserRole;

QListWidget* makeList(QWidget* parent, const char* name, const QRect& place, const QString& caption,
                      const QString& hint)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(place);
    setControlHint(list, hint, caption);
    return list;
}

QLabel* makeHeading(QWidget* parent, const QRect& place, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    // The buddy lets the heading's & letter move the focus to its list.
    label->setBuddy(buddy);
    return label;
}
}

// The panel covers its parent's whole area and stays hidden until open. Refills on a book change
// happen only while visible, since open refills anyway.
ListsView::ListsView(SectionHost& host, QWidget* videoPanel, WordListBook& book, HasSign hasSign, QWidget* form)
    : QWidget(form), m_host(host), m_videoPanel(videoPanel), m_book(book), m_hasSign(std::move(hasSign))
{
    setObjectName(QStringLiteral("panLists"));
    setGeometry(form->rect());
    setAutoFillBackground(true);
    createControls();
    connect(&m_book, &WordListBook::changed, this, [this] {
        if (isVisible())
            fillLists(currentListId());
    });
    hide();
}

void ListsView::createControls()
{
    lstLists = makeList(this, "lstLists", QRect(20, 26, 140, 250), QStringLiteral("Lists"),
                        QStringLiteral("Your word lists; F2 renames, Delete deletes"));
    lstWords = makeList(this, "lstWords", QRect(170, 26, 200, 250), QStringLiteral("Words in the list"),
                        QStringLiteral("The words of the chosen list; choosing one plays its sign, Alt+Up and "
                                       "Alt+Down or a drag move the chosen words"));
    // Several words can be chosen at once for remove, move and copy, and an internal drag reorders
    // them.
    lstWords->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstWords->setDragDropMode(QAbstractItemView::InternalMove);
    lstWords->setDefaultDropAction(Qt::MoveAction);
    makeHeading(this, QRect(20, 6, 140, 18), QStringLiteral("&Lists"), lstLists);
    makeHeading(this, QRect(170, 6, 200, 18), QStringLiteral("&Words in the list"), lstWords);

    btnNewList = makeHintedButton(this, "btnNewList", QRect(20, 284, 112, 28), QStringLiteral("&New list\u2026"),
                                  QStringLiteral("Make a new, empty list"));
    btnRenameList = makeHintedButton(this, "btnRenameList", QRect(139, 284, 112, 28), QStringLiteral("Rena&me\u2026"),
                                     QStringLiteral("Give the chosen list another name (F2)"));
    btnDeleteList = makeHintedButton(this, "btnDeleteList", QRect(258, 284, 112, 28), QStringLiteral("&Delete list\u2026"),
                                     QStringLiteral("Delete the chosen list"));
    btnRemoveWords = makeHintedButton(this, "btnRemoveWords", QRect(20, 318, 112, 28), QStringLiteral("Remo&ve words"),
                                      QStringLiteral("Take the chosen words out of the list (Delete)"));
    btnMoveWords = makeHintedButton(this, "btnMoveWords", QRect(139, 318, 112, 28), QStringLiteral("M&ove to\u2026"),
                                    QStringLiteral("Move the chosen words to another list"));
    btnCopyWords = makeHintedButton(this, "btnCopyWords", QRect(258, 318, 112, 28), QStringLiteral("&Copy to\u2026"),
                                    QStringLiteral("Copy the chosen words to another list"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblListsStatus"));
    lblStatus->setGeometry(20, 352, 260, 40);
    lblStatus->setWordWrap(true);
    setControlHint(lblStatus, QStringLiteral("What was last done to the lists"));
    btnUndoDelete = makeHintedButton(this, "btnUndoDelete", QRect(286, 356, 84, 28), QStringLiteral("&Undo"),
                                     QStringLiteral("Bring the deleted list back"));

    btnReviewSignToWord = makeHintedButton(this, "btnReviewListSignToWord", QRect(390, 276, 160, 30),
                                           QStringLiteral("Review sign \u2192 &word"),
                                           QStringLiteral("Review this list now: see each sign, choose its word"));
    btnReviewWordToSign = makeHintedButton(this, "btnReviewListWordToSign", QRect(560, 276, 160, 30),
                                           QStringLiteral("Review word \u2192 &sign"),
                                           QStringLiteral("Review this list now: read each word, recall its sign"));
    btnImport = makeHintedButton(this, "btnImportList", QRect(390, 318, 160, 28), QStringLiteral("&Import list\u2026"),
                                 QStringLiteral("Read a list from a text file"));
    btnExport = makeHintedButton(this, "btnExportList", QRect(560, 318, 160, 28), QStringLiteral("&Export list\u2026"),
                                 QStringLiteral("Save the chosen list as a text file"));
    btnBack = makeHintedButton(this, "btnListsBack", QRect(560, 356, 160, 28), QStringLiteral("&Back (Esc)"),
                               QStringLiteral("Back to the cards due for review"));

    connect(lstLists, &QListWidget::currentRowChanged, this, [this] {
        fillWords();
        updateButtons();
    });
    // Moving the current word, by keys or by clicks, plays its sign; activating a word replays it.
    connect(lstWords, &QListWidget::currentRowChanged, this, &ListsView::playWord);
    connect(lstWords, &QListWidget::itemActivated, this, &ListsView::playWord);
    connect(lstWords, &QListWidget::itemSelectionChanged, this, &ListsView::updateButtons);
    // A drop moves its words one by one; the order is saved once, after it.
    connect(lstWords->model(), &QAbstractItemModel::rowsMoved, this,
            [this] { QMetaObject::invokeMethod(this, &ListsView::keepDroppedOrder, Qt::QueuedConnection); });
    connect(btnNewList, &QPushButton::clicked, this, &ListsView::askNewList);
    connect(btnRenameList, &QPushButton::clicked, this, &ListsView::askRename);
    connect(btnDeleteList, &QPushButton::clicked, this, &ListsView::deleteList);
    connect(btnUndoDelete, &QPushButton::clicked, this, &ListsView::undoDelete);
    connect(btnRemoveWords, &QPushButton::clicked, this, &ListsView::removeWords);
    connect(btnMoveWords, &QPushButton::clicked, this, [this] { chooseTarget(btnMoveWords, true); });
    connect(btnCopyWords, &QPushButton::clicked, this, [this] { chooseTarget(btnCopyWords, false); });
    connect(btnExport, &QPushButton::clicked, this, &ListsView::askExport);
    connect(btnImport, &QPushButton::clicked, this, &ListsView::askImport);
    connect(btnReviewSignToWord, &QPushButton::clicked, this, [this] { review(Direction::SignToWord); });
    connect(btnReviewWordToSign, &QPushButton::clicked, this, [this] { review(Direction::WordToSign); });
    connect(btnBack, &QPushButton::clicked, this, &ListsView::close);

    // Shortcuts on the panel itself work from any child; those on a list fire only while that list
    // has the focus, so Delete removes words in one box and deletes the list in the other.
    const auto key = [this](QKeySequence keys, QWidget* where, auto slot) {
        auto* shortcut = new QShortcut(keys, where);
        shortcut->setContext(where == this ? Qt::WidgetWithChildrenShortcut : Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    key(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
    key(QKeySequence(Qt::Key_F2), lstLists, [this] { askRename(); });
    key(QKeySequence(Qt::Key_Delete), lstLists, [this] { deleteList(); });
    key(QKeySequence(Qt::Key_Delete), lstWords, [this] { removeWords(); });
    key(QKeySequence(Qt::AltModifier | Qt::Key_Up), lstWords, [this] { shiftWords(WordLists::Way::Up); });
    key(QKeySequence(Qt::AltModifier | Qt::Key_Down), lstWords, [this] { shiftWords(WordLists::Way::Down); });

    // Tab runs through both lists, the list buttons, the borrowed video panel, then review,
    // import, export and Back; each pass links one widget to the next.
    QWidget* const order[] = {lstLists,  lstWords,           btnNewList,          btnRenameList, btnDeleteList,
                              btnRemoveWords, btnMoveWords,  btnCopyWords,        btnUndoDelete, m_videoPanel,
                              btnReviewSignToWord, btnReviewWordToSign, btnImport, btnExport,     btnBack};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ListsView::open()
{
    showStatus(QString());
    // Keeps the list that was current when the panel was last shown; with none yet, it starts on
    // the favourites list.
    fillLists(currentListId() ? currentListId() : m_book.lists().favouritesId());
    show();
    raise();
    // The section's video panel, borrowed beside the lists while they show.
    m_videoHome = m_videoPanel->geometry();
    // The home place saved just above is what close restores, so calling open again before close
    // would save this borrowed place as home.
    m_videoPanel->setGeometry(390, 20, 330, 248);
    m_videoPanel->show();
    m_videoPanel->raise();
    lstLists->setFocus(Qt::OtherFocusReason);
}

void ListsView::close()
{
    // A second close does nothing, so closed is emitted once per shown panel.
    if (!isVisible())
        return;
    // The player is stopped only if it still plays this panel's clip, so a clip started elsewhere
    // meanwhile keeps playing.
    if (!m_clipName.isEmpty() && m_host.MediaPlayer().currentFileName() == m_clipName)
        m_host.MediaPlayer().StopClip();
    m_clipName.clear();
    m_videoPanel->hide();
    m_videoPanel->setGeometry(m_videoHome);
    hide();
    emit closed();
}

void ListsView::fillLists(qint64 select)
{
    // Signals are blocked while the box is rebuilt so clearing and re-choosing do not trigger
    // fillWords and updateButtons at each step; both are called once at the end instead.
    const QSignalBlocker blocker(lstLists);
    lstLists->clear();
    for (const WordListInfo& list : m_book.lists().lists()) {
        auto* item = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(list.name).arg(list.wordCount), lstLists);
        item->setData(kIdRole, list.id);
        // Screen readers hear the name and the count with the right plural, e.g. "Animals, 1
        // word", while the box shows "Animals (1)".
        item->setData(Qt::AccessibleTextRole,
                      list.wordCount == 1 ? QStringLiteral("%1, 1 word").arg(list.name)
                                          : QStringLiteral("%1, %2 words").arg(list.name).arg(list.wordCount));
        if (list.id == select)
            lstLists->setCurrentItem(item);
    }
    // If the wanted id is gone, as after a delete calls fillLists(0), the first list is chosen;
    // with no lists at all none is.
    if (!lstLists->currentItem() && lstLists->count() > 0)
        lstLists->setCurrentRow(0);
    fillWords();
    updateButtons();
}

// The chosen words and the word with the focus stay so where they still are.
void ListsView::fillWords()
{
    const QSignalBlocker blocker(lstWords);
    // Read before clear, since clearing drops the selection; words are matched by text, so every
    // row carrying a chosen word's text is chosen again.
    const QStringList selected = selectedWords();
    const QString current = lstWords->currentItem() ? lstWords->currentItem()->text() : QString();
    lstWords->clear();
    // With no list current the box stays empty.
    if (const qint64 id = currentListId())
        lstWords->addItems(m_book.lists().words(id));
    for (int row = 0; row < lstWords->count(); ++row) {
        QListWidgetItem* item = lstWords->item(row);
        item->setSelected(selected.contains(item->text()));
        if (item->text() == current) {
            // NoUpdate moves the current row without touching the selection set just above.
            lstWords->selectionModel()->setCurrentIndex(lstWords->indexFromItem(item), QItemSelectionModel::NoUpdate);
            lstWords->scrollToItem(item);
        }
    }
}

qint64 ListsView::currentListId() const
{
    const QListWidgetItem* item = lstLists->currentItem();
    return item ? item->data(kIdRole).toLongLong() : 0;
}

// Makes the list with this id current through the normal signal, so the words and buttons follow;
// an unknown id leaves the choice as it is.
void ListsView::selectList(qint64 id)
{
    for (int row = 0; row < lstLists->count(); ++row) {
        if (lstLists->item(row)->data(kIdRole).toLongLong() == id)
            lstLists->setCurrentRow(row);
    }
}

QStringList ListsView::selectedWords() const
{
    QStringList words;
    for (int row = 0; row < lstWords->count(); ++row) {
        if (lstWords->item(row)->isSelected())
            words.append(lstWords->item(row)->text());
    }
    return words;
}

void ListsView::updateButtons()
{
    // Built-in lists can be neither renamed nor deleted; export and review need words in the list,
    // and the word buttons need chosen words. Undo shows only while the store still remembers a
    // removed list.
    const std::optional<WordListInfo> list = m_book.lists().list(currentListId());
    const bool chosen = list.has_value();
    const bool own = chosen && !list->builtIn;
    const bool hasWords = chosen && list->wordCount > 0;
    const bool wordsChosen = !selectedWords().isEmpty();
    btnRenameList->setEnabled(own);
    btnDeleteList->setEnabled(own);
    btnRemoveWords->setEnabled(wordsChosen);
    btnMoveWords->setEnabled(wordsChosen);
    btnCopyWords->setEnabled(wordsChosen);
    btnExport->setEnabled(hasWords);
    btnReviewSignToWord->setEnabled(hasWords);
    btnReviewWordToSign->setEnabled(hasWords);
    btnUndoDelete->setVisible(m_book.lists().removedName().has_value());
}

void ListsView::showStatus(const QString& text)
{
    lblStatus->setText(text);
    setAccessibleTexts(lblStatus, text);
}

void ListsView::playWord()
{
    const QListWidgetItem* item = lstWords->currentItem();
    if (!item)
        return;
    const QString word = item->text();
    const QString clip = contentPath(ContentCatalog::wordClip(word));
    // A word with no clip file gets a status line instead of a sign.
    if (!QFileInfo::exists(clip)) {
        showStatus(QStringLiteral("There is no sign for \"%1\" in this program.").arg(word));
        return;
    }
    // A deciphered temporary copy is played in the borrowed panel; its name is kept so close can
    // tell whether the player still plays it.
    m_clipName = decipherTemporaryCopy(m_host.TempFiles(), clip, ContentCatalog::clipCopyExtension());
    m_host.MediaPlayer().PlayClip(m_clipName, m_videoPanel, nullptr);
}

void ListsView::newList(const QString& name)
{
    // change hands back what the lambda returns, here the new list's id, so the new list is the
    // one chosen after the refill.
    const qint64 id = m_book.change([&](WordLists& lists) { return lists.create(name, WordListBook::now()); });
    fillLists(id);
}

void ListsView::askNewList()
{
    bool ok = false;
    // The prompt states the length limit; the name goes to newList as typed.
    const QString name = QInputDialog::getText(this, QStringLiteral("New list"),
                                               QStringLiteral("Name of the new list (1 to %1 characters):")
                                                   .arg(WordLists::kLongestName),
                                               QLineEdit::Normal, QString(), &ok);
    if (ok)
        newList(name);
}

void ListsView::renameList(const QString& name)
{
    const qint64 id = currentListId();
    m_book.change([&](WordLists& lists) { lists.rename(id, name); });
    fillLists(id);
}

void ListsView::askRename()
{
    const std::optional<WordListInfo> list = m_book.lists().list(currentListId());
    // Built-in lists are refused here as well, since F2 reaches this without the button's enabled
    // state.
    if (!list || list->builtIn)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Rename list"),
                                               QStringLiteral("New name of \"%1\":").arg(list->name),
                                               QLineEdit::Normal, list->name, &ok);
    // Cancel or an unchanged name changes nothing.
    if (ok && name != list->name)
        renameList(name);
}

void ListsView::deleteList()
{
    const std::optional<WordListInfo> list = m_book.lists().list(currentListId());
    // Checked again because the Delete key reaches this whatever the button's state.
    if (!list || list->builtIn)
        return;
    const QString question = QStringLiteral("Delete the list \"%1\" with its %2 words? The signs stay in the "
                                            "program; only the list goes.")
                                 .arg(list->name)
                                 .arg(list->wordCount);
    // Delete is the first button; anything but 1 keeps the list.
    if (m_host.ShowMessageBox(question, QStringLiteral("Warning"), QStringLiteral("Delete"),
                              QStringLiteral("Keep")) != 1)
        return;
    // list is an optional holding a value read before the change, so its name is still at hand for
    // the status after the list is gone.
    m_book.change([&](WordLists& lists) { lists.remove(list->id); });
    fillLists(0);
    showStatus(QStringLiteral("The list \"%1\" was deleted.").arg(list->name));
    // The refill shows Undo while the store remembers the removed list, and the focus goes there
    // so one key can take the deletion back.
    btnUndoDelete->setFocus(Qt::OtherFocusReason);
}

void ListsView::undoDelete()
{
    if (!m_book.lists().removedName())
        return;
    // The name is read before undoRemove, which returns the restored list's id.
    const QString name = *m_book.lists().removedName();
    const qint64 id = m_book.change([](WordLists& lists) { return lists.undoRemove(); });
    fillLists(id);
    showStatus(QStringLiteral("The list \"%1\" is back.").arg(name));
    lstLists->setFocus(Qt::OtherFocusReason);
}

void ListsView::removeWords()
{
    const QStringList words = selectedWords();
    const qint64 id = currentListId();
    // With no chosen words or no list, Delete does nothing.
    if (words.isEmpty() || !id)
        return;
    m_book.change([&](WordLists& lists) { lists.removeWords(id, words); });
    fillLists(id);
}

void ListsView::moveWords(qint64 to)
{
    const QStringList words = selectedWords();
    const qint64 from = currentListId();
    m_book.change([&](WordLists& lists) { lists.moveWords(from, to, words, WordListBook::now()); });
    // The source list stays chosen after the move; the target only gains the words.
    fillLists(from);
}

void ListsView::copyWords(qint64 to)
{
    const QStringList words = selectedWords();
    m_book.change([&](WordLists& lists) { lists.addWords(to, words, WordListBook::now()); });
    fillLists(currentListId());
}

void ListsView::shiftWords(WordLists::Way way)
{
    const QStringList words = selectedWords();
    const qint64 id = currentListId();
    // Alt+Up and Alt+Down do nothing without chosen words.
    if (words.isEmpty() || !id)
        return;
    m_book.change([&](WordLists& lists) { lists.shiftWords(id, words, way); });
    fillLists(id);
}

void ListsView::keepDroppedOrder()
{
    // Runs queued, once the drag has finished moving rows one by one. The first selected row is
    // where the chosen words now start: with rows a b c d and b, c dragged below d, the box shows
    // a d b c, first is 2, and placeWords puts b and c from there.
    const qint64 id = currentListId();
    const QStringList words = selectedWords();
    if (!id || words.isEmpty())
        return;
    QStringList shown;
    int first = -1;
    for (int row = 0; row < lstWords->count(); ++row) {
        shown.append(lstWords->item(row)->text());
        if (first < 0 && lstWords->item(row)->isSelected())
            first = row;
    }
    // Shown again from the store either way, so that the box never shows an
    // order that was not saved.
    if (m_book.lists().words(id) != shown)
        m_book.change([&](WordLists& lists) { lists.placeWords(id, words, first); });
    fillLists(id);
}

// The other lists drop down from the button, for the mouse and the arrow keys.
void ListsView::chooseTarget(QPushButton* button, bool move)
{
    QMenu targets(this);
    targets.setObjectName(QStringLiteral("popListTargets"));
    // Every list but the current one is offered; the id and move flag are captured by value, since
    // the actions fire after the loop has ended.
    for (const WordListInfo& list : m_book.lists().lists()) {
        if (list.id == currentListId())
            continue;
        // A single & in a list name would otherwise become a mnemonic; doubling it shows it as
        // written.
        targets.addAction(QString(list.name).replace(QLatin1Char('&'), QStringLiteral("&&")), this,
                          [this, id = list.id, move] { move ? moveWords(id) : copyWords(id); });
    }
    targets.addSeparator();
    // A list made here gets the chosen words at once, and on a move they leave the source in the
    // same change call.
    targets.addAction(QStringLiteral("&New list\u2026"), this, [this, move] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("New list"),
                                                   QStringLiteral("Name of the new list:"), QLineEdit::Normal,
                                                   QString(), &ok);
        if (!ok)
            return;
        const QStringList words = selectedWords();
        const qint64 from = currentListId();
        m_book.change([&](WordLists& lists) {
            lists.create(name, WordListBook::now(), words);
            if (move)
                lists.removeWords(from, words);
        });
        fillLists(from);
    });
    // Opens just below the button's left edge and blocks until an action is chosen or the menu
    // closes.
    targets.exec(button->mapToGlobal(QPoint(0, button->height())));
}

void ListsView::exportList(const QString& path)
{
    const std::optional<WordListInfo> list = m_book.lists().list(currentListId());
    if (!list)
        return;
    // Written from the store, not the box, so the file gets the stored order.
    WordListFile::write(path, list->name, m_book.lists().words(list->id));
    showStatus(QStringLiteral("\"%1\" was saved as %2.").arg(list->name, QFileInfo(path).fileName()));
}

void ListsView::askExport()
{
    const std::optional<WordListInfo> list = m_book.lists().list(currentListId());
    if (!list)
        return;
    // Suggests a file in the home folder named from the list; an empty path means the dialog was
    // cancelled.
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Export list"), QDir::home().filePath(WordListFile::suggestedFileName(list->name)),
        QStringLiteral("Word lists (*.txt)"));
    if (!path.isEmpty())
        exportList(path);
}

qint64 ListsView::importWords(const QString& name, const QStringList& words, ImportInto into)
{
    // With no list of that name, or when a new list is asked for, one is created; otherwise the
    // words replace or join the existing list's. Either way the id of the list that got them is
    // returned and chosen.
    const qint64 id = m_book.change([&](WordLists& lists) -> qint64 {
        const std::optional<WordListInfo> same = lists.find(name);
        if (!same || into == ImportInto::NewList)
            return lists.create(name, WordListBook::now(), words);
        if (into == ImportInto::Replace)
            lists.replaceWords(same->id, words, WordListBook::now());
        else
            lists.addWords(same->id, words, WordListBook::now());
        return same->id;
    });
    fillLists(id);
    return id;
}

qint64 ListsView::importList(const QString& path)
{
    const WordListText text = WordListFile::read(path);
    // A name given inside the file wins; otherwise the file's name without its last suffix, cut to
    // the longest allowed length, e.g. "verbs.week1.txt" gives "verbs.week1".
    QString name = text.name.isEmpty() ? QFileInfo(path).completeBaseName().left(WordLists::kLongestName) : text.name;
    name = WordLists::checkedName(name);
    QStringList words;
    // Rebuilt for each import; each word goes to the kept words or here by the hasSign test, in
    // file order.
    m_leftOut.clear();
    for (const QString& word : text.words)
        (m_hasSign(word) ? words : m_leftOut).append(word);

    ImportInto into = ImportInto::NewList;
    // Only a name clash asks; Cancel or closing the box returns 0 with nothing changed.
    if (const std::optional<WordListInfo> same = m_book.lists().find(name)) {
        QMessageBox ask(QMessageBox::Question, QStringLiteral("Import list"),
                        QStringLiteral("There is already a list named \"%1\" (%2 words). Add the %3 words of the "
                                       "file to it, or replace its words with them?")
                            .arg(same->name)
                            .arg(same->wordCount)
                            .arg(words.size()),
                        QMessageBox::NoButton, this);
        QPushButton* merge = ask.addButton(QStringLiteral("&Merge"), QMessageBox::AcceptRole);
        QPushButton* replace = ask.addButton(QStringLiteral("&Replace"), QMessageBox::DestructiveRole);
        ask.addButton(QMessageBox::Cancel);
        ask.setDefaultButton(merge);
        ask.exec();
        if (ask.clickedButton() == merge)
            into = ImportInto::Merge;
        else if (ask.clickedButton() == replace)
            into = ImportInto::Replace;
        else
            return 0;
    }
    const qint64 id = importWords(name, words, into);
    // The count is of the words kept, not of the words in the file.
    showStatus(QStringLiteral("%1 words were read into \"%2\".").arg(words.size()).arg(name));
    if (!m_leftOut.isEmpty()) {
        // Shown after the list is saved and chosen, so the panel behind already shows the result.
        LeftOutWordsNotice notice(name, int(words.size()), m_leftOut, this);
        notice.exec();
    }
    return id;
}

void ListsView::askImport()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Import list"), QDir::homePath(),
                                                      QStringLiteral("Word lists (*.txt);;All files (*)"));
    if (!path.isEmpty())
        importList(path);
}

void ListsView::review(Direction direction)
{
    const qint64 id = currentListId();
    if (!id)
        return;
    // The words are copied before close, and close comes before the signal, so whoever handles
    // reviewRequested finds the panel hidden, its clip stopped and the video panel back home.
    const QStringList words = m_book.lists().words(id);
    close();
    emit reviewRequested(words, direction);
}
