/*
 * Shows the high-score table as flat rows, one per record read from the score file, and lets the
 * learner sort by any column and delete selected rows. Each row stores the index of its record in
 * m_records, so rows can be reordered freely and deletion still finds the exact record behind each
 * row. Showing the form reloads the file. Deleting rewrites the file with the unselected records
 * and reloads it. After a reload the rows are in file order, though the remembered sort column and
 * direction stay.
 */
#include "sections/ScoresForm.h"

#include "content/ContentCatalog.h"
#include "content/ScoreFile.h"
#include "platform/ContentPath.h"
#include "sections/AccessibleText.h"
#include "sections/KeyboardHeader.h"
#include "sections/ScoreTexts.h"
#include "sections/SectionHost.h"

#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>

#include <algorithm>

namespace {
constexpr int kRecordIndexRole = Qt::UserRole;

// The index points into m_records. It holds only for rows made by the same LoadScoreList call that
// filled m_records.
int recordIndex(const QTreeWidgetItem* row)
{
    return row->data(0, kRecordIndexRole).toInt();
}
}

ScoresForm::ScoresForm(SectionHost& host, QWidget* panel) : SectionForm(QStringLiteral("frmScores"), host, panel)
{
    setBackgroundPicture(QStringLiteral("skinScores"));
    createScoreList();
}

void ScoresForm::createScoreList()
{
    lsvScores = new QTreeWidget(this);
    lsvScores->setObjectName(QStringLiteral("lsvScores"));
    lsvScores->setHeader(new KeyboardHeader(lsvScores));
    // Fixed pixel geometry, placed to fit the section's background picture.
    lsvScores->setGeometry(27, 23, 688, 364);
    lsvScores->setFrameShape(QFrame::NoFrame);
    lsvScores->setRootIsDecorated(false);
    lsvScores->setItemsExpandable(false);
    lsvScores->setUniformRowHeights(true);
    lsvScores->setAllColumnsShowFocus(true);
    lsvScores->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvScores->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lsvScores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own sorting stays off; header clicks go to lsvScoresColumnClick, which sorts by shown
    // text.
    lsvScores->setSortingEnabled(false);
    setAccessibleTexts(lsvScores, QStringLiteral("High scores"));

    // Hot tracking: the row under the mouse is lit and shows the hand.
    lsvScores->setMouseTracking(true);
    lsvScores->viewport()->setCursor(Qt::PointingHandCursor);
    lsvScores->setStyleSheet(QStringLiteral("QTreeView::item:hover { color: rgb(0, 0, 160); text-decoration: underline; }"));
    // The selection stays visible while another control has the focus.
    QPalette palette = lsvScores->palette();
    // Copies the active highlight colours into the inactive group, so selected rows look the same
    // with or without the focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    lsvScores->setPalette(palette);

    lsvScores->setHeaderLabels({QStringLiteral("User"), QStringLiteral("Category"), QStringLiteral("Time"),
                                QStringLiteral("Score"), QStringLiteral("Percentage"), QStringLiteral("Date")});
    // One width per header label, in the order of the Column enum.
    const int widths[] = {150, 138, 100, 90, 90, 80};
    for (int column = 0; column < int(std::size(widths)); ++column)
        lsvScores->setColumnWidth(column, widths[column]);
    lsvScores->header()->setSectionsClickable(true);
    lsvScores->header()->setSectionsMovable(false);
    lsvScores->header()->setStretchLastSection(false);
    connect(lsvScores->header(), &QHeaderView::sectionClicked, this, &ScoresForm::lsvScoresColumnClick);

    popDeleteScores = new QMenu(this);
    popDeleteScores->setObjectName(QStringLiteral("popDeleteScores"));
    QAction* Delete1 = popDeleteScores->addAction(QStringLiteral("&Delete"));
    Delete1->setObjectName(QStringLiteral("Delete1"));
    connect(Delete1, &QAction::triggered, this, &ScoresForm::Delete1Click);
    lsvScores->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lsvScores, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popDeleteScores->popup(lsvScores->viewport()->mapToGlobal(at)); });
}

