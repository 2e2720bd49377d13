// The window's input rules applied to texts that come from elsewhere, and
// finding a page by a name typed in any case.

#include "InputRules.h"
#include "CaseName.h"
#include "PageTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

using composer::InputFault;

// Each case names a page and one of its inputs by text, gives the text to judge, and gives the
// fault checkInputText must return. The plain flag marks the rows the quick pass must accept.
struct RuleCase : NamedCase {
    QString page;
    QString input;
    QString text;
    InputFault fault;
    // Passed by the command-line program's quick pass for plain cells.
    bool plain = false;
};

// A named constant so that a row's last field reads as a word. Rows without it keep plain false,
// which means the quick pass must turn them down.
constexpr bool kPlain = true;

class InputRulesTest : public testing::TestWithParam<RuleCase> { };

TEST_P(InputRulesTest, JudgesTheTextAsTheWindowWould)
{
    const RuleCase &c = GetParam();
    // The whole fault value is compared, so a text with two faults also pins which one the rules
    // report. "1\n" in WID is both a non-digit and a line break, and its row expects LineBreak.
    EXPECT_EQ(composer::checkInputText(inputNamed(pageNamed(c.page), c.input), c.text), c.fault);
}

// The quick pass takes the cells most files hold, and never a faulty one; a
// faultless cell it leaves goes through the full rules.
TEST_P(InputRulesTest, QuickPassTakesThePlainRowsOnly)
{
    const RuleCase &c = GetParam();
    // A row marked plain but faulty would make the next check contradict the rules, so such a row
    // stops here with its own message instead of blaming the quick pass.
    ASSERT_TRUE(!c.plain || c.fault == InputFault::None) << "a plain row with a fault";
    // PlainText is built from the input's declaration and judges UTF-8 bytes. Its answer must
    // equal plain exactly: it may not take a faulty cell, and it may not take a faultless row left
    // unmarked, such as "Preço Ancião" or "-1" in WDuration.
    EXPECT_EQ(composer::PlainText(inputNamed(pageNamed(c.page), c.input)).passes(c.text.toUtf8()), c.plain);
}

// The WN rows below use these eighty characters as its limit. Exactly eighty gives None and one
// more gives TooLong. Seventy-nine plus one character outside the basic plane is also TooLong,
// because that character is two UTF-16 units.
const QString kEightyLetters = QString(80, u'x');

// The ArmorBodyPart rows show that an exact choice goes in whole even past the limit. The same
// text in capitals is no choice, so it is judged by its length and is TooLong.
const RuleCase kRuleCases[] = {
    {"Digits", u"Weapon"_qs, u"WPrice"_qs, u"0123"_qs, InputFault::None, kPlain},
    {"EmptyDigitsInput", u"Weapon"_qs, u"WID"_qs, u""_qs, InputFault::None, kPlain},
    {"DigitsAtTheirLimit", u"Weapon"_qs, u"WID"_qs, u"99999"_qs, InputFault::None, kPlain},
    {"DigitsOverTheirLimit", u"Weapon"_qs, u"WID"_qs, u"100000"_qs, InputFault::TooLong},
    {"DeclaredMinusOneAsItStands", u"Weapon"_qs, u"WDuration"_qs, u"-1"_qs, InputFault::None},
    {"OtherNegativeNumber", u"Weapon"_qs, u"WDuration"_qs, u"-2"_qs, InputFault::NotDigits},
    {"MinusOneWhereItIsNotTheDefault", u"Weapon"_qs, u"WPrice"_qs, u"-1"_qs, InputFault::NotDigits},
    {"LetterAmongDigits", u"Armor"_qs, u"ArmorPDef"_qs, u"2a"_qs, InputFault::NotDigits},
    {"BlankAroundDigits", u"ArmorSets"_qs, u"ArmorSetID"_qs, u" 9001"_qs, InputFault::NotDigits},
    {"DigitsOfAnotherScript", u"Armor"_qs, u"ArmorPDef"_qs, u"\u0661\u0662"_qs, InputFault::NotDigits},
    {"NameAtItsLimit", u"Weapon"_qs, u"WN"_qs, kEightyLetters, InputFault::None, kPlain},
    {"NameOverItsLimit", u"Weapon"_qs, u"WN"_qs, kEightyLetters + u'x', InputFault::TooLong},
    {"CharacterOutsideTheBasicPlaneCountsTwo", u"Weapon"_qs, u"WN"_qs, kEightyLetters.left(79) + u"\U0001F5E1"_qs,
        InputFault::TooLong},
    {"QuotesAndBackslashes", u"Weapon"_qs, u"WN"_qs, u"Miner's \"Cap\" \\"_qs, InputFault::None, kPlain},
    {"TabIsNoLineBreak", u"Weapon"_qs, u"WN"_qs, u"a\tb"_qs, InputFault::None, kPlain},
    {"LineFeed", u"Weapon"_qs, u"WN"_qs, u"a\nb"_qs, InputFault::LineBreak},
    {"CarriageReturn", u"Armor"_qs, u"ArmorSkills"_qs, u"0-0;\r"_qs, InputFault::LineBreak},
    {"FormFeed", u"Weapon"_qs, u"WN"_qs, u"a\fb"_qs, InputFault::LineBreak},
    {"LineSeparator", u"EtcItem"_qs, u"ItemName"_qs, u"a\u2028b"_qs, InputFault::LineBreak},
    {"NextLine", u"Weapon"_qs, u"WN"_qs, u"a\u0085b"_qs, InputFault::LineBreak},
    {"AccentedLettersAreNoBreak", u"Weapon"_qs, u"WN"_qs, u"Preço Ancião"_qs, InputFault::None},
    {"LineBreakInADigitsInput", u"Weapon"_qs, u"WID"_qs, u"1\n"_qs, InputFault::LineBreak},
    {"ChoiceLongerThanTheLimitGoesInWhole", u"Armor"_qs, u"ArmorBodyPart"_qs, u"rfinger,lfinger"_qs, InputFault::None,
        kPlain},
    {"LongChoiceInOtherCapitalsIsTooLong", u"Armor"_qs, u"ArmorBodyPart"_qs, u"RFINGER,LFINGER"_qs,
        InputFault::TooLong},
    {"Choice", u"Weapon"_qs, u"WType"_qs, u"bow"_qs, InputFault::None, kPlain},
    {"TextOutsideTheChoices", u"Weapon"_qs, u"WType"_qs, u"axe"_qs, InputFault::NotAChoice},
    {"ChoiceInOtherCapitals", u"Weapon"_qs, u"WTrade"_qs, u"TRUE"_qs, InputFault::NotAChoice},
    {"EmptyDropDown", u"EtcItem"_qs, u"item_type"_qs, u""_qs, InputFault::NotAChoice},
    {"FreeTextOverTheDropDownLimit", u"EtcItem"_qs, u"item_type"_qs, u"fifteen letters"_qs, InputFault::TooLong},
};

