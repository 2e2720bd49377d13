// Checks over the declarations of all four record pages: the kind of slip a
// hand-written table invites (a missing slot, a duplicated name, a gap in the
// focus order) shows up here rather than in a user's database.

#include "CaseName.h"
#include "InputRules.h"
#include "PageTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using composer::RecordPage;
using composer::ValueSlot;

// Each test runs once for every page that composer::recordPages returns, and reads only the page's
// declarations.
class RecordPageTest : public testing::TestWithParam<const RecordPage *> { };

TEST_P(RecordPageTest, StatementReadsEveryInputButTheWeaponDestroyFlag)
{
    const RecordPage &page = *GetParam();
    // Collects the index of every input that some value slot reads. An index read twice still
    // counts once, so this checks coverage, not uniqueness.
    std::set<int> read;
    for (const ValueSlot &slot : page.statement.values) {
        if (slot.source == ValueSlot::Source::Input)
            read.insert(slot.input);
    }
    for (std::size_t i = 0; i < page.inputs.size(); ++i) {
        const QString name = toQString(page.inputs[i].name);
        // An input must be read exactly when its name is not WDestroy. That one input, and no
        // other, is expected to be left out of the statement.
        EXPECT_EQ(read.count(int(i)) == 1, name != u"WDestroy"_qs) << name.toStdString();
    }
}

TEST_P(RecordPageTest, FollowersSeparateAndTheLastOneTerminates)
{
    const auto values = GetParam()->statement.values;
    ASSERT_FALSE(values.empty());
    // Every slot but the last must be followed by a comma, with or without a space, since the
    // declared statements use both. The last must close the list with ");".
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        EXPECT_TRUE(values[i].follower == u"," || values[i].follower == u", ") << "slot " << i + 1;
    EXPECT_TRUE(values.back().follower == u");");
}

TEST_P(RecordPageTest, FocusOrderNumbersEveryControlOnce)
{
    const RecordPage &page = *GetParam();
    std::vector<int> order = {page.add.tabOrder, page.clear.tabOrder, page.pane.tabOrder};
    for (const composer::InputDecl &input : page.inputs)
        order.push_back(input.tabOrder);
    // Once sorted, the tab orders of the add and clear buttons, the pane and n inputs must be
    // exactly 0 to n+2, with no gap and no repeat.
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], int(i));
}

TEST_P(RecordPageTest, DefaultsAreChoicesAndEachLabelStandsLeftOfItsInput)
{
    for (const composer::InputDecl &input : GetParam()->inputs) {
        const std::string name = toQString(input.name).toStdString();
        if (!input.choices.empty()) {
            EXPECT_TRUE(composer::isChoice(input, QStringView(input.defaultText))) << name;
        }
        // The default text must fit the input's maxLength, counted in characters of the declared
        // text.
        EXPECT_LE(qsizetype(input.defaultText.size()), input.maxLength) << name;
        // The label's right edge may not pass the input's left edge, and the next two checks make
        // their vertical spans overlap, so the label sits on the same row, to the left.
        EXPECT_LE(input.label.place.left + input.label.place.width, input.place.left) << name;
        EXPECT_LT(input.label.place.top, input.place.top + input.place.height) << name;
        EXPECT_GT(input.label.place.top + input.label.place.height, input.place.top) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, RecordPageTest, testing::ValuesIn(composer::recordPages()), CaseName{});

TEST(RecordPages, ControlNamesAreUniqueAcrossTheWindow)
{
    std::set<QString> names;
    // set::insert gives false in .second for a name already seen, so any name repeated across
    // pages, buttons, panes, inputs or labels fails and is printed.
    auto add = [&names](composer::Text name) {
        EXPECT_TRUE(names.insert(toQString(name)).second) << toQString(name).toStdString();
    };
    for (const RecordPage *page : composer::recordPages()) {
        add(page->name);
        add(page->add.name);
        add(page->clear.name);
        add(page->pane.name);
        for (const composer::InputDecl &input : page->inputs) {
            add(input.name);
            add(input.label.name);
        }
    }
}

TEST(RecordPages, OnlyTheRingChoiceIsLongerThanItsInputsLimit)
{
    std::vector<QString> longer;
    for (const RecordPage *page : composer::recordPages()) {
        for (const composer::InputDecl &input : page->inputs) {
            for (composer::Text choice : input.choices) {
                if (qsizetype(choice.size()) > input.maxLength)
                    longer.push_back(toQString(input.name) + u'=' + toQString(choice));
            }
        }
    }
    // Only "rfinger,lfinger" of ArmorBodyPart may run past its input's limit, matching the rule
    // that an exact choice goes in whole. Any other over-long choice joins this list and fails.
    EXPECT_EQ(longer, std::vector<QString>{u"ArmorBodyPart=rfinger,lfinger"_qs});
}

} // namespace
