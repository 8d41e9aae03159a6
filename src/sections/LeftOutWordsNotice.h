#pragma once
// Says how many words of an imported list were left out because the program
// has no sign for them. The notice itself stays short (at most five lines);
// "Show all…" opens a scrollable window with every one of them.

#include <QDialog>
#include <QStringList>

class QPushButton;

class LeftOutWordsNotice : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWordsShown = 3;

    LeftOutWordsNotice(const QString& listName, int imported, const QStringList& leftOut, QWidget* parent);

    QString summary() const { return m_summary; }
    QPushButton* showAllButton() const { return m_showAll; }
    // The scrollable window with every word left out.
    void showAll();

private:
    QStringList m_leftOut;
    QString m_summary;
    QPushButton* m_showAll = nullptr;
};
