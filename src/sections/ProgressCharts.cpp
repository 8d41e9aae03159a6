/*
 * Paints the Progress charts with QPainter. ProgressChart::paintEvent fills the panel, turns on
 * antialiasing, sets a font at 85 % of the widget's, hands the padded area to the subclass's
 * paintChart, and then draws a dotted frame when focused. Each subclass draws its legend with
 * paintLegend, and legendHeight measures it by the same item widths so that layout heights match
 * what is painted. ColumnChart and RowChart stack their values in the order of m_series, ignoring
 * values beyond it. LineChart maps times and percentages onto its plot and keeps its legend under
 * the plot.
 */
#include "sections/ProgressCharts.h"

#include "sections/Look.h"

#include <QDateTime>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

// The panel colour is a little lighter than the window colour; grid lines are translucent white,
// so they stay faint on it.
const QColor ProgressChart::kPanelColour(30, 84, 130);
const QColor ProgressChart::kGridColour(255, 255, 255, 50);

namespace {

// Padding inside the panel, legend swatch size, height of one RowChart row, and the gap after each
// legend entry, all in pixels.
constexpr int kPadding = 8;
constexpr int kSwatch = 10;
constexpr int kRowHeight = 20;
constexpr int kLegendGap = 14;

// The top of a scale for values up to `value`: a round number not far
// above it, split in four (or two) for the grid lines.
int scaleTop(int value)
{
    // Small values share a scale of 4, so each of the four grid steps stands for 1.
    if (value <= 4)
        return 4;
    // The unit grows by tens until the value fits under 80 units. For 950 it goes 1, 10, 100; the
    // first top with 950 ≤ top × 100 is 12, so the scale ends at 1200. For 37 the unit stays 1 and
    // the top is 40.
    int unit = 1;
    while (value > unit * 80)
        unit *= 10;
    for (int top : {8, 12, 16, 20, 24, 32, 40, 48, 60, 80}) {
        if (value <= top * unit)
            return top * unit;
    }
    // After the while loop the value is at most 80 × unit, so the list's last entry already covers
    // it.
    return 80 * unit;
}

int sum(const QList<int>& values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

QFont smallFont(const QWidget* widget)
{
    QFont font = widget->font();
    // Both legendHeight and paintEvent use this font, so measured and drawn text agree.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

} // namespace

ProgressChart::ProgressChart(const QString& name, QList<ChartSeries> series, QWidget* parent)
    : QWidget(parent), m_series(std::move(series))
{
    setObjectName(name);
    // Strong focus lets Tab and clicks reach the chart, so a screen reader announces its name and
    // summary.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rect first, so Qt need not clear the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressChart::setSummary(const QString& summary)
{
    // The same text serves as the accessible description and as the hover hint.
    setAccessibleDescription(summary);
    setToolTip(summary);
}

void ProgressChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), kPanelColour);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(smallFont(this));
    // The subclass draws inside kPadding on every side.
    paintChart(painter, rect().adjusted(kPadding, kPadding, -kPadding, -kPadding));
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(kSearchLabelColour, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Inset by 1 and 2 so that the 1-pixel dotted frame lies wholly inside the widget.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

int ProgressChart::legendHeight(int width) const
{
    const QFontMetrics metrics(smallFont(this));
    int x = 0;
    // This replays paintLegend's line breaking from x = 0: an entry that would pass `width` starts
    // a new line, but the first entry on a line never breaks. No series gives 0 lines and a height
    // of 0.
    int lines = m_series.isEmpty() ? 0 : 1;
    for (const ChartSeries& entry : m_series) {
        // Each entry is a swatch, a 4-pixel gap, the name, then kLegendGap before the next entry.
        const int itemWidth = kSwatch + 4 + metrics.horizontalAdvance(entry.name) + kLegendGap;
        if (x > 0 && x + itemWidth > width) {
            ++lines;
            x = 0;
        }
        x += itemWidth;
    }
    // Each legend line is one text line plus 2 pixels.
    return lines * (metrics.height() + 2);
}

int ProgressChart::paintLegend(QPainter& painter, const QRect& area) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.height() + 2;
    int x = area.left();
    int y = area.top();
    for (const ChartSeries& entry : m_series) {
        const int itemWidth = kSwatch + 4 + metrics.horizontalAdvance(entry.name) + kLegendGap;
        // The x > left test keeps an entry wider than the area on its line instead of leaving an
        // empty line before it.
        if (x > area.left() && x + itemWidth > area.right()) {
            x = area.left();
            y += lineHeight;
        }
        // The swatch is centred vertically on its line.
        painter.fillRect(QRect(x, y + (lineHeight - kSwatch) / 2, kSwatch, kSwatch), entry.colour);
        painter.setPen(kLabelTextColour);
        painter.drawText(QRect(x + kSwatch + 4, y, itemWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         entry.name);
        x += itemWidth;
    }
    // This is the height from area.top() to the bottom of the last line, or 0 with no series.
    return m_series.isEmpty() ? 0 : y + lineHeight - area.top();
}

ColumnChart::ColumnChart(const QString& name, QList<ChartSeries> series, QWidget* parent)
    : ProgressChart(name, std::move(series), parent)
{
    // With a fixed vertical policy, the 210 of sizeHint becomes the chart's height.
    setMinimumWidth(300);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ColumnChart::setColumns(QList<Column> columns)
{
    m_columns = std::move(columns);
    update();
}

void ColumnChart::paintChart(QPainter& painter, const QRect& area)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // The legend is painted first so that the plot can start below it.
    const int legend = paintLegend(painter, area);
    int highest = 0;
    for (const Column& column : std::as_const(m_columns))
        highest = std::max(highest, sum(column.values));
    const int top = scaleTop(highest);
    const QString topText = QString::number(top);
    // The top value is the widest scale label, so it sets the width of the scale column.
    const int scaleWidth = metrics.horizontalAdvance(topText) + 6;
    // The plot leaves the legend plus 6 pixels above, and one text line plus 2 below for the
    // column labels.
    const QRect plot(area.left() + scaleWidth, area.top() + legend + 6, area.width() - scaleWidth,
                     area.height() - legend - 6 - metrics.height() - 2);

    // The scale: the top split in four.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        // Marks fall at 0, ¼, ½, ¾ and the whole top; a top of 40 gives 0, 10, 20, 30, 40.
        const int mark = top * quarter / 4;
        // A value maps to plot.bottom() minus its rounded share of the plot height, so 0 sits on
        // the bottom line and the top on the top line.
        const int y = plot.bottom() - int(std::lround(double(mark) / top * plot.height()));
        painter.setPen(kGridColour);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(kLabelTextColour);
        painter.drawText(QRect(area.left(), y - metrics.height() / 2, scaleWidth - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(mark));
    }
    // The scale and grid are still drawn when there are no columns.
    if (m_columns.isEmpty())
        return;

    // Bars and their edges are drawn without antialiasing so they stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Each column gets an equal slot, and its bar takes 70 % of it, at least 2 pixels, centred.
    // With 300 pixels and 30 columns the slot is 10, the bar 7, and the first bar starts at 1.
    const double slot = double(plot.width()) / m_columns.size();
    const int barWidth = std::max(2, int(slot * 0.7));
    for (int i = 0; i < m_columns.size(); ++i) {
        const Column& column = m_columns[i];
        const int x = plot.left() + int(slot * i + (slot - barWidth) / 2);
        int running = 0;
        // Values stack bottom up in series order. Since y grows downwards, a segment is drawn only
        // when it rises at least one pixel (to < from); zero and negative values draw nothing.
        for (int s = 0; s < column.values.size() && s < m_series.size(); ++s) {
            const int from = plot.bottom() - int(std::lround(double(running) / top * plot.height()));
            running += column.values[s];
            const int to = plot.bottom() - int(std::lround(double(running) / top * plot.height()));
            if (to < from)
                painter.fillRect(QRect(x, to, barWidth, from - to), m_series[s].colour);
        }
        if (!column.label.isEmpty()) {
            const int width = metrics.horizontalAdvance(column.label) + 4;
            const int centre = x + barWidth / 2;
            // The label is centred under its bar, but kept inside the area so the labels at the
            // ends are not cut off.
            const int left = std::clamp(centre - width / 2, area.left(), area.right() - width);
            // The marked column's label is drawn in the accent colour.
            painter.setPen(column.marked ? kSearchLabelColour : kLabelTextColour);
            painter.drawText(QRect(left, plot.bottom() + 2, width, metrics.height()), Qt::AlignCenter, column.label);
        }
    }
}

RowChart::RowChart(const QString& name, QList<ChartSeries> series, QWidget* parent)
    : ProgressChart(name, std::move(series), parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height depends on the width because the legend may wrap, so layouts ask heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void RowChart::setRows(QList<Row> rows)
{
    m_rows = std::move(rows);
    // The row count changes the height the layout should give, so updateGeometry runs before the
    // repaint.
    updateGeometry();
    update();
}

int RowChart::heightForWidth(int width) const
{
    // The height is twice the padding, plus the legend at the inner width, a 6-pixel gap, and
    // kRowHeight a row. Five rows under a legend h pixels high give 16 + h + 6 + 100.
    return 2 * kPadding + legendHeight(width - 2 * kPadding) + 6 + int(m_rows.size()) * kRowHeight;
}

QSize RowChart::sizeHint() const
{
    return {400, heightForWidth(400)};
}

void RowChart::paintChart(QPainter& painter, const QRect& area)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int legend = paintLegend(painter, area);
    int labelWidth = 0;
    int figureWidth = 0;
    for (const Row& row : std::as_const(m_rows)) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(row.label));
        figureWidth = std::max(figureWidth, metrics.horizontalAdvance(row.figure));
    }
    // Labels get their widest text plus 8, but never more than two fifths of the area; longer ones
    // are elided below.
    labelWidth = std::min(labelWidth + 8, area.width() * 2 / 5);
    figureWidth += 8;
    const int barLeft = area.left() + labelWidth;
    // The bar takes what remains after the labels and figures, with a floor of 10 pixels even when
    // that overflows the area.
    const int barWidth = std::max(10, area.width() - labelWidth - figureWidth);

