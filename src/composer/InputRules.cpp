#include "InputRules.h"

#include <algorithm>

namespace composer {

namespace {

QStringView view(Text text)
{
    return QStringView(text.data(), qsizetype(text.size()));
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// isLineBreak() on the bare code unit; an ASCII character, which most
// characters of a long file are, costs two comparisons.
constexpr bool breaksLine(char16_t c)
{
    if (c < 0x80)
        return c >= u'\n' && c <= u'\r'; // LF, VT, FF, CR
    return c == 0x0085 || c == 0x2028 || c == 0x2029;
}

} // namespace

bool isChoice(const InputDecl &input, QStringView text)
{
    return std::any_of(
        input.choices.begin(), input.choices.end(), [text](Text choice) { return view(choice) == text; });
}

bool isLineBreak(QChar c)
{
    return breaksLine(c.unicode());
}

namespace {

// The fault checkInputText() finds after line breaks, before it excuses the
// declared default; `digits` says whether the text is all digits.
InputFault ruleFault(const InputDecl &input, QStringView text, bool digits)
{
    if (input.digitsOnly && !digits)
        return InputFault::NotDigits;
    // Within its length, an edit box's text needs no comparing with choices.
    if (input.kind == InputKind::Edit && text.size() <= input.maxLength)
        return InputFault::None;
    const bool choice = isChoice(input, text);
    if (!choice && text.size() > input.maxLength)
        return InputFault::TooLong;
    if (input.kind == InputKind::DropDown && !choice)
        return InputFault::NotAChoice;
    return InputFault::None;
}

} // namespace

InputFault checkInputText(const InputDecl &input, QStringView text)
{
    const char16_t *begin = text.utf16();
    const char16_t *end = begin + text.size();
    // Digits hold no line break, so most texts of a digits-only input are
    // read once.
    const bool digits = input.digitsOnly && std::all_of(begin, end, isDigit);
    if (!digits && std::any_of(begin, end, breaksLine))
        return InputFault::LineBreak;
    const InputFault fault = ruleFault(input, text, digits);
    // The default passes as it stands; asked only of a text that fails, as
    // few do.
    if (fault != InputFault::None && text == view(input.defaultText))
        return InputFault::None;
    return fault;
}

} // namespace composer