INSTANTIATE_TEST_SUITE_P(Texts, InputRulesTest, testing::ValuesIn(kRuleCases), CaseName{});

// The same rules read from Latin-1 bytes, as the command-line program reads
// ASCII cells, for every row that Latin-1 can hold.
class Latin1RulesTest : public testing::TestWithParam<RuleCase> { };

TEST_P(Latin1RulesTest, JudgesTheBytesAsTheText)
{
    const RuleCase &c = GetParam();
    const QByteArray bytes = c.text.toLatin1();
    // QLatin1StringView gives the rules one byte per character. Every row latin1Cases keeps has
    // all its characters at or below 0xFF, so toLatin1 loses nothing and the row's fault is
    // expected unchanged.
    EXPECT_EQ(composer::checkInputText(inputNamed(pageNamed(c.page), c.input), QLatin1StringView(bytes)), c.fault);
}

std::vector<RuleCase> latin1Cases()
{
    std::vector<RuleCase> cases;
    std::copy_if(std::begin(kRuleCases), std::end(kRuleCases), std::back_inserter(cases), [](const RuleCase &c) {
        // A row is kept only if every UTF-16 unit is at most 0xFF. Rows with "ç" or U+0085 stay;
        // rows with U+0661, U+2028 or a surrogate pair such as the sword are dropped.
        return std::all_of(c.text.begin(), c.text.end(), [](QChar ch) { return ch.unicode() <= 0xFF; });
    });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Texts, Latin1RulesTest, testing::ValuesIn(latin1Cases()), CaseName{});

TEST(FindRecordPageTest, FindsEveryPageInAnyCaseAndNothingElse)
{
    // Lookup ignores case but not spelling: "armour" and "armorset" find nothing, and the empty
    // name gives nullptr rather than any page.
    EXPECT_EQ(composer::findRecordPage(u"armor"), &composer::kArmorPage);
    EXPECT_EQ(composer::findRecordPage(u"ETCITEM"), &composer::kEtcItemPage);
    EXPECT_EQ(composer::findRecordPage(u"Weapon"), &composer::kWeaponPage);
    EXPECT_EQ(composer::findRecordPage(u"armorSets"), &composer::kArmorSetsPage);
    EXPECT_EQ(composer::findRecordPage(u"armour"), nullptr);
    EXPECT_EQ(composer::findRecordPage(u"armorset"), nullptr);
    EXPECT_EQ(composer::findRecordPage(u""), nullptr);
}

} // namespace
