/*
 * Builds the Progress window from figures read once, at construction, into m_figures. Each panel
 * method turns part of those figures into a chart, a table of the same figures, a title and a
 * screen-reader summary. makePanel either keeps the chart and table as a pair in m_pages, showing
 * the chart, or puts one sentence in place of both when there is no data. The Show tables button
 * swaps every kept pair through showTables, and Save as picture writes the content widget as a
 * PNG. The panels fill a two-column grid inside a scroll area, with the buttons below it.
 */
#include "sections/ProgressWindow.h"

#include "learner/LearnerStore.h"
#include "platform/AppError.h"
#include "sections/AccessibleText.h"
#include "sections/Look.h"
#include "sections/ProgressCharts.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageWriter>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

using namespace ProgressFigures;

namespace {

// These are the series colours: right and wrong answers, then the four card stages from new to
// mature.
const QColor kRightColour(120, 205, 120);
const QColor kWrongColour(235, 105, 90);
const QColor kNewColour(150, 170, 195);
const QColor kLearningColour(255, 165, 70);
const QColor kYoungColour(150, 220, 140);
const QColor kMatureColour(40, 155, 85);
// Test lines take these colours in turn; a ninth category starts again from the first.
const QColor kLineColours[] = {kSearchLabelColour,   QColor(120, 190, 255), QColor(150, 220, 140),
                               QColor(255, 150, 70), QColor(240, 130, 190), QColor(255, 255, 255),
                               QColor(190, 160, 255), QColor(100, 220, 220)};

QString dayText(QDate day)
{
    // The fixed C locale keeps day and month names in English, like the rest of the window's text.
    return QLocale::c().toString(day, QStringLiteral("ddd d MMM"));
}

QString percentText(const Retention& retention)
{
    // The share is rounded to a whole percent: 0.866 gives "87 %".
    return QStringLiteral("%1 %").arg(std::lround(retention.share() * 100));
}

QString cardsText(int count)
{
    // This and daysText pick singular or plural: 1 gives "1 card", 0 gives "0 cards".
    return count == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(count);
}

QString daysText(int count)
{
    return count == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(count);
}

// A read-only table as tall as its rows, so that the window's own scroll
// bar is the only one.
QTableWidget* makeTable(const QString& name, const QStringList& headers, const QList<QStringList>& rows)
{
    // The table has one row for each entry of `rows` and one column for each header; a shorter row
    // leaves its last cells empty.
    auto* table = new QTableWidget(int(rows.size()), int(headers.size()));
    table->setObjectName(name);
    table->setAccessibleName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table instead of walking its cells, so keyboard users move on to the next
    // panel.
    table->setTabKeyNavigation(false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            // Columns after the first hold figures and are right aligned.
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The height is the header, plus rows × the default row height, plus the frame on both sides
    // and 2 pixels. Every row then shows without an inner scroll bar.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          int(rows.size()) * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth() +
                          2);
    return table;
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent = nullptr)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    setCaption(label, text);
    return label;
}

// The labels under the day columns: today, and every week back from it
// (or on from it).
QString columnLabel(QDate day, QDate today)
{
    // Other days are labelled only a whole number of weeks from today. The negative remainder of
    // days before today is still 0 on those days, so the days 7 and 14 back get "d MMM" and the
    // ones between stay blank.
    if (day == today)
        return QStringLiteral("Today");
    return today.daysTo(day) % 7 == 0 ? QLocale::c().toString(day, QStringLiteral("d MMM")) : QString();
}

QStringList stagesRow(const QString& name, const Stages& stages)
{
    // A table row lists new, learning, young and mature cards, then their total.
    return {name, QString::number(stages.newCards), QString::number(stages.learning), QString::number(stages.young),
            QString::number(stages.mature), QString::number(stages.total())};
}

RowChart::Row stagesBar(const QString& name, const Stages& stages)
{
    // Bar values run mature, young, learning, new, matching stagesPanel's series order, while the
    // table row lists new first.
    return {name, {stages.mature, stages.young, stages.learning, stages.newCards}, cardsText(stages.total())};
}

} // namespace

