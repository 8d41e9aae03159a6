/*
 * Builds the review settings dialog from the tree's category names, the learner's current settings
 * and the word lists, and turns the learner's choices back into a LearnerSettings. The constructor
 * makes one check box per category and one per list. Each box keeps its raw category text or list
 * id in a dynamic property, and settings() rebuilds the result from those properties, not from the
 * captions. Chosen categories missing from the tree pass through unchanged. Stored numbers are
 * clamped into the spin boxes' ranges before they are shown.
 */
#include "sections/ReviewSettingsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Upper limits of the two count boxes. A stored value above one is shown clamped, and settings()
// then returns the clamped value.
constexpr int kMostNewCards = 999;
constexpr int kMostReviews = 9999;
// Property names for the check boxes. The captions cannot be read back, because their ampersands
// are doubled and list captions carry a word count.
constexpr const char* kCategoryProperty = "category";
constexpr const char* kListProperty = "listId";
}  // namespace

ReviewSettingsDialog::ReviewSettingsDialog(const QStringList& categoriesInTreeOrder, const LearnerSettings& current,
                                           QWidget* parent, const QList<WordListInfo>& lists)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgReviewSettings"));
    setWindowTitle(QStringLiteral("Review settings"));
    setAccessibleName(windowTitle());

    auto* categoryGroup = new QGroupBox(lists.isEmpty() ? QStringLiteral("Categories to learn from")
                                                        : QStringLiteral("Categories and lists to learn from"));
    categoryGroup->setAccessibleName(categoryGroup->title());
    auto* categoryList = new QWidget;
    auto* categoryLayout = new QVBoxLayout(categoryList);
    for (const QString& category : categoriesInTreeOrder) {
        // A lone & would become a mnemonic and vanish from the caption, so each is doubled; "Food
        // & drink" then shows as written.
        auto* box = new QCheckBox(QString(category).replace(QLatin1Char('&'), QStringLiteral("&&")));
        box->setProperty(kCategoryProperty, category);
        box->setAccessibleName(category);
        box->setAccessibleDescription(QStringLiteral("Learn new cards from this category"));
        box->setChecked(current.categories.contains(category));
        categoryLayout->addWidget(box);
        m_categories.append(box);
    }
    // A category in the settings but not in this tree gets no box. It is kept here so settings()
    // can append it again and does not lose it.
    for (const QString& category : current.categories)
        if (!categoriesInTreeOrder.contains(category))
            m_absentCategories.append(category);
    if (!lists.isEmpty()) {
        auto* heading = new QLabel(QStringLiteral("Word lists:"));
        categoryLayout->addWidget(heading);
    }
    for (const WordListInfo& list : lists) {
        // The caption ends with the word count; a list named "Colours" holding 12 words reads
        // "Colours (12)".
        auto* box = new QCheckBox(QString(list.name).replace(QLatin1Char('&'), QStringLiteral("&&")) +
                                  QStringLiteral(" (%1)").arg(list.wordCount));
        box->setObjectName(QStringLiteral("chkList"));
        box->setProperty(kListProperty, list.id);
        box->setAccessibleName(QStringLiteral("List %1").arg(list.name));
        box->setAccessibleDescription(QStringLiteral("Learn new cards from this word list"));
        box->setChecked(current.lists.contains(list.id));
        categoryLayout->addWidget(box);
        m_lists.append(box);
    }
    // The stretch keeps the boxes packed at the top when they are fewer than the scroll area's
    // height.
    categoryLayout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidget(categoryList);
    // The inner widget follows the scroll area's width; a long list scrolls instead of making the
    // dialog taller.
    scroll->setWidgetResizable(true);
    scroll->setAccessibleName(categoryGroup->title());
    (new QVBoxLayout(categoryGroup))->addWidget(scroll);

    m_newCards = new QSpinBox;
    m_newCards->setObjectName(QStringLiteral("spnNewCards"));
    m_newCards->setRange(0, kMostNewCards);
    // A negative stored count shows as 0; a count of 1500 shows as 999.
    m_newCards->setValue(std::clamp(current.newCardsPerDay, 0, kMostNewCards));
    m_newCards->setAccessibleName(QStringLiteral("New cards per day in each direction"));

    m_reviews = new QSpinBox;
    m_reviews->setObjectName(QStringLiteral("spnReviews"));
    m_reviews->setRange(0, kMostReviews);
    m_reviews->setValue(std::clamp(current.reviewsPerDay, 0, kMostReviews));
    m_reviews->setAccessibleName(QStringLiteral("Reviews per day"));

    m_retention = new QDoubleSpinBox;
    m_retention->setObjectName(QStringLiteral("spnRetention"));
    m_retention->setDecimals(2);
    m_retention->setSingleStep(0.01);
    m_retention->setRange(kLowestRetention, kHighestRetention);
    // The range comes from the class constants, so a stored 0.99 shows as 0.97 and a stored 0.5 as
    // 0.80.
    m_retention->setValue(std::clamp(current.desiredRetention, kLowestRetention, kHighestRetention));
    m_retention->setAccessibleName(QStringLiteral("Desired retention"));
    m_retention->setAccessibleDescription(
        QStringLiteral("The share of cards you want to remember when they come back, from 0.80 to 0.97"));

    auto* numbers = new QFormLayout;
    numbers->addRow(QStringLiteral("&New cards per day (each direction):"), m_newCards);
    numbers->addRow(QStringLiteral("&Reviews per day:"), m_reviews);
    numbers->addRow(QStringLiteral("&Desired retention:"), m_retention);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("Save the settings"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives any extra height to the category group and leaves the number rows at
    // their natural size.
    layout->addWidget(categoryGroup, 1);
    layout->addLayout(numbers);
    layout->addWidget(buttons);
}

// Starts from a default-constructed LearnerSettings. Any field not set below keeps its default,
// not the value given to the constructor.
LearnerSettings ReviewSettingsDialog::settings() const
{
    LearnerSettings chosen;
    for (QCheckBox* box : m_categories)
        if (box->isChecked())
            chosen.categories.append(box->property(kCategoryProperty).toString());
    // Missing categories go after the checked ones. With tree [A, B], current [Z, B] and only B
    // checked, the result is [B, Z].
    chosen.categories += m_absentCategories;
    for (QCheckBox* box : m_lists)
        if (box->isChecked())
            chosen.lists.append(box->property(kListProperty).toLongLong());
    chosen.newCardsPerDay = m_newCards->value();
    chosen.reviewsPerDay = m_reviews->value();
    chosen.desiredRetention = m_retention->value();
    return chosen;
}
