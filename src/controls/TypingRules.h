#pragma once

#include <QString>

class QKeyEvent;

// What the user may type into a single-line input. The rules bound the
// user's input alone: text that the program sets and a picked or completed
// choice are never held to them.
struct TypingRules {
    // The longest text the user may leave, as composer::inputLength()
    // counts it; 0 for no limit.
    int maxLength = 0;
    // Only composer::isDigit()'s digits may be typed (a paste is not filtered).
    bool digitsOnly = false;

    // True when `event` types characters, as opposed to a shortcut or an
    // editing key such as Backspace, Enter or Tab. Decided as QLineEdit
    // decides whether to insert a key's text, so that nothing it inserts
    // escapes the rules: a character beyond the BMP, a private-use or format
    // character and a keypad key held with Ctrl are typing too.
    static bool typesText(const QKeyEvent *event);

    // The first `n` UTF-16 units of `text`, one fewer where the cut would
    // split a character beyond the BMP: half of one is no character. Every
    // cut of what the user types or pastes goes through it.
    static QString leftWhole(const QString &text, qsizetype n);
};