ProgressWindow::ProgressWindow(LearnerStore& store, const ReviewContent& content, qint64 now, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_figures(ProgressFigures::read(store, content, now))
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Progress"));
    // Both the dialog and the scrolled content get the window look, so the colour fills the area
    // around and behind the panels.
    ApplyWindowLook(this);
    resize(900, 760);

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("panProgress"));
    ApplyWindowLook(m_content);
    auto* grid = new QGridLayout(m_content);
    grid->setContentsMargins(14, 12, 14, 14);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(12);

    auto* heading = makeLabel(QStringLiteral("lblProgressHeading"),
                              QStringLiteral("Your progress, ") +
                                  QLocale::c().toString(ProgressFigures::dayOf(now), QStringLiteral("d MMMM yyyy")));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    grid->addWidget(heading, 0, 0, 1, 2);
    auto* summaryLabel = makeLabel(QStringLiteral("lblProgressSummary"), summary());
    // The summary line is drawn in the same accent colour as kSearchLabelColour.
    summaryLabel->setStyleSheet(QStringLiteral("color: rgb(255, 201, 0);"));
    grid->addWidget(summaryLabel, 1, 0, 1, 2);
    // Reviews and forecast sit side by side, then stages and retention aligned to the top, then
    // tests across both columns; row 5 takes any spare height.
    grid->addWidget(reviewsPanel(), 2, 0);
    grid->addWidget(forecastPanel(), 2, 1);
    grid->addWidget(stagesPanel(), 3, 0, Qt::AlignTop);
    grid->addWidget(retentionPanel(), 3, 1, Qt::AlignTop);
    grid->addWidget(testsPanel(), 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrProgress"));
    scroll->setWidget(m_content);
    // Being resizable, the content follows the window's width, so the charts' heightForWidth
    // applies.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab skips the scroll area itself and goes to the charts, tables and sentences inside it.
    scroll->setFocusPolicy(Qt::NoFocus);

    m_tablesButton = new QPushButton(QStringLiteral("Show &tables"));
    m_tablesButton->setObjectName(QStringLiteral("btnTables"));
    m_tablesButton->setCheckable(true);
    setControlHint(m_tablesButton, QStringLiteral("Show the figures of each chart as a table"),
                   QStringLiteral("Show tables"));
    // Toggling the checkable button swaps charts and tables and updates its own caption.
    connect(m_tablesButton, &QPushButton::toggled, this, &ProgressWindow::showTables);
    auto* save = new QPushButton(QStringLiteral("&Save as picture\u2026"));
    save->setObjectName(QStringLiteral("btnSavePicture"));
    setControlHint(save, QStringLiteral("Save this window as a PNG picture"), QStringLiteral("Save as picture\u2026"));
    connect(save, &QPushButton::clicked, this, &ProgressWindow::askAndSaveAsPicture);
    auto* close = new QPushButton(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("btnClose"));
    setControlHint(close, QStringLiteral("Close the Progress window"), QStringLiteral("Close"));
    // Close accepts the dialog.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_tablesButton);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(scroll, 1);
    buttons->setContentsMargins(14, 0, 14, 0);
    layout->addLayout(buttons);
    // Close is the default button, so Enter closes the window.
    close->setDefault(true);
}

QString ProgressWindow::summary() const
{
    // Gives, for example, "Today: 12 reviews · Streak: 3 days". The retention part is added only
    // when some cards in review were asked in the last Days days.
    QString text = QStringLiteral("Today: %1 \u00b7 Streak: %2")
                       .arg(m_figures.ratingsToday == 1 ? QStringLiteral("1 review")
                                                         : QStringLiteral("%1 reviews").arg(m_figures.ratingsToday),
                            daysText(m_figures.streak));
    if (m_figures.retentionLastDays.asked > 0)
        text += QStringLiteral(" \u00b7 Retention, last %1 days: %2").arg(Days).arg(percentText(m_figures.retentionLastDays));
    return text;
}

