#pragma once
// TUrlLabel: a link label. It shows an address as underlined white text on
// the window colour, with the address as its tool tip. While the mouse is
// over it the text turns gold; a 100 ms timer notices that the mouse has
// left and restores the colour. A click asks the shell to open the address
// and beeps when the shell refuses.

#include <QLabel>

#include <functional>

class QTimer;

class TUrlLabel : public QLabel {
    Q_OBJECT
public:
    // Asks the shell to open an address; returns false when it refuses.
    using ShellOpen = std::function<bool(const QString& address)>;

    TUrlLabel(const QString& objectName, QWidget* parent);

    QString url() const { return m_url; }
    void setUrl(const QString& url);

    bool hovering() const { return m_hovering; }
    QTimer* hoverTimer() const { return m_hoverTimer; }

    // Replaces the shell request (tests); returns the one it replaces.
    static ShellOpen SetShellOpen(ShellOpen open);

signals:
    void opened(bool accepted);

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovering(bool on);
    void checkMouseLeft();

    QString m_url;
    bool m_hovering = false;
    QTimer* m_hoverTimer;
};
