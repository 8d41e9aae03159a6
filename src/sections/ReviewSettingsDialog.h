#pragma once
// The learner's review settings: the categories new cards come from (in the
// order of the tree) and the word lists they come from, new cards per day in each direction, reviews per day
// and the desired retention. Shows the given settings; settings() reads back
// what the learner chose.

#include "learner/LearnerStore.h"
#include "learner/WordLists.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

class ReviewSettingsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr double kLowestRetention = 0.80;
    static constexpr double kHighestRetention = 0.97;

    // `lists`: the learner's word lists, offered beside the categories.
    ReviewSettingsDialog(const QStringList& categoriesInTreeOrder, const LearnerSettings& current,
                         QWidget* parent = nullptr, const QList<WordListInfo>& lists = {});

    LearnerSettings settings() const;

    const QList<QCheckBox*>& categoryBoxes() const { return m_categories; }
    const QList<QCheckBox*>& listBoxes() const { return m_lists; }
    QSpinBox* newCardsBox() const { return m_newCards; }
    QSpinBox* reviewsBox() const { return m_reviews; }
    QDoubleSpinBox* retentionBox() const { return m_retention; }

private:
    QList<QCheckBox*> m_categories;
    // Chosen categories this content lacks: kept for a content that has them again.
    QStringList m_absentCategories;
    QList<QCheckBox*> m_lists;
    QSpinBox* m_newCards = nullptr;
    QSpinBox* m_reviews = nullptr;
    QDoubleSpinBox* m_retention = nullptr;
};
