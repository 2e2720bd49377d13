#include "TypingRules.h"

#include <QKeyEvent>

#include <algorithm>

// Ctrl and Ctrl+Shift chords are shortcuts (Ctrl+V, Ctrl+A, ...). Ctrl+Alt is
// not: Windows reports AltGr that way, and the characters it types are text.
// Editing keys (Backspace, Enter, Tab) carry control characters, not text.
bool TypingRules::typesText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers chord = event->modifiers() & ~Qt::KeypadModifier;
    if (chord == Qt::ControlModifier || chord == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}
