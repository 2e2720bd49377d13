#include "InputRules.h"

#include <algorithm>

namespace composer {

namespace {

QStringView view(Text text)
{
    return QStringView(text.data(), qsizetype(text.size()));
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool isChoice(const InputDecl &input, QStringView text)
{
    return std::any_of(
        input.choices.begin(), input.choices.end(), [text](Text choice) { return view(choice) == text; });
}

InputFault checkInputText(const InputDecl &input, QStringView text)
{
    if (std::any_of(text.begin(), text.end(), isLineBreak))
        return InputFault::LineBreak;
    if (text == view(input.defaultText))
        return InputFault::None;
    if (input.digitsOnly && !std::all_of(text.begin(), text.end(), isDigit))
        return InputFault::NotDigits;
    const bool choice = isChoice(input, text);
    if (!choice && text.size() > input.maxLength)
        return InputFault::TooLong;
    if (input.kind == InputKind::DropDown && !choice)
        return InputFault::NotAChoice;
    return InputFault::None;
}

} // namespace composer
