#pragma once
// The keys of the Review section, anywhere in it: 1-4 choose or rate, R
// replays, S plays slowly, Esc ends the session, Space shows the sign,
// Enter goes on, Ctrl+Z undoes. A card's keys work only while a card is
// shown, so that Space and Enter press the focused button otherwise.

#include <QList>
#include <QObject>

class QKeySequence;
class QShortcut;
class QWidget;

class ReviewKeys : public QObject {
    Q_OBJECT
public:
    explicit ReviewKeys(QWidget* section);

    // `card`: a card is shown; `showSign`: its sign can be asked for;
    // `answered`: it was answered and Enter goes on.
    void enableFor(bool card, bool showSign, bool answered);

signals:
    void numberPressed(int index);
    void replayPressed();
    void slowPlayPressed();
    void endPressed();
    void showSignPressed();
    void nextPressed();
    void undoPressed();

private:
    QShortcut* add(const QKeySequence& keys, void (ReviewKeys::*signal)());

    QWidget* m_section;
    QList<QShortcut*> m_cardKeys;
    QShortcut* m_spaceKey = nullptr;
    QShortcut* m_nextKey = nullptr;
};
