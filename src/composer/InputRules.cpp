#include "InputRules.h"

#include <algorithm>
#include <type_traits>

namespace composer {

namespace {

// isDigit() on a bare character.
constexpr bool digit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// isLineBreak() on a bare character; an ASCII one, which most characters of
// a long file are, costs two comparisons.
constexpr bool breaksLine(char32_t c)
{
    if (c < 0x80)
        return c >= U'\n' && c <= U'\r'; // LF, VT, FF, CR
    return c == 0x0085 || c == 0x2028 || c == 0x2029;
}

// A text as the characters of its code units: UTF-16 units, or Latin-1
// bytes. Either way a code unit of an ASCII character is that character.
template<typename Unit> struct Units {
    const Unit *begin;
    const Unit *end;

    // inputLength(): one per code unit, which a Latin-1 byte is too.
    qsizetype size() const { return end - begin; }
    static char32_t at(Unit unit) { return std::make_unsigned_t<Unit>(unit); }

    bool operator==(Text other) const
    {
        return std::equal(
            begin, end, other.begin(), other.end(), [](Unit a, char16_t b) { return at(a) == char32_t(b); });
    }
    template<typename Predicate> bool allOf(Predicate predicate) const
    {
        return std::all_of(begin, end, [predicate](Unit unit) { return predicate(at(unit)); });
    }
    template<typename Predicate> bool anyOf(Predicate predicate) const
    {
        return std::any_of(begin, end, [predicate](Unit unit) { return predicate(at(unit)); });
    }
};

template<typename Unit> bool isChoiceOf(const InputDecl &input, Units<Unit> text)
{
    return std::any_of(input.choices.begin(), input.choices.end(), [text](Text choice) { return text == choice; });
}

// The fault checkText() finds after line breaks, before it excuses the
// declared default; `digits` says whether the text is all digits.
template<typename Unit> InputFault ruleFault(const InputDecl &input, Units<Unit> text, bool digits)
{
    if (input.digitsOnly && !digits)
        return InputFault::NotDigits;
    // Within its length, an edit box's text needs no comparing with choices.
    if (input.kind == InputKind::Edit && text.size() <= input.maxLength)
        return InputFault::None;
    const bool choice = isChoiceOf(input, text);
    if (!choice && text.size() > input.maxLength)
        return InputFault::TooLong;
    if (input.kind == InputKind::DropDown && !choice)
        return InputFault::NotAChoice;
    return InputFault::None;
}

template<typename Unit> InputFault checkText(const InputDecl &input, Units<Unit> text)
{
    // Digits hold no line break, so most texts of a digits-only input are
    // read once.
    const bool digits = input.digitsOnly && text.allOf(digit);
    if (!digits && text.anyOf(breaksLine))
        return InputFault::LineBreak;
    const InputFault fault = ruleFault(input, text, digits);
    // The default passes as it stands; asked only of a text that fails, as
    // few do.
    if (fault != InputFault::None && text == input.defaultText)
        return InputFault::None;
    return fault;
}

Units<char16_t> unitsOf(QStringView text)
{
    return {text.utf16(), text.utf16() + text.size()};
}

} // namespace

bool isChoice(const InputDecl &input, QStringView text)
{
    return isChoiceOf(input, unitsOf(text));
}

bool isChoice(const InputDecl &input, QLatin1StringView text)
{
    return isChoiceOf(input, Units<char>{text.data(), text.data() + text.size()});
}

bool isLineBreak(QChar c)
{
    return breaksLine(c.unicode());
}

bool isDigit(QChar c)
{
    return digit(c.unicode());
}

InputFault checkInputText(const InputDecl &input, QStringView text)
{
    return checkText(input, unitsOf(text));
}

InputFault checkInputText(const InputDecl &input, QLatin1StringView text)
{
    return checkText(input, Units<char>{text.data(), text.data() + text.size()});
}

PlainText::PlainText(const InputDecl &input) : m_input(&input)
{
    for (char32_t c = 0; c < 0x80; ++c)
        m_plain[c] = input.digitsOnly ? digit(c) : !breaksLine(c);
}

} // namespace composer