    QFont heading = painter.font();
    heading.setBold(true);
    const QFont plain = painter.font();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Rows start 6 pixels below the legend and are kRowHeight apart.
    int y = area.top() + legend + 6;
    for (const Row& row : std::as_const(m_rows)) {
        const QRect line(area.left(), y, area.width(), kRowHeight);
        y += kRowHeight;
        painter.setPen(row.heading ? kSearchLabelColour : kLabelTextColour);
        painter.setFont(row.heading ? heading : plain);
        // A heading row uses the whole width for its label and draws nothing else.
        const QRect labelRect(line.left(), line.top(), row.heading ? line.width() : labelWidth - 8, line.height());
        painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(row.label, Qt::ElideRight, labelRect.width()));
        if (row.heading)
            continue;
        painter.setPen(kLabelTextColour);
        painter.drawText(QRect(barLeft + barWidth + 8, line.top(), figureWidth - 8, line.height()),
                         Qt::AlignRight | Qt::AlignVCenter, row.figure);

        const QRect bar(barLeft, line.top() + 4, barWidth, line.height() - 8);
        const int total = sum(row.values);
        // A row whose values sum to 0 is drawn as an empty outline; this also keeps the share
        // division below from dividing by zero.
        if (total == 0) {
            painter.setPen(kGridColour);
            painter.drawRect(bar.adjusted(0, 0, -1, -1));
            continue;
        }
        int running = 0;
        // Segments split the bar by each value's share of the row total. Values 3 and 1 in a
        // 100-pixel bar give 0 to 75 and 75 to 100. Neighbouring segments share their rounded
        // edge, so they meet without gaps.
        for (int s = 0; s < row.values.size() && s < m_series.size(); ++s) {
            const int from = bar.left() + int(std::lround(double(running) / total * bar.width()));
            running += row.values[s];
            const int to = bar.left() + int(std::lround(double(running) / total * bar.width()));
            if (to > from)
                painter.fillRect(QRect(from, bar.top(), to - from, bar.height()), m_series[s].colour);
        }
    }
    // This leaves the painter with the plain font, even when the last row was a heading.
    painter.setFont(plain);
}

