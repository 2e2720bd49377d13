// The ArmorSets page: one custom armor set for `custom_armorsets`. Here the
// output pane and the two buttons come first in the focus order.

#include "RecordPage.h"

namespace composer {

namespace {

// The page's declaration reads best as the table it is.
// clang-format off
constexpr auto Edit = InputKind::Edit;

// There are twelve Edit inputs, with tabOrder 3 to 14, after the pane (0), Add (1) and Clear (2).
// Each is digitsOnly with an empty default, so a template's default row stays blank. None has a
// tooltip, and the five skill inputs also lack a placeholder. ArmorSetShield, with tabOrder 12,
// sits at the end of the first row at x 617. Focus therefore leaves SkillSetID on the second row,
// climbs to Shield, and returns for ShieldSkill.
constexpr InputDecl kInputs[] = {
    {.name = u"ArmorSetID", .kind = Edit, .label = {u"Label18", u"ID:", {18, 8, 15, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true, .placeholder = u"ID",
     .tabOrder = 3, .place = {39, 5, 50, 21}},
    {.name = u"ArmorSetHelmet", .kind = Edit, .label = {u"Label70", u"Capacete:", {95, 8, 50, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true, .placeholder = u"Helmet",
     .tabOrder = 4, .place = {151, 5, 50, 21}},
    {.name = u"ArmorSetChest", .kind = Edit, .label = {u"Label71", u"Peito:", {207, 8, 28, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true, .placeholder = u"Chest",
     .tabOrder = 5, .place = {241, 5, 50, 21}},
    {.name = u"ArmorSetLegs", .kind = Edit, .label = {u"Label72", u"Calça:", {303, 8, 30, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true, .placeholder = u"Legs",
     .tabOrder = 6, .place = {337, 5, 50, 21}},
    {.name = u"ArmorSetGloves", .kind = Edit, .label = {u"Label73", u"Luva:", {395, 8, 27, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true, .placeholder = u"Gloves",
     .tabOrder = 7, .place = {431, 5, 50, 21}},
    {.name = u"ArmorSetFeet", .kind = Edit, .label = {u"Label74", u"Bota:", {487, 8, 26, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true, .placeholder = u"Feet",
     .tabOrder = 8, .place = {521, 5, 50, 21}},
    {.name = u"ArmorSetSkill", .kind = Edit, .label = {u"Label75", u"ArmorSet Skill:", {22, 33, 69, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true,
     .tabOrder = 9, .place = {97, 30, 50, 21}},
    {.name = u"ArmorSetSkillLvl", .kind = Edit, .label = {u"Label76", u"Skill Lvl:", {153, 33, 37, 13}},
     .defaultText = u"", .maxLength = 3, .digitsOnly = true,
     .tabOrder = 10, .place = {193, 30, 50, 21}},
    {.name = u"SkillSetID", .kind = Edit, .label = {u"Label77", u"SkillSet ID:", {251, 33, 51, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true,
     .tabOrder = 11, .place = {310, 30, 50, 21}},
    {.name = u"ArmorSetShield", .kind = Edit, .label = {u"Label78", u"Shield:", {579, 8, 32, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true, .placeholder = u"Shield",
     .tabOrder = 12, .place = {617, 5, 50, 21}},
    {.name = u"ShieldSkill", .kind = Edit, .label = {u"Label79", u"Shield Skill:", {369, 33, 52, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true,
     .tabOrder = 13, .place = {427, 30, 50, 21}},
    {.name = u"ArmorSet6ESkill", .kind = Edit, .label = {u"Label80", u"Enchant +6 Skill:", {491, 33, 80, 13}},
     .defaultText = u"", .maxLength = 5, .digitsOnly = true,
     .tabOrder = 14, .place = {577, 30, 50, 21}},
};

// These are the values for custom_armorsets: the ID, then the five pieces, then ArmorSetShield
// (which follows Feet here, though it is declared later), then the three skill values, ShieldSkill
// and the enchant skill. Every separator is a comma and a space, and with no fixed slot each value
// comes from an input.
constexpr ValueSlot kSlots[] = {
    inputSlot(kInputs, u"ArmorSetID", u", "),
    inputSlot(kInputs, u"ArmorSetHelmet", u", "),
    inputSlot(kInputs, u"ArmorSetChest", u", "),
    inputSlot(kInputs, u"ArmorSetLegs", u", "),
    inputSlot(kInputs, u"ArmorSetGloves", u", "),
    inputSlot(kInputs, u"ArmorSetFeet", u", "),
    inputSlot(kInputs, u"ArmorSetShield", u", "),
    inputSlot(kInputs, u"ArmorSetSkill", u", "),
    inputSlot(kInputs, u"ArmorSetSkillLvl", u", "),
    inputSlot(kInputs, u"SkillSetID", u", "),
    inputSlot(kInputs, u"ShieldSkill", u", "),
    inputSlot(kInputs, u"ArmorSet6ESkill", u");"),
};

// clang-format on

} // namespace

// Unlike Armor and EtcItem, this page places its own buttons. Add sits at x 690, 126 wide and 35
// high, and Clear sits under it at y 46. The pane begins at y 77, below both the second input row
// (30 plus 21 is 51) and Clear (46 plus 25 is 71).
constexpr RecordPage kArmorSetsPage{
    .name = u"ArmorSets",
    .caption = u"ArmorSets",
    .inputs = kInputs,
    .add = {u"Button1", u"Add", 1, {690, 5, 126, 35}},
    .clear = {u"ArmorSetSQLClear", u"Limpar Linhas", 2, {720, 46, 96, 25}},
    .pane = {u"ArmorSetsSQL", u"Instruções SQL da página ArmorSets", 0, {10, 77, 806, 362}},
    .statement = {u"custom_armorsets", kSlots},
};

} // namespace composer
