/*
 * Draws the rows of an item view with the standard delegate. When the given predicate marks an
 * index as a favourite, it paints a five-pointed gold star just right of the text, and sizeHint
 * widens those rows by the star and the gap so the star fits. The predicate runs on every paint
 * and every size request.
 */
#include "sections/FavouriteStarDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
constexpr int kGap = 6;

void paintStar(QPainter* painter, const QRectF& box)
{
    QPainterPath star;
    const QPointF centre = box.center();
    // The star fills the width of its box: an 11-pixel box gives an outer radius of 5.5 and an
    // inner one of about 2.5.
    const double outer = box.width() / 2.0;
    const double inner = outer * 0.45;
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? outer : inner;
        // Ten points, 36 degrees apart, alternate between the outer and the inner radius, starting
        // straight up at -90 degrees; this gives five tips.
        const double angle = qDegreesToRadians(-90.0 + point * 36.0);
        const QPointF at(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        point == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(150, 100, 0), 0.8));
    painter->setBrush(QColor(255, 200, 0));
    painter->drawPath(star);
    painter->restore();
}
}

FavouriteStarDelegate::FavouriteStarDelegate(IsFavourite isFavourite, QObject* parent)
    : QStyledItemDelegate(parent), m_isFavourite(std::move(isFavourite))
{
}

void FavouriteStarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!m_isFavourite(index))
        return;
    // A copy filled in from the index carries the text and font the style needs to place the text
    // rectangle.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    // The star starts kGap pixels after the measured width of the text, not at the end of the
    // rectangle, so it follows short texts closely.
    const int left = text.left() + item.fontMetrics.horizontalAdvance(item.text) + kGap;
    // The star is centred on the text's middle: a centre at y 10 gives a box from 5 to 16.
    const QRectF box(left, text.center().y() - kStarSize / 2.0 + 0.5, kStarSize, kStarSize);
    paintStar(painter, box);
}

QSize FavouriteStarDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_isFavourite(index))
        size.rwidth() += kStarSize + kGap;
    return size;
}