LineChart::LineChart(const QString& name, QWidget* parent)
    : ProgressChart(name, {}, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LineChart::setLines(QList<ChartSeries> series, QList<QList<Point>> lines)
{
    m_series = std::move(series);
    m_lines = std::move(lines);
    updateGeometry();
    update();
}

int LineChart::heightForWidth(int width) const
{
    // 200 pixels go to the plot, the scale and the date line, plus the legend's wrapped height.
    return 200 + legendHeight(width - 2 * kPadding);
}

void LineChart::paintChart(QPainter& painter, const QRect& area)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // The legend goes under the plot here, so its height is measured before painting to size the
    // plot above it.
    const int legend = legendHeight(area.width());
    // The scale column fits its widest label, "100 %".
    const int scaleWidth = metrics.horizontalAdvance(QStringLiteral("100 %")) + 6;
    // The plot starts half a text line down so the top label is not cut. It ends above the date
    // line and the legend, which is painted flush with the area's bottom.
    const QRect plot(area.left() + scaleWidth, area.top() + metrics.height() / 2,
                     area.width() - scaleWidth - 6, area.height() - legend - 2 * metrics.height() - 6);
    paintLegend(painter, QRect(area.left(), area.bottom() - legend + 1, area.width(), legend));

    for (int mark : {0, 50, 100}) {
        // Grid lines are drawn at 0, 50 and 100 percent, in integer pixels.
        const int y = plot.bottom() - mark * plot.height() / 100;
        painter.setPen(kGridColour);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(kLabelTextColour);
        painter.drawText(QRect(area.left(), y - metrics.height() / 2, scaleWidth - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(mark));
    }

    // This finds the first and last times over all points of all lines. With no points, first
    // stays above last and only the grid is drawn.
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    for (const QList<Point>& line : std::as_const(m_lines)) {
        for (const Point& point : line) {
            first = std::min(first, point.time);
            last = std::max(last, point.time);
        }
    }
    if (first > last)
        return;
    constexpr qint64 Day = 86'400'000;
    // A span under a day, such as a single test, is widened by half a day on each side. xOf then
    // never divides by zero, and a lone point sits mid-plot.
    if (last - first < Day) {
        first -= Day / 2;
        last += Day / 2;
    }
    const auto xOf = [&](qint64 time) { return plot.left() + double(time - first) / double(last - first) * plot.width(); };
    // Values are clamped to 0 to 100 so a stray figure stays inside the plot.
    const auto yOf = [&](double value) { return plot.bottom() - std::clamp(value, 0.0, 100.0) / 100 * plot.height(); };

    // The dates of the ends under the axis.
    const QLocale locale = QLocale::c();
    painter.setPen(kLabelTextColour);
    const QRect dates(plot.left(), plot.bottom() + 4, plot.width(), metrics.height());
    painter.drawText(dates, Qt::AlignLeft | Qt::AlignTop,
                     locale.toString(QDateTime::fromMSecsSinceEpoch(first).date(), QStringLiteral("d MMM yyyy")));
    painter.drawText(dates, Qt::AlignRight | Qt::AlignTop,
                     locale.toString(QDateTime::fromMSecsSinceEpoch(last).date(), QStringLiteral("d MMM yyyy")));

    // Each series is drawn as a 2-pixel line through its points in list order, then a dot of
    // radius 3 on each point; lines beyond the series count are skipped.
    for (int s = 0; s < m_lines.size() && s < m_series.size(); ++s) {
        const QColor colour = m_series[s].colour;
        QPainterPath path;
        for (int i = 0; i < m_lines[s].size(); ++i) {
            const QPointF at(xOf(m_lines[s][i].time), yOf(m_lines[s][i].value));
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        for (const Point& point : m_lines[s])
            painter.drawEllipse(QPointF(xOf(point.time), yOf(point.value)), 3, 3);
    }
}
