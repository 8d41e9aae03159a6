#pragma once
// Paints the word tree's nodes as usual and, after the text of a favourite
// word, a small gold star. The node's text and picture are not touched.

#include <QStyledItemDelegate>

#include <functional>

class FavouriteStarDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using IsFavourite = std::function<bool(const QModelIndex& index)>;
    FavouriteStarDelegate(IsFavourite isFavourite, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int kStarSize = 11;

private:
    IsFavourite m_isFavourite;
};
