#include "TypingGuard.h"

#include "InputRules.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>

TypingGuard::TypingGuard(QLineEdit *edit, QWidget *receiver) : QObject(edit), m_edit(edit), m_before(edit->text())
{
    receiver->installEventFilter(this);
    // textEdited comes before textChanged, so m_before still holds the text
    // that the user's change started from.
    connect(edit, &QLineEdit::textEdited, this, &TypingGuard::cutToRoom);
    // The edit's text, not the signal's: after cutToRoom() has set the cut
    // text, QLineEdit still emits the uncut one.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        m_before = m_edit->text();
        if (!m_edit->hasFocus())
            m_edit->home(false);
    });
}

bool TypingGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key types one character or a short sequence: all of it or none.
        return TypingRules::typesText(key) && typable(key->text()) != key->text();
    }
    case QEvent::InputMethod:
        return filterInputMethod(watched, static_cast<QInputMethodEvent *>(event));
    case QEvent::FocusOut:
        // A context menu or the drop-down's list leaves the user editing.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            m_edit->home(false);
        return false;
    default:
        return false;
    }
}

qsizetype TypingGuard::room() const
{
    if (m_rules.maxLength <= 0)
        return std::numeric_limits<qsizetype>::max();
    // What the user types replaces the selection.
    const qsizetype kept = composer::inputLength(m_edit->text()) - composer::inputLength(m_edit->selectedText());
    return std::max<qsizetype>(0, m_rules.maxLength - kept);
}

QString TypingGuard::typable(const QString &text) const
{
    QString allowed = text;
    if (m_rules.digitsOnly)
        allowed.removeIf([](QChar c) { return !composer::isDigit(c); });
    return TypingRules::leftWhole(allowed, room());
}

// An input method (and, through it, a dead key followed by a letter) commits
// its text at once; each committed character is held to the rules as if it
// had been typed.
bool TypingGuard::filterInputMethod(QObject *receiver, QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty())
        return false;
    const QString allowed = typable(commit);
    if (allowed == commit)
        return false;
    QInputMethodEvent trimmed(event->preeditString(), event->attributes());
    trimmed.setCommitString(allowed, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(receiver, &trimmed);
    return true;
}

// The user inserted text by a route that comes as no key or input method
// event (a paste, a drop): keep what fits and drop the rest, as the
// platform's edit boxes do.
void TypingGuard::cutToRoom(const QString &text)
{
    if (m_rules.maxLength <= 0 || composer::inputLength(text) <= m_rules.maxLength)
        return;
    // The inserted characters are those between what the text before and
    // the text now have in common at their start and at their end.
    const qsizetype shorter = std::min(text.size(), m_before.size());
    qsizetype head = 0;
    while (head < shorter && text[head] == m_before[head])
        ++head;
    // Whole characters only: two characters beyond the BMP may share their
    // first half.
    if (head > 0 && text[head - 1].isHighSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < shorter - head && text[text.size() - 1 - tail] == m_before[m_before.size() - 1 - tail])
        ++tail;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate())
        --tail;
    const QString inserted = text.mid(head, text.size() - head - tail);
    const qsizetype kept = text.size() - inserted.size();
    const QString fits = TypingRules::leftWhole(inserted, m_rules.maxLength - kept);
    if (fits.size() == inserted.size())
        return;
    m_edit->setText(text.left(head) + fits + text.right(tail));
    m_edit->setCursorPosition(int(head + fits.size()));
}
