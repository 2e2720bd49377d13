/*
 * Checks composer::QuoteValue against exact expected literals, and composer::quotedLength against
 * their sizes, so the length stays in step with the quoting it predicts. Apostrophes and
 * backslashes are doubled, and NUL, line feed, carriage return and Ctrl-Z become backslash
 * escapes. Every other character passes unchanged, including look-alike apostrophes, vertical tab,
 * form feed and the Unicode line breaks.
 */
#include "Quoting.h"
#include "CaseName.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

struct QuotingCase : NamedCase {
    QString text;
    QString quoted;
};

class QuotingTest : public testing::TestWithParam<QuotingCase> { };

TEST_P(QuotingTest, QuotesTheTextExactly)
{
    const QuotingCase &c = GetParam();
    const QString quoted = composer::QuoteValue(c.text);
    EXPECT_EQ(quoted, c.quoted);
    // The length is compared with the QString size, which counts UTF-16 units. So each character
    // outside the basic plane in OutsideTheBasicPlane counts two.
    EXPECT_EQ(composer::quotedLength(c.text), c.quoted.size());
}

// Worked case: "a\'b" has four characters. The backslash and the apostrophe are each doubled and
// the outer quotes are added, giving 'a\\''b', eight characters.
const QuotingCase kCases[] = {
    {"Empty", u""_qs, u"''"_qs},
    {"Digits", u"9001"_qs, u"'9001'"_qs},
    {"InnerApostrophe", u"Miner's Cap"_qs, u"'Miner''s Cap'"_qs},
    {"OneApostrophe", u"'"_qs, u"''''"_qs},
    {"TwoApostrophes", u"''"_qs, u"''''''"_qs},
    {"ApostrophesAtBothEnds", u"'x'"_qs, u"'''x'''"_qs},
    {"InnerBackslash", u"back\\slash"_qs, u"'back\\\\slash'"_qs},
    {"TrailingBackslash", u"end\\"_qs, u"'end\\\\'"_qs},
    {"BackslashBeforeApostrophe", u"a\\'b"_qs, u"'a\\\\''b'"_qs},
    {"ApostropheBeforeBackslash", u"a'\\"_qs, u"'a''\\\\'"_qs},
    {"PunctuationPassesUnchanged", u"\"`;,()%_"_qs, u"'\"`;,()%_'"_qs},
    {"LookAlikeApostropheIsNotDoubled", u"it\u2019s"_qs, u"'it\u2019s'"_qs},
    {"BlanksAtTheEndsStay", u"  pad  "_qs, u"'  pad  '"_qs},
    {"NonAscii", u"Preço"_qs, u"'Preço'"_qs},
    {"OutsideTheBasicPlane", u"\U0001F5E1 Blade \U0001F6E1"_qs, u"'\U0001F5E1 Blade \U0001F6E1'"_qs},
    {"TabPassesUnchanged", u"tab\there"_qs, u"'tab\there'"_qs},
    // What would end the line or the literal is written as the server's own
    // escaping writes it.
    {"Nul", u"a\0b"_qs, u"'a\\0b'"_qs},
    {"LineFeed", u"one\ntwo"_qs, u"'one\\ntwo'"_qs},
    {"CarriageReturn", u"one\rtwo"_qs, u"'one\\rtwo'"_qs},
    {"CarriageReturnLineFeed", u"\r\n"_qs, u"'\\r\\n'"_qs},
    {"CtrlZ", u"end\x1a"_qs, u"'end\\Z'"_qs},
    {"OnlyEscapedCharacters", u"\0\n\r\x1a\\'"_qs, u"'\\0\\n\\r\\Z\\\\'''"_qs},
    {"EscapeLookalikesAreLiteralBackslashes", u"\\n\\0"_qs, u"'\\\\n\\\\0'"_qs},
    {"OtherBreaksPassUnchanged", u"a\vb\fc\u0085d\u2028e\u2029f"_qs, u"'a\vb\fc\u0085d\u2028e\u2029f'"_qs},
    {"EscapesBetweenLongRuns", u"a long run of plain text 'then' a long run \\ and\r\nthe end"_qs,
        u"'a long run of plain text ''then'' a long run \\\\ and\\r\\nthe end'"_qs},
    {"InjectionAttempt", u"'); DROP TABLE custom_armor; -- "_qs, u"'''); DROP TABLE custom_armor; -- '"_qs},
};

INSTANTIATE_TEST_SUITE_P(Texts, QuotingTest, testing::ValuesIn(kCases), CaseName{});

} // namespace
