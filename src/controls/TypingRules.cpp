#include "TypingRules.h"

#include <QKeyEvent>

// QLineEdit and QTextEdit insert a key's text when, after their own
// shortcuts, QInputControl::isAcceptableInput() accepts it. That class is
// private API, so its rule (Qt 6.4) is restated here, in this one place.
bool TypingRules::typesText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    // Format characters (ZWJ, RLM...) are text even under Ctrl+Shift, which
    // some Windows layouts type them with.
    if (c.category() == QChar::Other_Format)
        return true;
    // Ctrl and Ctrl+Shift chords are shortcuts (Ctrl+V, Ctrl+A...). Compared
    // whole: Ctrl+Alt (AltGr on Windows) and Ctrl with a keypad key type.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    // Editing keys (Backspace, Enter, Tab) carry control characters, no text.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse
        || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

QString TypingRules::leftWhole(const QString &text, qsizetype n)
{
    if (n <= 0)
        return {};
    if (n >= text.size())
        return text;
    return text.left(text.at(n).isLowSurrogate() && text.at(n - 1).isHighSurrogate() ? n - 1 : n);
}
