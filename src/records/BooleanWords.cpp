#include "BooleanWords.h"

#include "InputRules.h"

#include <QLatin1StringView>

namespace {

constexpr QLatin1StringView kTrue("true");
constexpr QLatin1StringView kFalse("false");

struct BooleanWord {
    QLatin1StringView word; // compared without regard to case
    QLatin1StringView choice;
};

// The words of the spreadsheets' languages that administrators use; "true"
// and "false" are also what a workbook's boolean cell reads as.
constexpr BooleanWord kBooleanWords[] = {
    {QLatin1StringView("true"), kTrue},
    {QLatin1StringView("false"), kFalse},
    {QLatin1StringView("verdadeiro"), kTrue},
    {QLatin1StringView("falso"), kFalse},
};

} // namespace

bool isTrueOrFalse(const composer::InputDecl &input)
{
    return input.choices.size() == 2 && composer::isChoice(input, kTrue) && composer::isChoice(input, kFalse);
}

QByteArrayView booleanChoice(QByteArrayView field)
{
    for (const BooleanWord &boolean : kBooleanWords) {
        // The words are ASCII: no byte of a longer UTF-8 character matches
        // one of their letters.
        if (QLatin1StringView(field).compare(boolean.word, Qt::CaseInsensitive) == 0)
            return QByteArrayView(boolean.choice.data(), boolean.choice.size());
    }
    return {};
}
