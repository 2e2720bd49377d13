#include "SingleLineValidator.h"

#include "InputRules.h"

#include <algorithm>

using composer::isLineBreak;

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    const auto first = std::find_if(input.cbegin(), input.cend(), isLineBreak);
    if (first == input.cend())
        return Acceptable;

    // The text before the change held no break, so every break belongs to
    // the inserted text, which ends at the cursor: drop its lines after the
    // first.
    const auto last = std::find_if(input.crbegin(), input.crend(), isLineBreak);
    const qsizetype from = first - input.cbegin();
    const qsizetype to = std::max<qsizetype>(pos, input.size() - (last - input.crbegin()));
    input.remove(from, to - from);
    pos = int(from);
    return Acceptable;
}
