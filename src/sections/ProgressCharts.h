#pragma once
// The three kinds of chart the Progress window draws, painted here with
// QPainter in the program's colours: columns of stacked values (one a day),
// rows of bars split by shares (one a category), and lines over time. Each
// takes the keyboard focus so that a screen reader reads its name and its
// summary (the accessible description); the figures themselves are in the
// window's tables.

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

struct ChartSeries {
    QString name;
    QColor colour;
};

class ProgressChart : public QWidget {
    Q_OBJECT
public:
    ProgressChart(const QString& name, QList<ChartSeries> series, QWidget* parent);

    // What the chart shows in a sentence or two, read by screen readers.
    void setSummary(const QString& summary);

    static const QColor kPanelColour;
    static const QColor kGridColour;

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void paintChart(QPainter& painter, const QRect& area) = 0;
    // Draws the series' names with their colours from `left`, on the line at
    // `top`; returns the height used.
    int paintLegend(QPainter& painter, const QRect& area) const;
    int legendHeight(int width) const;

    QList<ChartSeries> m_series;
};

// Columns of stacked values, one a day, with a scale on the left.
class ColumnChart : public ProgressChart {
    Q_OBJECT
public:
    struct Column {
        QString label;       // under the column; blank for most days
        QList<int> values;   // one per series, bottom up
        bool marked = false; // today: its label is drawn in the accent colour
    };

    ColumnChart(const QString& name, QList<ChartSeries> series, QWidget* parent);
    void setColumns(QList<Column> columns);
    QSize sizeHint() const override { return {400, 210}; }

protected:
    void paintChart(QPainter& painter, const QRect& area) override;

private:
    QList<Column> m_columns;
};

// One bar a row, split by its values' shares, with a label on the left and
// a figure on the right; a heading row has a label only.
class RowChart : public ProgressChart {
    Q_OBJECT
public:
    struct Row {
        QString label;
        QList<int> values;  // one per series, left to right
        QString figure;     // e.g. "87 %" or "120 cards"
        bool heading = false;
    };

    RowChart(const QString& name, QList<ChartSeries> series, QWidget* parent);
    void setRows(QList<Row> rows);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintChart(QPainter& painter, const QRect& area) override;

private:
    QList<Row> m_rows;
};

// Lines of percentages (0 to 100) over time, one a series.
class LineChart : public ProgressChart {
    Q_OBJECT
public:
    struct Point {
        qint64 time = 0;  // milliseconds since 1970 UTC
        double value = 0;
    };

    LineChart(const QString& name, QWidget* parent);
    // `lines` holds one list of points per series, oldest first.
    void setLines(QList<ChartSeries> series, QList<QList<Point>> lines);
    QSize sizeHint() const override { return {800, heightForWidth(800)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintChart(QPainter& painter, const QRect& area) override;

private:
    QList<QList<Point>> m_lines;
};
