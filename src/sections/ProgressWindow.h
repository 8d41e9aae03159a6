#pragma once
// The Progress window, opened from the Review section: the learner's ratings
// per day with today's count and the streak, the cards by stage (all words,
// each category, each list), retention, the cards due in the coming days and
// every finished Test. The figures are read once, when the window opens.
//
// Each chart has a table of its figures for screen readers ("Show tables"),
// and a plain sentence stands in for a chart without data. "Save as
// picture…" writes the whole window, scrolled-off parts too, as a PNG.

#include "learner/ProgressFigures.h"

#include <QDialog>
#include <QList>

#include <utility>

class LearnerStore;
class QLabel;
class QPushButton;
class QTableWidget;
class ReviewContent;

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    ProgressWindow(LearnerStore& store, const ReviewContent& content, qint64 now, QWidget* parent = nullptr);

    const ProgressFigures::Figures& figures() const { return m_figures; }

    // The tables of figures instead of the charts, or the charts again.
    void showTables(bool tables);
    // Writes the window's contents as a PNG file; a failure throws.
    void saveAsPicture(const QString& fileName);
    // Asks where to save the picture, then saves it there.
    void askAndSaveAsPicture();

private:
    QWidget* makePanel(const QString& title, QWidget* chart, QTableWidget* table, const QString& noData);
    QWidget* reviewsPanel();
    QWidget* forecastPanel();
    QWidget* stagesPanel();
    QWidget* retentionPanel();
    QWidget* testsPanel();
    QString summary() const;

    ProgressFigures::Figures m_figures;
    QWidget* m_content = nullptr;
    QPushButton* m_tablesButton = nullptr;
    QList<std::pair<QWidget*, QTableWidget*>> m_pages;  // a chart and its table
};
