/*
 * Composes statements from the page declarations and compares them with exact expected lines, both
 * through composer::ComposeStatement on QStrings and through composer::Utf8StatementWriter on
 * UTF-8 bytes. The cases come from the shared worked examples and from the local table. Each gives
 * a page, its typed texts by input name, the expected line and an optional length. The
 * hostile-text test requires the two composers to agree byte for byte on every page.
 */
#include "Statement.h"
#include "CaseName.h"
#include "HostileTexts.h"
#include "PageTexts.h"
#include "WorkedExamples.h"

#include <gtest/gtest.h>

namespace {

// The worked examples, and further cases over each page's declared defaults.
using StatementCase = WorkedExample;

class StatementTest : public testing::TestWithParam<StatementCase> { };

// The returned arrays must outlive any views that viewsOf makes from them.
std::vector<QByteArray> utf8Of(const std::vector<QString> &texts)
{
    std::vector<QByteArray> bytes;
    for (const QString &text : texts)
        bytes.push_back(text.toUtf8());
    return bytes;
}

std::vector<QByteArrayView> viewsOf(const std::vector<QByteArray> &texts)
{
    // The views point into the caller's QByteArrays, so each call site keeps those arrays in a
    // named variable for as long as the views are used.
    return {texts.begin(), texts.end()};
}

TEST_P(StatementTest, ComposesTheExactLine)
{
    const StatementCase &c = GetParam();
    const composer::RecordPage &page = pageNamed(c.page);
    // Inputs that are not typed keep their declared defaults: ArmorDefaults, with nothing typed,
    // yields each page default in order.
    const std::vector<QString> texts = pageTexts(page, c.typed);

    const QString statement = composer::ComposeStatement(page.statement, texts);

    EXPECT_EQ(statement, c.statement);
    // A statedLength of zero means no length is stated. WeaponDefaults states 245 characters,
    // EtcItemDefaults 175 and ArmorSetsWorkedExample 91.
    if (c.statedLength != 0) {
        EXPECT_EQ(statement.size(), c.statedLength);
    }
}

// The UTF-8 writer, fed the UTF-8 of the same texts, behind bytes the
// buffer already holds.
TEST_P(StatementTest, Utf8WriterAppendsTheSameLineInUtf8)
{
    const StatementCase &c = GetParam();
    const composer::RecordPage &page = pageNamed(c.page);
    const std::vector<QByteArray> texts = utf8Of(pageTexts(page, c.typed));
    const QByteArray earlier = "earlier line\n";

    const composer::Utf8StatementWriter writer(page.statement);
    // The buffer starts with a line and gets two appends, so the writer must add at the end, not
    // overwrite, and must carry nothing from one line into the next.
    QByteArray buffer = earlier;
    writer.append(buffer, viewsOf(texts));
    writer.append(buffer, viewsOf(texts));

    EXPECT_EQ(buffer, earlier + c.statement.toUtf8() + c.statement.toUtf8());
}

// Every hostile text in every input of every page: a faulty escape of a
// byte inside a longer UTF-8 character, or a count that leaves too little
// room, shows here.
TEST(Utf8StatementWriterTest, AgreesWithComposeStatementOnHostileTexts)
{
    for (const composer::RecordPage *page : composer::recordPages()) {
        const composer::Utf8StatementWriter writer(page->statement);
        for (const HostileText &hostile : kHostileTexts) {
            // The same hostile text goes into every input, including ones no slot reads, such as
            // WDestroy.
            const std::vector<QString> texts(page->inputs.size(), toQString(hostile.text));
            const std::vector<QByteArray> utf8 = utf8Of(texts);
            QByteArray line;
            writer.append(line, viewsOf(utf8));
            // The expected bytes are the UTF-8 of the QString result. An escape wrongly applied to
            // a byte inside a multi-byte character would differ here.
            EXPECT_EQ(line, composer::ComposeStatement(page->statement, texts).toUtf8())
                << toQString(page->name).toStdString() << ", " << hostile.name;
        }
    }
}

// Shared by WeaponDefaults and WeaponDestroyIsNotWritten. Typing "false" into WDestroy leaves the
// line identical, since no slot reads that input.
const QString kWeaponDefaults
    = u"INSERT INTO `custom_weapon` VALUES ('', '', '', 'lhand', 'false', '1300', '1', '1', 'steel', 's', '305', '5', "
      u"'none', '5', '5', '0', '0', '0', '379', '0', '226', '-1', '-1', '0', '2850', 'false', 'false', 'true', '0-0;', "
      u"'0-0;', '0-0;', '0-0;');"_qs;

// In ArmorBodyPartLongerThanItsLimit, the typed ID 7 shows in both the first and second values,
// and the fifteen-letter body part goes in whole.
const StatementCase kCases[] = {
    {"ArmorDefaults", u"Armor"_qs, {},
        u"INSERT INTO `custom_armor` VALUES ('','','', 'fullarmor', 'false', 'none', '1110', 'cloth', 's', '0', '-1', "
        u"'-1','249','0','866', '0', '748', 'false', 'false', 'true', 'true', '0-0;');"_qs},
    {"ArmorBodyPartLongerThanItsLimit", u"Armor"_qs,
        {{u"ArmorID"_qs, u"7"_qs}, {u"ArmorBodyPart"_qs, u"rfinger,lfinger"_qs}, {u"ArmorType"_qs, u"Heavy"_qs}},
        u"INSERT INTO `custom_armor` VALUES ('7','7','', 'rfinger,lfinger', 'false', 'Heavy', '1110', 'cloth', 's', "
        u"'0', '-1', '-1','249','0','866', '0', '748', 'false', 'false', 'true', 'true', '0-0;');"_qs},
    {"ArmorEveryInputEmpty", u"Armor"_qs,
        {{u"ArmorBodyPart"_qs, {}}, {u"ArmorType"_qs, {}}, {u"ArmorMaterial"_qs, {}}, {u"ArmorTrade"_qs, {}},
            {u"ArmorDrop"_qs, {}}, {u"ArmorDestroy"_qs, {}}, {u"ArmorPDef"_qs, {}}, {u"ArmorMDef"_qs, {}},
            {u"ArmorMPBonus"_qs, {}}, {u"ArmorCrystalyze"_qs, {}}, {u"ArmorGrade"_qs, {}}, {u"ArmorCrystalQnt"_qs, {}},
            {u"ArmorWeight"_qs, {}}, {u"ArmorSellable"_qs, {}}, {u"ArmorPrice"_qs, {}}, {u"ArmorDuration"_qs, {}},
            {u"ArmorLifetime"_qs, {}}, {u"ArmorSkills"_qs, {}}},
        u"INSERT INTO `custom_armor` VALUES ('','','', '', '', '', '', '', '', '0', '', '','','','', '', '', '', '', "
        u"'', '', '');"_qs},
    {"EtcItemDefaults", u"EtcItem"_qs, {},
        u"INSERT INTO `custom_etcitem` VALUES ('','','', 'false', 'material', '0', 'stackable', 'steel', 'none', "
        u"'-1','-1', '0', '0', 'false', 'false', 'true', 'true', '0-0;', 'false');"_qs,
        175},
    {"EtcItemNameIsOneApostrophe", u"EtcItem"_qs, {{u"ItemName"_qs, u"'"_qs}, {u"item_type"_qs, u"Potion2"_qs}},
        u"INSERT INTO `custom_etcitem` VALUES ('','','''', 'false', 'Potion2', '0', 'stackable', 'steel', 'none', "
        u"'-1','-1', '0', '0', 'false', 'false', 'true', 'true', '0-0;', 'false');"_qs},
    {"WeaponDefaults", u"Weapon"_qs, {}, kWeaponDefaults, 245},
    {"WeaponDestroyIsNotWritten", u"Weapon"_qs, {{u"WDestroy"_qs, u"false"_qs}}, kWeaponDefaults},
    {"ArmorSetsWorkedExample", u"ArmorSets"_qs, {{u"ArmorSetID"_qs, u"9001"_qs}},
        u"INSERT INTO `custom_armorsets` VALUES ('9001', '', '', '', '', '', '', '', '', '', '', '');"_qs, 91},
    {"ArmorSetsLeadingZerosStay", u"ArmorSets"_qs, {{u"ArmorSetID"_qs, u"007"_qs}},
        u"INSERT INTO `custom_armorsets` VALUES ('007', '', '', '', '', '', '', '', '', '', '', '');"_qs},
};

// Both tables run through every StatementTest test, the worked examples under this prefix and the
// local cases under Pages.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, StatementTest, testing::ValuesIn(kWorkedExamples), CaseName{});
INSTANTIATE_TEST_SUITE_P(Pages, StatementTest, testing::ValuesIn(kCases), CaseName{});

} // namespace
