#pragma once

#include "RecordPage.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringView>

#include <array>

namespace composer {

// What is wrong with a text for an input, judged by the rules the window
// holds typing to. Only the first fault found is named.
enum class InputFault {
    None,
    LineBreak, // a statement must stay on one line
    NotDigits, // a digits-only input holds something else
    TooLong, // longer than the input's maximum and not one of its choices
    NotAChoice, // a drop-down text that is none of its choices; allowed
};

// The line breaks a single-line input refuses: the mandatory breaks of
// Unicode, and the two that editors also break at.
bool isLineBreak(QChar c);

// The characters a digits-only input takes: the digits 0 to 9, no other
// script's.
bool isDigit(QChar c);

// A text's length as an input's maximum counts it: in UTF-16 units, as the
// platform's edit boxes count, so a character beyond the BMP counts two.
inline qsizetype inputLength(QStringView text)
{
    return text.size();
}

// True when `text` is exactly one of the input's choices.
bool isChoice(const InputDecl &input, QStringView text);
bool isChoice(const InputDecl &input, QLatin1StringView text);

// Judges a text that did not come through the window's typing. The declared
// default passes as it stands (a digits-only "-1" included), and so does a
// whole choice of a drop-down, however long; lengths count UTF-16 units, as
// the window's inputs do.
InputFault checkInputText(const InputDecl &input, QStringView text);
// The same for a Latin-1 text, whose every byte is one character: for ASCII
// read from a file, which needs no converting first.
InputFault checkInputText(const InputDecl &input, QLatin1StringView text);

// An input's rules prepared for the texts that pass them plainly, judged at
// speed: ASCII without line breaks (only digits, for a digits-only input),
// and within the input's length for an edit box or one of its choices for
// a drop-down. Such a text has no fault; a text that does not pass plainly
// may still have none, and checkInputText() says what it has.
class PlainText {
public:
    explicit PlainText(const InputDecl &input);

    bool passes(QByteArrayView bytes) const
    {
        for (char c : bytes) {
            if (!m_plain[uchar(c)])
                return false;
        }
        if (m_input->kind == InputKind::Edit)
            return bytes.size() <= m_input->maxLength;
        return isChoice(*m_input, QLatin1StringView(bytes));
    }

private:
    const InputDecl *m_input;
    std::array<bool, 256> m_plain = {};
};

} // namespace composer
