/*
 * Builds the Review section's shortcuts on the section widget, each in the
 * WidgetWithChildrenShortcut context so it fires only while focus is inside the section, and turns
 * each into a signal. enableFor switches three groups: the card keys, Space and Return; Ctrl+Z
 * belongs to none and stays enabled.
 */
#include "sections/ReviewKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

ReviewKeys::ReviewKeys(QWidget* section) : QObject(section), m_section(section)
{
    for (int index = 0; index < 4; ++index) {
        // Digit key codes are consecutive, so index 0 to 3 gives keys 1 to 4, emitted as 0 to 3.
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_1 + index), m_section);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, index] { emit numberPressed(index); });
        m_cardKeys.append(shortcut);
    }
    m_cardKeys.append(add(QKeySequence(Qt::Key_R), &ReviewKeys::replayPressed));
    m_cardKeys.append(add(QKeySequence(Qt::Key_S), &ReviewKeys::slowPlayPressed));
    m_cardKeys.append(add(QKeySequence(Qt::Key_Escape), &ReviewKeys::endPressed));
    // Keypad Enter is a card key, enabled while asking too; Return is held back until an answer so
    // it can press a focused button.
    m_cardKeys.append(add(QKeySequence(Qt::Key_Enter), &ReviewKeys::nextPressed));
    m_spaceKey = add(QKeySequence(Qt::Key_Space), &ReviewKeys::showSignPressed);
    m_nextKey = add(QKeySequence(Qt::Key_Return), &ReviewKeys::nextPressed);
    add(QKeySequence(Qt::ControlModifier | Qt::Key_Z), &ReviewKeys::undoPressed);
}

QShortcut* ReviewKeys::add(const QKeySequence& keys, void (ReviewKeys::*signal)())
{
    auto* shortcut = new QShortcut(keys, m_section);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, signal);
    return shortcut;
}

void ReviewKeys::enableFor(bool card, bool showSign, bool answered)
{
    for (QShortcut* key : std::as_const(m_cardKeys))
        key->setEnabled(card);
    m_spaceKey->setEnabled(showSign);
    m_nextKey->setEnabled(answered);
}
