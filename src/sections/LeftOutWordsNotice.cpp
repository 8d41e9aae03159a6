/*
 * A modal notice telling how an import went: the constructor builds a three-line plain-text
 * summary from the counts and the first few left-out words, and keeps the full list for showAll,
 * which opens a second modal window with every word, one per line, read-only. The summary is also
 * the label's accessible name, and OK starts with the focus.
 */
#include "sections/LeftOutWordsNotice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

LeftOutWordsNotice::LeftOutWordsNotice(const QString& listName, int imported, const QStringList& leftOut,
                                       QWidget* parent)
    : QDialog(parent), m_leftOut(leftOut)
{
    setObjectName(QStringLiteral("dlgLeftOutWords"));
    setWindowTitle(QStringLiteral("Words left out"));
    QStringList lines;
    // Singular and plural follow the left-out count: with one word the line reads "1 word was left
    // out: this program has no sign for it."
    lines << QStringLiteral("%1 words were put in \"%2\".").arg(imported).arg(listName)
          << QStringLiteral("%1 %2 left out: this program has no sign for %3.")
                 .arg(leftOut.size())
                 .arg(leftOut.size() == 1 ? QStringLiteral("word was") : QStringLiteral("words were"))
                 .arg(leftOut.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    // mid on a shorter list gives all of it; an ellipsis marks that there are more, e.g. with 5
    // words left out the first 3 are shown followed by ", …".
    const QStringList first = leftOut.mid(0, kWordsShown);
    lines << QStringLiteral("For example: ") + first.join(QStringLiteral(", ")) +
                 (leftOut.size() > kWordsShown ? QStringLiteral(", \u2026") : QString());
    m_summary = lines.join(QLatin1Char('\n'));

    auto* text = new QLabel(m_summary);
    text->setObjectName(QStringLiteral("lblLeftOut"));
    text->setWordWrap(true);
    // Plain text, so a word containing markup is shown as written.
    text->setTextFormat(Qt::PlainText);
    text->setMaximumWidth(420);
    text->setAccessibleName(m_summary);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    m_showAll = buttons->addButton(QStringLiteral("&Show all\u2026"), QDialogButtonBox::ActionRole);
    m_showAll->setObjectName(QStringLiteral("btnShowAllLeftOut"));
    m_showAll->setAccessibleName(QStringLiteral("Show all the words left out"));
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("OK"));
    connect(m_showAll, &QPushButton::clicked, this, &LeftOutWordsNotice::showAll);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

void LeftOutWordsNotice::showAll()
{
    // Parented to the notice and run with exec, which blocks until Close; its child widgets go
    // with it when it leaves scope.
    QDialog window(this);
    window.setObjectName(QStringLiteral("dlgAllLeftOutWords"));
    window.setWindowTitle(QStringLiteral("All %1 words left out").arg(m_leftOut.size()));
    auto* words = new QPlainTextEdit(m_leftOut.join(QLatin1Char('\n')));
    words->setObjectName(QStringLiteral("txtLeftOutWords"));
    words->setReadOnly(true);
    words->setAccessibleName(window.windowTitle());
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    close->button(QDialogButtonBox::Close)->setAccessibleName(QStringLiteral("Close"));
    connect(close, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(words);
    layout->addWidget(close);
    window.resize(320, 360);
    window.exec();
}