void ScoresForm::FormShow()
{
    LoadScoreList();
}

void ScoresForm::LoadScoreList()
{
    ScoreFile scores(userDataPath(ContentCatalog::scoreTable().plain));
    // With no file the list keeps whatever it already shows, which is nothing the first time.
    if (!scores.exists())
        return;
    // A file cut short shows its whole records; the rest stays on disk.
    QList<ScoreRecord> records = scores.readWholeRecords();
    // The records were read before this clear, so if the read throws, the old rows and records
    // stay together.
    lsvScores->clear();
    m_records = std::move(records);
    for (int i = 0; i < m_records.size(); ++i) {
        auto* row = new QTreeWidgetItem(lsvScores, ScoreTexts::rowTexts(m_records[i]));
        // The record's index goes in column 0's data role, where recordIndex reads it.
        row->setData(0, kRecordIndexRole, i);
    }
}

void ScoresForm::Delete1Click()
{
    // With nothing selected only a warning shows, and the file is not touched.
    if (lsvScores->selectedItems().isEmpty()) {
        m_host.ShowMessageBox(QStringLiteral("Please select a high score to delete."), QStringLiteral("warning"),
                              QString(), QStringLiteral("Ok"));
        return;
    }
    // 1 is the left-hand "Yes"; "No" and the close box both return 2 and cancel.
    if (m_host.ShowMessageBox(QStringLiteral("You are about to delete a high score.\nDo you want to continue?"),
                              QStringLiteral("confirmation"), QStringLiteral("Yes"), QStringLiteral("No")) != 1)
        return;

    // The list is filled again from whatever the file holds, also when the
    // rewrite fails; an error of either goes on to the error handler.
    try {
        rewriteKeepingUnselectedRows();
    } catch (...) {
        // Reloading before rethrowing makes the rows match the file again, whether or not the
        // rewrite got as far as writing.
        LoadScoreList();
        throw;
    }
    LoadScoreList();
}

void ScoresForm::rewriteKeepingUnselectedRows()
{
    // The kept entries are written from the records read, not rebuilt from
    // the shown texts (a short date may show only two digits of the year).
    QList<ScoreRecord> kept;
    // Rows are walked in their shown order, so after a sort the kept records are written in that
    // sorted order.
    for (int i = 0; i < lsvScores->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lsvScores->topLevelItem(i);
        if (!row->isSelected())
            kept.append(m_records[recordIndex(row)]);
    }
    ScoreFile scores(userDataPath(ContentCatalog::scoreTable().plain));
    if (scores.exists())
        scores.readForRewrite();  // a damaged table is never rewritten
    // If the file has vanished since loading, the kept records are written without the read check
    // above.
    scores.write(kept);
}

void ScoresForm::lsvScoresColumnClick(int column)
{
    // The same column flips the direction; a new column keeps the current one. m_sortAscending
    // starts false, so the first click sorts descending and a second click on that column sorts
    // ascending.
    if (column == m_sortColumn)
        m_sortAscending = !m_sortAscending;
    else
        m_sortColumn = column;

    QList<QTreeWidgetItem*> rows;
    // The selection is saved first, because taking rows out of the widget drops them from the
    // selection; they are selected again after being put back.
    QList<QTreeWidgetItem*> selected = lsvScores->selectedItems();
    while (lsvScores->topLevelItemCount() > 0)
        rows.append(lsvScores->takeTopLevelItem(0));
    // A stable sort keeps rows with equal texts in their previous relative order.
    std::stable_sort(rows.begin(), rows.end(), [this, column](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return CompareScoreRows(a, b, column) < 0;
    });
    lsvScores->addTopLevelItems(rows);
    for (QTreeWidgetItem* row : std::as_const(selected))
        row->setSelected(true);
}

int ScoresForm::CompareScoreRows(const QTreeWidgetItem* first, const QTreeWidgetItem* second, int column) const
{
    // Only the shown text is compared: dates sort by their short form, not by time, and "125 sec"
    // sorts before "95 sec".
    const int order = ScoreTexts::compareShownTexts(first->text(column), second->text(column));
    return m_sortAscending ? order : -order;
}
