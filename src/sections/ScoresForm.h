#pragma once
// The Scores section: the table of high scores from "scores.dat", one row per
// entry, reloaded each time the section is shown. Any column sorts by its
// shown text; the context menu deletes the selected entries.

#include "content/Records.h"
#include "sections/SectionForm.h"

#include <QList>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

class ScoresForm : public SectionForm {
    Q_OBJECT
public:
    ScoresForm(SectionHost& host, QWidget* panel);

    enum Column { UserColumn, CategoryColumn, TimeColumn, ScoreColumn, PercentageColumn, DateColumn };

    void LoadScoreList();
    void Delete1Click();
    void lsvScoresColumnClick(int column);

    int SortColumn() const { return m_sortColumn; }
    bool SortAscending() const { return m_sortAscending; }

protected:
    void FormShow() override;

private:
    void createScoreList();
    void rewriteKeepingUnselectedRows();
    int CompareScoreRows(const QTreeWidgetItem* first, const QTreeWidgetItem* second, int column) const;

    QTreeWidget* lsvScores;
    QMenu* popDeleteScores;

    // The records behind the rows: each row carries its record's index.
    QList<ScoreRecord> m_records;
    int m_sortColumn = -1;
    bool m_sortAscending = false;
};
