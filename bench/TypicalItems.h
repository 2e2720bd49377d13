#pragma once

#include "PageTexts.h"

#include <stdexcept>
#include <vector>

// A typical item for each record page: the declared defaults with an ID and
// a name typed (the armor set names its five pieces and its skills instead).
// The names carry an apostrophe and accented letters, as players' item names
// do.
inline std::vector<QString> typicalTexts(const composer::RecordPage &page)
{
    if (&page == &composer::kArmorPage)
        return pageTexts(page, {{u"ArmorID"_qs, u"9001"_qs}, {u"ArmorName"_qs, u"Dragon's Armadura Ancião"_qs}});
    if (&page == &composer::kEtcItemPage)
        return pageTexts(page, {{u"ItemID"_qs, u"9101"_qs}, {u"ItemName"_qs, u"Pergaminho de Teleporte d'Aden"_qs}});
    if (&page == &composer::kWeaponPage)
        return pageTexts(page, {{u"WID"_qs, u"9201"_qs}, {u"WN"_qs, u"Espada do Trovão"_qs}});
    if (&page == &composer::kArmorSetsPage)
        return pageTexts(page,
            {{u"ArmorSetID"_qs, u"51"_qs}, {u"ArmorSetHelmet"_qs, u"9002"_qs}, {u"ArmorSetChest"_qs, u"9001"_qs},
                {u"ArmorSetLegs"_qs, u"9003"_qs}, {u"ArmorSetGloves"_qs, u"9004"_qs}, {u"ArmorSetFeet"_qs, u"9005"_qs},
                {u"ArmorSetSkill"_qs, u"3500;1"_qs}, {u"ArmorSetSkillLvl"_qs, u"1"_qs}, {u"SkillSetID"_qs, u"3501"_qs},
                {u"ArmorSetShield"_qs, u"0"_qs}, {u"ShieldSkill"_qs, u"0"_qs}, {u"ArmorSet6ESkill"_qs, u"3623;1"_qs}});
    throw std::invalid_argument("not a record page");
}
