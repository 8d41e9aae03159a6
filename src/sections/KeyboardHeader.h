#pragma once
// A list's column header that the keyboard can use: it takes the focus by
// Tab, Left and Right choose a column (framed while the header has the
// focus), and Space or Enter clicks it, as a mouse click on it would.

#include <QHeaderView>

class KeyboardHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit KeyboardHeader(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_focusedSection = 0;
};