QWidget* ProgressWindow::makePanel(const QString& title, QWidget* chart, QTableWidget* table, const QString& noData)
{
    auto* panel = new QWidget;
    // Names derive from the chart's name, so chtReviews gives chtReviewsPanel and chtReviewsTitle.
    panel->setObjectName(chart->objectName() + QStringLiteral("Panel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* caption = makeLabel(chart->objectName() + QStringLiteral("Title"), title, panel);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    // The chart and table are named before the no-data test; the sentence below carries the title
    // itself.
    chart->setAccessibleName(title);
    table->setAccessibleName(title + QStringLiteral(", table"));
    if (!noData.isEmpty()) {
        // Without data the sentence stands for both the chart and its table.
        delete chart;
        delete table;
        auto* sentence = makeLabel(QStringLiteral("lblNoData"), noData, panel);
        sentence->setAccessibleName(title + QStringLiteral(": ") + noData);
        sentence->setMinimumHeight(60);
        sentence->setAlignment(Qt::AlignCenter);
        // Strong focus lets Tab reach the sentence, so it is read in place of the chart.
        sentence->setFocusPolicy(Qt::StrongFocus);
        sentence->setAutoFillBackground(true);
        QPalette palette = sentence->palette();
        palette.setColor(QPalette::Window, ProgressChart::kPanelColour);
        sentence->setPalette(palette);
        layout->addWidget(sentence);
        return panel;
    }
    // One of the two shows at a time; a hidden one takes no room.
    layout->addWidget(chart);
    layout->addWidget(table);
    table->hide();
    // Only panels with data are registered, so showTables swaps only these pairs.
    m_pages.append({chart, table});
    return panel;
}

QWidget* ProgressWindow::reviewsPanel()
{
    auto* chart = new ColumnChart(QStringLiteral("chtReviews"),
                                  {{QStringLiteral("Right"), kRightColour}, {QStringLiteral("Wrong (Again)"), kWrongColour}},
                                  nullptr);
    // The last entry of ratingsPerDay is taken as today, so the list must hold at least one day.
    const QDate today = m_figures.ratingsPerDay.last().day;
    QList<ColumnChart::Column> columns;
    QList<QStringList> rows;
    int right = 0;
    int wrong = 0;
    for (const DayRatings& day : std::as_const(m_figures.ratingsPerDay)) {
        // Each day becomes a column with right stacked under wrong, plus a table row; only today's
        // column is marked.
        columns.append({columnLabel(day.day, today), {day.right, day.wrong}, day.day == today});
        rows.append({dayText(day.day), QString::number(day.right), QString::number(day.wrong),
                     QString::number(day.total())});
        right += day.right;
        wrong += day.wrong;
    }
    chart->setColumns(columns);
    chart->setSummary(QStringLiteral("%1 reviews in the last %2 days: %3 right, %4 wrong. Today: %5. Streak: %6.")
                          .arg(right + wrong)
                          .arg(Days)
                          .arg(right)
                          .arg(wrong)
                          .arg(m_figures.ratingsToday)
                          .arg(daysText(m_figures.streak)));
    QTableWidget* table = makeTable(QStringLiteral("tblReviews"),
                                    {QStringLiteral("Day"), QStringLiteral("Right"), QStringLiteral("Wrong"),
                                     QStringLiteral("Reviews")},
                                    rows);
    return makePanel(QStringLiteral("Reviews per day, last %1 days").arg(Days), chart, table,
                     m_figures.hasRatings() ? QString() : QStringLiteral("No reviews yet."));
}

QWidget* ProgressWindow::forecastPanel()
{
    auto* chart = new ColumnChart(QStringLiteral("chtForecast"), {{QStringLiteral("Cards due"), kSearchLabelColour}},
                                  nullptr);
    // The forecast's first day is today, which also counts overdue cards, as its table row says.
    const QDate today = m_figures.forecast.first().day;
    QList<ColumnChart::Column> columns;
    QList<QStringList> rows;
    int total = 0;
    for (const DueDay& day : std::as_const(m_figures.forecast)) {
        columns.append({columnLabel(day.day, today), {day.cards}, day.day == today});
        rows.append({day.day == today ? QStringLiteral("Today (with overdue cards)") : dayText(day.day),
                     QString::number(day.cards)});
        total += day.cards;
    }
    chart->setColumns(columns);
    // Gives, for example, "40 cards due in the next N days, 9 of them today", with N from Days.
    chart->setSummary(QStringLiteral("%1 due in the next %2 days, %3 of them today.")
                          .arg(cardsText(total))
                          .arg(Days)
                          .arg(m_figures.forecast.first().cards));
    QTableWidget* table = makeTable(QStringLiteral("tblForecast"), {QStringLiteral("Day"), QStringLiteral("Cards due")},
                                    rows);
    return makePanel(QStringLiteral("Cards due, next %1 days").arg(Days), chart, table,
                     m_figures.hasForecast() ? QString() : QStringLiteral("Nothing is due in the next %1 days.").arg(Days));
}

QWidget* ProgressWindow::stagesPanel()
{
    auto* chart = new RowChart(QStringLiteral("chtStages"),
                               {{QStringLiteral("Mature"), kMatureColour},
                                {QStringLiteral("Young"), kYoungColour},
                                {QStringLiteral("Learning"), kLearningColour},
                                {QStringLiteral("New"), kNewColour}},
                               nullptr);
    const Stages& all = m_figures.allStages;
    QList<RowChart::Row> bars = {stagesBar(QStringLiteral("All words"), all)};
    QList<QStringList> rows = {stagesRow(QStringLiteral("All words"), all)};
    // A heading row comes before categories, and another before lists, only when that group has
    // entries.
    if (!m_figures.stagesPerCategory.isEmpty())
        bars.append({QStringLiteral("Categories"), {}, {}, true});
    for (const NamedStages& category : std::as_const(m_figures.stagesPerCategory)) {
        bars.append(stagesBar(category.name, category.stages));
        // The table has no heading rows, so its rows carry "Category " or "List " before the name.
        rows.append(stagesRow(QStringLiteral("Category ") + category.name, category.stages));
    }
    if (!m_figures.stagesPerList.isEmpty())
        bars.append({QStringLiteral("Lists"), {}, {}, true});
    for (const NamedStages& list : std::as_const(m_figures.stagesPerList)) {
        bars.append(stagesBar(list.name, list.stages));
        rows.append(stagesRow(QStringLiteral("List ") + list.name, list.stages));
    }
    chart->setRows(bars);
    chart->setSummary(QStringLiteral("Of %1: %2 new, %3 learning, %4 young, %5 mature. Young cards come back within "
                                     "%6 days, mature ones later.")
                          .arg(cardsText(all.total()))
                          .arg(all.newCards)
                          .arg(all.learning)
                          .arg(all.young)
                          .arg(all.mature)
                          .arg(MatureDays));
    QTableWidget* table = makeTable(QStringLiteral("tblStages"),
                                    {QStringLiteral("Words"), QStringLiteral("New"), QStringLiteral("Learning"),
                                     QStringLiteral("Young"), QStringLiteral("Mature"), QStringLiteral("Cards")},
                                    rows);
    return makePanel(QStringLiteral("Cards by stage"), chart, table,
                     all.total() > 0 ? QString() : QStringLiteral("No words to learn yet."));
}

QWidget* ProgressWindow::retentionPanel()
{
    auto* chart = new RowChart(QStringLiteral("chtRetention"),
                               {{QStringLiteral("Remembered"), kRightColour}, {QStringLiteral("Forgotten"), kWrongColour}},
                               nullptr);
    const Retention& recent = m_figures.retentionLastDays;
    const auto bar = [](const QString& name, const Retention& retention) {
        // Forgotten is asked minus right, so the bar splits what was asked into remembered and
        // forgotten shares.
        return RowChart::Row{name, {retention.right, retention.asked - retention.right}, percentText(retention)};
    };
    const auto row = [](const QString& name, const Retention& retention) {
        return QStringList{name, QString::number(retention.right), QString::number(retention.asked),
                           percentText(retention)};
    };
    QList<RowChart::Row> bars;
    QList<QStringList> rows;
    const QString lastDays = QStringLiteral("Last %1 days").arg(Days);
    // The recent row appears only when something was asked; the summary below makes the same test.
    if (recent.asked > 0) {
        bars.append(bar(lastDays, recent));
        rows.append(row(lastDays, recent));
    }
    if (!m_figures.retentionPerCategory.isEmpty())
        bars.append({QStringLiteral("By category"), {}, {}, true});
    for (const NamedRetention& category : std::as_const(m_figures.retentionPerCategory)) {
        bars.append(bar(category.name, category.retention));
        rows.append(row(QStringLiteral("Category ") + category.name, category.retention));
    }
    chart->setRows(bars);
    chart->setSummary(recent.asked > 0
                          ? QStringLiteral("In the last %1 days you remembered %2 of the %3 cards in review you were "
                                           "asked: %4.")
                                .arg(Days)
                                .arg(recent.right)
                                .arg(recent.asked)
                                .arg(percentText(recent))
                          : QStringLiteral("No cards in review were asked in the last %1 days.").arg(Days));
    QTableWidget* table = makeTable(QStringLiteral("tblRetention"),
                                    {QStringLiteral("Words"), QStringLiteral("Remembered"), QStringLiteral("Asked"),
                                     QStringLiteral("Retention")},
                                    rows);
    return makePanel(QStringLiteral("Retention of cards in review, last %1 days").arg(Days), chart, table,
                     bars.isEmpty() ? QStringLiteral("No reviews of learnt cards in the last %1 days.").arg(Days) : QString());
}

QWidget* ProgressWindow::testsPanel()
{
    auto* chart = new LineChart(QStringLiteral("chtTests"), nullptr);
    QList<ChartSeries> series;
    QList<QList<LineChart::Point>> lines;
    QList<QStringList> rows;
    const QLocale locale = QLocale::c();
    int count = 0;
    for (const CategoryTests& category : std::as_const(m_figures.tests)) {
        // Each category gets the next colour in kLineColours, wrapping by the array's size.
        series.append({category.category, kLineColours[series.size() % std::size(kLineColours)]});
        QList<LineChart::Point> points;
        for (const TestPoint& test : category.results) {
            // Points keep the order of category.results, and LineChart joins them in that order.
            points.append({test.finishedAt, test.percentage});
            rows.append({category.category,
                         locale.toString(QDateTime::fromMSecsSinceEpoch(test.finishedAt), QStringLiteral("d MMM yyyy HH:mm")),
                         QStringLiteral("%1 / %2").arg(test.rightAnswers).arg(test.questions),
                         locale.toString(test.percentage, 'f', 2) + QStringLiteral(" %"),
                         locale.toString(test.seconds, 'f', 1)});
            ++count;
        }
        lines.append(points);
    }
    chart->setLines(series, lines);
    // The summary is empty when no test finished; makePanel then puts the sentence in place of the
    // chart.
    chart->setSummary(count == 0 ? QString()
                                 : QStringLiteral("%1 finished tests in %2 categories.")
                                       .arg(count)
                                       .arg(m_figures.tests.size()));
    QTableWidget* table = makeTable(QStringLiteral("tblTests"),
                                    {QStringLiteral("Category"), QStringLiteral("Finished"), QStringLiteral("Right"),
                                     QStringLiteral("Percentage"), QStringLiteral("Seconds")},
                                    rows);
    return makePanel(QStringLiteral("Test results"), chart, table,
                     count > 0 ? QString() : QStringLiteral("No finished tests yet."));
}

void ProgressWindow::showTables(bool tables)
{
    // Every kept pair is swapped; no-data panels are not in m_pages and keep their sentence.
    for (const auto& [chart, table] : std::as_const(m_pages)) {
        chart->setVisible(!tables);
        table->setVisible(tables);
    }
    // This runs only when the button shows the other state. Setting it emits toggled, which calls
    // this once more with the same value and stops here.
    if (m_tablesButton->isChecked() != tables)
        m_tablesButton->setChecked(tables);
    const QString caption = tables ? QStringLiteral("Show &charts") : QStringLiteral("Show &tables");
    // The caption keeps its & mnemonic, and the hint uses the caption with it removed.
    m_tablesButton->setText(caption);
    setControlHint(m_tablesButton,
                   tables ? QStringLiteral("Show the charts again") : QStringLiteral("Show the figures of each chart as a table"),
                   QString(caption).remove(QLatin1Char('&')));
}

void ProgressWindow::saveAsPicture(const QString& fileName)
{
    // Grabs the whole content widget at its current size, as it now shows either charts or tables.
    const QImage picture = m_content->grab().toImage();
    // Written whole under another name first, so an older picture is never
    // left half-replaced.
    QSaveFile file(fileName);
    QImageWriter writer(&file, "png");
    // Stops at the first step that fails; commit() replaces the target only after the whole image
    // is written.
    if (!file.open(QIODevice::WriteOnly) || !writer.write(picture) || !file.commit()) {
        // The file's error is used when it has one; otherwise the writer's message explains the
        // failure.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        // Failures are thrown as AppError for the caller to report, with the path in native
        // separators.
        throw AppError(QStringLiteral("Cannot save the picture \"%1\". %2").arg(QDir::toNativeSeparators(fileName), reason),
                       ErrorKind::InputOutput);
    }
}

void ProgressWindow::askAndSaveAsPicture()
{
    // Suggests a name of "progress-" plus today's year, month and day and ".png", in the home
    // folder; the quoted parts of the format are literal text.
    const QString name = QDate::currentDate().toString(QStringLiteral("'progress-'yyyy-MM-dd'.png'"));
    QString target = QFileDialog::getSaveFileName(this, QStringLiteral("Save as picture"), QDir::home().filePath(name),
                                                  QStringLiteral("PNG picture (*.png)"));
    // An empty name means the dialog was cancelled, so nothing is saved.
    if (target.isEmpty())
        return;
    // A name typed without a suffix gets ".png"; one with another suffix is kept as typed.
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".png");
    saveAsPicture(target);
}
